// The one place the profile asks the OS for the local time zone. localtime_r
// is POSIX; this moves behind engine/platform's clock once that layer offers
// the zone, and callers already receive it as a LocalZone.
#include "game/model/DateTime.h"

#include <ctime>

namespace Game::Model {

LocalZone MachineZone()
{
    return [](UtcTime instant) {
        const std::time_t seconds =
            static_cast<std::time_t>(std::chrono::floor<std::chrono::seconds>(instant.time_since_epoch()).count());
        std::tm local{};
        if (localtime_r(&seconds, &local) == nullptr) {
            return std::chrono::minutes(0);
        }
        // tm_gmtoff is not in ISO C; rebuilding the civil time keeps this portable.
        const auto localDays =
            date::sys_days(date::year(local.tm_year + 1900) / date::month(static_cast<unsigned>(local.tm_mon + 1)) /
                           date::day(static_cast<unsigned>(local.tm_mday)));
        const auto localSeconds = localDays.time_since_epoch() + std::chrono::hours(local.tm_hour) +
                                  std::chrono::minutes(local.tm_min) + std::chrono::seconds(local.tm_sec);
        return std::chrono::duration_cast<std::chrono::minutes>(localSeconds - std::chrono::seconds(seconds));
    };
}

LocalZone FixedZone(std::chrono::minutes offset)
{
    return [offset](UtcTime) { return offset; };
}

} // namespace Game::Model
