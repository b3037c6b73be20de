/*
 * Converts between UTC and the device's local time using the C library's zone rules. Going to
 * local time adds the offset in force at that moment; going back hands the calendar fields to
 * mktime, since the offset is not known until the moment is.
 */
#include "engine/platform/WallClock.h"

#include <ctime>

namespace Engine::Platform::WallClock {
namespace {

using std::chrono::duration_cast;
using std::chrono::seconds;

std::tm LocalCalendar(std::time_t t)
{
    // localtime_r fills the caller's own struct, so threads do not share a result buffer.
    std::tm calendar{};
    localtime_r(&t, &calendar);
    return calendar;
}

} // namespace

UtcTime UtcNow() { return std::chrono::system_clock::now(); }

LocalTime LocalNow() { return ToLocal(UtcNow()); }

seconds LocalOffset() { return LocalOffsetAt(UtcNow()); }

seconds LocalOffsetAt(UtcTime moment)
{
    const std::time_t t =
        std::chrono::system_clock::to_time_t(std::chrono::time_point_cast<std::chrono::system_clock::duration>(moment));
    return seconds(LocalCalendar(t).tm_gmtoff);
}

LocalTime ToLocal(UtcTime moment)
{
    // With an offset of +2 hours, 10:00 UTC reads 12:00.
    return LocalTime(moment.time_since_epoch() + duration_cast<Duration>(LocalOffsetAt(moment)));
}

UtcTime ToUtc(LocalTime local)
{
    // mktime does the zone rules; the sub-second part is carried across as is.
    const auto wholeSeconds = date::floor<seconds>(local);
    // Floor rounds towards the past, so the fraction is never negative: -0.3 s splits into -1 s
    // and 0.7 s.
    const Duration fraction = local - wholeSeconds;
    const auto day = date::floor<date::days>(wholeSeconds);
    const date::year_month_day ymd(day);
    const date::hh_mm_ss<seconds> clock(wholeSeconds - day);
    std::tm calendar{};
    // std::tm counts years from 1900 and months from 0, so March 2024 is 124 and 2.
    calendar.tm_year = static_cast<int>(ymd.year()) - 1900;
    calendar.tm_mon = static_cast<int>(static_cast<unsigned>(ymd.month())) - 1;
    calendar.tm_mday = static_cast<int>(static_cast<unsigned>(ymd.day()));
    calendar.tm_hour = static_cast<int>(clock.hours().count());
    calendar.tm_min = static_cast<int>(clock.minutes().count());
    calendar.tm_sec = static_cast<int>(clock.seconds().count());
    // A negative value makes mktime work out itself whether daylight saving applies.
    calendar.tm_isdst = -1;
    const std::time_t t = std::mktime(&calendar);
    return std::chrono::time_point_cast<Duration>(std::chrono::system_clock::from_time_t(t)) + fraction;
}

} // namespace Engine::Platform::WallClock
