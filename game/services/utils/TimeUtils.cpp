/*
 * Turns second counts into clock text and the current time into whole-second figures. The time
 * functions read the system clock through Now, subtract UnixEpoch or a local day boundary and let
 * WholeSeconds drop the fraction. Local results come from the zone function the caller passes in,
 * so no state is kept between calls.
 */
#include "game/services/utils/TimeUtils.h"

#include <algorithm>

namespace Game::Services::Utils {

using Model::DateTime;
using Model::LocalZone;
using Model::Ticks;
using Model::UtcTime;

namespace {

// "{0:00}": at least two digits, the sign in front.
void AppendTwoDigits(std::string& out, long long value)
{
    // The sign goes out first and the digits are padded from the magnitude, so -5 becomes "-05"
    // and 123 stays "123".
    if (value < 0) {
        out += '-';
        value = -value;
    }
    if (value < 10) {
        out += '0';
    }
    out += std::to_string(value);
}

std::string Join(long long a, long long b)
{
    std::string text;
    AppendTwoDigits(text, a);
    text += ':';
    AppendTwoDigits(text, b);
    return text;
}

std::string Join(long long a, long long b, long long c)
{
    std::string text = Join(a, b);
    text += ':';
    AppendTwoDigits(text, c);
    return text;
}

UtcTime Now() { return std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()); }

// duration_cast cuts toward zero on both sides of the epoch: 1.9 s gives 1 and -1.9 s gives -1.
long long WholeSeconds(Ticks ticks) { return std::chrono::duration_cast<std::chrono::seconds>(ticks).count(); }

} // namespace

std::string TimeUtils::SecondsToDurationTime(long long seconds, bool mmss)
{
    const long long s = std::max(0LL, seconds);
    if (mmss) {
        // Minutes wrap at 60 because the hours are dropped: 3725 s gives "02:05" here and
        // "01:02:05" in the long form.
        return Join(s / 60 % 60, s % 60);
    }
    return Join(s / 3600, s / 60 % 60, s % 60);
}

std::string TimeUtils::SecondsDurationToFormatTotalHourMinSec(long long seconds)
{
    // Truncation toward zero gives negative parts for a negative duration,
    // each shown with its sign, as the duration's own parts are.
    return Join(seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string TimeUtils::GetHhMmSsString(long long hours, long long mins, long long secs)
{
    std::string text;
    for (const long long part : {hours, mins, secs}) {
        if (!text.empty()) {
            text += ':';
        }
        // Padding is decided on the signed value, unlike AppendTwoDigits, so this suits
        // non-negative parts; SecondsToTimeString filters negatives out before calling.
        if (part <= 9) {
            text += '0';
        }
        text += std::to_string(part);
    }
    return text;
}

std::string TimeUtils::SecondsToTimeString(long long seconds)
{
    if (seconds <= 0) {
        return GetHhMmSsString(0, 0, 0);
    }
    return GetHhMmSsString(seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

long long TimeUtils::NowTotalSeconds() { return WholeSeconds(Now() - UnixEpoch); }

long long TimeUtils::GetTimestamp(const DateTime& date) { return WholeSeconds(date.Utc() - UnixEpoch); }

long long TimeUtils::NowLocalTotalSeconds(const LocalZone& zone)
{
    // One clock reading serves both the epoch seconds and the offset, so the two cannot fall on
    // different sides of a zone change.
    const UtcTime now = Now();
    return WholeSeconds(now - UnixEpoch) + std::chrono::duration_cast<std::chrono::seconds>(zone(now)).count();
}

long long TimeUtils::SecondsSinceCurrentDay(const LocalZone& zone)
{
    const DateTime now = DateTime::FromUtc(Now(), zone);
    // Flooring the local time to days gives local midnight; at 01:00:05 local the result is 3605.
    return WholeSeconds(now.Local() - date::floor<date::days>(now.Local()));
}

long long TimeUtils::SecondsLeftToNextDay(const LocalZone& zone)
{
    const DateTime now = DateTime::FromUtc(Now(), zone);
    const auto endOfDay = date::floor<date::days>(now.Local()) + std::chrono::hours(23) + std::chrono::minutes(59) +
                          std::chrono::seconds(59) + std::chrono::milliseconds(999);
    // At exact local midnight this gives 86399, and during the last second of the day it truncates
    // to 0.
    return WholeSeconds(endOfDay - now.Local());
}

long long TimeUtils::NowTotalDays() { return NowTotalSeconds() / DAY_IN_S; }

int TimeUtils::TimeZoneOffsetMinutes(const LocalZone& zone) { return static_cast<int>(-zone(Now()).count()); }

std::int32_t TimeUtils::UnixTimeStampUTC() { return static_cast<std::int32_t>(NowTotalSeconds()); }

long long TimeUtils::GetLeftSecondsTime(long long endSecondsTime, const LocalZone& zone)
{
    // endSecondsTime must be on the same zone-shifted scale as NowLocalTotalSeconds; a plain UTC
    // timestamp would be off by the zone offset.
    return std::max(0LL, endSecondsTime - NowLocalTotalSeconds(zone));
}

} // namespace Game::Services::Utils
