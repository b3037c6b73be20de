#pragma once
// Engine::Platform::WallClock — calendar time of the device: UTC and local
// now, the local UTC offset, and local-time conversions that honour daylight
// saving ("now + 8 days - 1 hour" in local time). Daily rewards and reminder
// notifications are timed with it; the game and physics clocks are elsewhere
// (Engine::Core::Time).
//
// The time zone comes from the OS (the C library's local time), which works
// on Android too where no tz database is shipped. Any thread may call these.
#include <date/date.h>

#include <chrono>

namespace Engine::Platform::WallClock {

using Duration = std::chrono::system_clock::duration;
/// A moment in UTC.
using UtcTime = std::chrono::time_point<std::chrono::system_clock, Duration>;
/// A reading of the device's local wall clock (no zone attached).
using LocalTime = date::local_time<Duration>;

// --- Now -----------------------------------------------------------------------
/// The current moment.
UtcTime UtcNow();
/// The current local wall-clock reading.
LocalTime LocalNow();
/// The local offset from UTC right now (east positive).
std::chrono::seconds LocalOffset();

// --- Conversions ------------------------------------------------------------------
/// The local offset from UTC at a given moment (differs across daylight saving).
std::chrono::seconds LocalOffsetAt(UtcTime moment);
/// The local wall-clock reading at a moment.
LocalTime ToLocal(UtcTime moment);
/// The moment a local reading stands for. A reading skipped by a daylight
/// saving jump is taken as if the clock had not jumped yet; a repeated one as the first.
UtcTime ToUtc(LocalTime local);

} // namespace Engine::Platform::WallClock
