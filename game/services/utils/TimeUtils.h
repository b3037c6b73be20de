#pragma once
// Game::Services::Utils::TimeUtils — durations as text and seconds since the epoch.
//
// The ride stopwatch of the head-up display shows its time with
// SecondsToDurationTime; the other functions serve daily rewards and
// reminders. Conversions to whole seconds truncate. Functions that need the
// local time take the zone from the caller. Pure; any thread.
#include "game/model/DateTime.h"

#include <cstdint>
#include <string>

namespace Game::Services::Utils {

struct TimeUtils {
    static constexpr long long MINUTE_IN_S = 60;
    static constexpr long long HOUR_IN_S = 3600;
    static constexpr long long DAY_IN_S = 86400;
    static constexpr int SECOND_IN_MS = 1000;
    /// 1970-01-01 00:00:00 UTC.
    static constexpr Model::UtcTime UnixEpoch{};

    // --- Durations as text -------------------------------------------------
    /// "mm:ss" (hours dropped) or "hh:mm:ss" of max(0, seconds).
    static std::string SecondsToDurationTime(long long seconds, bool mmss);
    /// "hh:mm:ss" of the whole total hours, minutes and seconds parts; not clamped.
    static std::string SecondsDurationToFormatTotalHourMinSec(long long seconds);
    /// "00:00:00" for seconds <= 0, else GetHhMmSsString of its parts.
    static std::string SecondsToTimeString(long long seconds);
    /// The parts joined with ":", each below 10 written with a leading "0".
    static std::string GetHhMmSsString(long long hours, long long mins, long long secs);

    // --- Now ---------------------------------------------------------------
    /// Whole seconds from the epoch to now (UTC).
    static long long NowTotalSeconds();
    /// Whole seconds from the epoch to `date`.
    static long long GetTimestamp(const Model::DateTime& date);
    /// NowTotalSeconds plus the zone's offset now.
    static long long NowLocalTotalSeconds(const Model::LocalZone& zone);
    /// Whole seconds from local midnight to now.
    static long long SecondsSinceCurrentDay(const Model::LocalZone& zone);
    /// Whole seconds from now to 23:59:59.999 local time today.
    static long long SecondsLeftToNextDay(const Model::LocalZone& zone);
    /// NowTotalSeconds / 86400.
    static long long NowTotalDays();
    /// Whole minutes of (UTC now - local now): negative east of Greenwich.
    static int TimeZoneOffsetMinutes(const Model::LocalZone& zone);
    /// Whole seconds from the epoch to now, as a 32-bit int.
    static std::int32_t UnixTimeStampUTC();
    /// endSecondsTime - NowLocalTotalSeconds, or 0 when that is negative.
    static long long GetLeftSecondsTime(long long endSecondsTime, const Model::LocalZone& zone);
};

} // namespace Game::Services::Utils
