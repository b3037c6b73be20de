#pragma once
// Game::Model::DateTime — a local date-time as the profile stores it.
//
// The profile keeps every date-time as local time with the UTC offset that was
// in force at that instant ("2026-12-30T09:15:02.25+01:00"). A value carries
// both, so writing it back gives the text it was read from. Ticks are 100 ns,
// the finest unit the text form holds (seven fraction digits).
//
// Local time depends on the time zone, which the caller supplies as a
// LocalZone: the machine's (MachineZone, the one place that asks the OS) or a
// fixed offset for tests and tools. Values are plain data; any thread.
#include <date/date.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Model {

/// 100-nanosecond ticks: seven decimal fraction digits of a second.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = date::sys_time<Ticks>;
using LocalTime = date::local_time<Ticks>;

/// The UTC offset of the local time zone at a given instant (east positive).
using LocalZone = std::function<std::chrono::minutes(UtcTime instant)>;

/// The zone the device is set to.
LocalZone MachineZone();
/// A zone with one offset all year, for tests and tools.
LocalZone FixedZone(std::chrono::minutes offset);

class DateTime {
public:
    DateTime() = default;
    /// A local time with the offset that was in force then.
    DateTime(LocalTime local, std::chrono::minutes offset);

    // --- Making ------------------------------------------------------------
    /// The instant in the given zone.
    static DateTime FromUtc(UtcTime instant, const LocalZone& zone);
    /// Now, in the given zone.
    static DateTime Now(const LocalZone& zone);
    /// Parses the stored text form; an offset or "Z" is converted into `zone`,
    /// text without one is taken as local time there. Empty when malformed.
    static std::optional<DateTime> Parse(std::string_view text, const LocalZone& zone);

    // --- Reading -----------------------------------------------------------
    /// The local wall-clock time.
    LocalTime Local() const { return _local; }
    /// The UTC offset that goes with it.
    std::chrono::minutes Offset() const { return _offset; }
    /// The instant.
    UtcTime Utc() const;
    /// Local midnight of the same day, in the same zone.
    DateTime Date(const LocalZone& zone) const;

    /// Appends the text form: yyyy-MM-ddTHH:mm:ss[.fffffff]+hh:mm, fraction
    /// without trailing zeros and left out when zero.
    void AppendTo(std::string& out) const;
    /// The text form.
    std::string ToString() const;

    /// Same local time and offset.
    bool operator==(const DateTime& other) const = default;

private:
    LocalTime _local{};
    std::chrono::minutes _offset{0};
};

} // namespace Game::Model
