/*
 * Converts between UTC instants, local times paired with a UTC offset, and the text form of that
 * pair. Now and the parsing of text with an offset both end in FromUtc, which keeps the local time
 * within four-digit years. Parse and AppendTo work in opposite directions on small digit helpers,
 * and Parse accepts a text only if nothing is left over. A LocalZone answers for UTC instants, so
 * code that starts from a local time looks the offset up twice.
 */
#include "game/model/DateTime.h"

#include <algorithm>
#include <charconv>

namespace Game::Model {

using std::chrono::minutes;

DateTime::DateTime(LocalTime local, minutes offset) : _local(local), _offset(offset) {}

DateTime DateTime::FromUtc(UtcTime instant, const LocalZone& zone)
{
    // The text form has four year digits. A stored instant whose local time
    // falls outside the years 1 to 9999 would be written as text that no
    // longer reads, and the next start would lose the profile over it, so
    // the local time stops at the ends of that range.
    static const LocalTime c_first{date::local_days(date::year(1) / 1 / 1)};
    static const LocalTime c_last{date::local_days(date::year(9999) / 12 / 31) + date::days(1) - Ticks(1)};
    const minutes offset = zone(instant);
    const LocalTime local(instant.time_since_epoch() + offset);
    // Only the local time is clamped and the offset stays, so at either end of the range Utc() no
    // longer gives back `instant`.
    return DateTime(std::clamp(local, c_first, c_last), offset);
}

DateTime DateTime::Now(const LocalZone& zone)
{
    // The system clock may count in finer units than 100 ns; the cast drops the rest.
    return FromUtc(std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now()), zone);
}

// Offsets are east positive, hence the subtraction: 09:15 at +01:00 is 08:15 UTC.
UtcTime DateTime::Utc() const { return UtcTime(_local.time_since_epoch() - _offset); }

DateTime DateTime::Date(const LocalZone& zone) const
{
    // floor goes back to the start of the day before 1970 too, where rounding toward zero would
    // give the next midnight.
    const LocalTime midnight = std::chrono::time_point_cast<Ticks>(date::floor<date::days>(_local));
    // The offset at midnight may differ from the one now (a DST change during
    // the day); one correction step finds it for any real zone.
    const minutes guess = zone(UtcTime(midnight.time_since_epoch() - _offset));
    // If clocks go from +01:00 to +02:00 at 02:00, a noon value carries +02:00: the guess asks
    // about 22:00 UTC the day before and gets +01:00, and this lookup at 23:00 UTC confirms it.
    const minutes offset = zone(UtcTime(midnight.time_since_epoch() - guess));
    return DateTime(midnight, offset);
}

namespace {

// Pads with zeros on the left up to `width`; a longer number is written whole, not cut.
void AppendDigits(std::string& out, long long value, int width)
{
    char buffer[24];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    (void)ec;
    for (int pad = width - static_cast<int>(end - buffer); pad > 0; --pad) {
        out += '0';
    }
    out.append(buffer, end);
}

} // namespace

void DateTime::AppendTo(std::string& out) const
{
    const auto day = date::floor<date::days>(_local);
    const date::year_month_day ymd(day);
    // Never negative, because `day` was floored, so the divisions below give valid clock fields
    // for dates before 1970 as well.
    const Ticks sinceMidnight = _local - day;
    const long long totalTicks = sinceMidnight.count();
    const long long seconds = totalTicks / 10'000'000;
    long long fraction = totalTicks % 10'000'000;

    AppendDigits(out, static_cast<int>(ymd.year()), 4);
    out += '-';
    AppendDigits(out, static_cast<unsigned>(ymd.month()), 2);
    out += '-';
    AppendDigits(out, static_cast<unsigned>(ymd.day()), 2);
    out += 'T';
    AppendDigits(out, seconds / 3600, 2);
    out += ':';
    AppendDigits(out, seconds / 60 % 60, 2);
    out += ':';
    AppendDigits(out, seconds % 60, 2);
    if (fraction != 0) {
        int digits = 7;
        // Each zero removed also narrows the width, which keeps leading zeros right: 2500000 ticks
        // become 25 in 2 digits (".25"), 500 ticks become 5 in 5 digits (".00005").
        while (fraction % 10 == 0) {
            fraction /= 10;
            --digits;
        }
        out += '.';
        AppendDigits(out, fraction, digits);
    }
    const long long offset = _offset.count();
    out += offset < 0 ? '-' : '+';
    // The sign is written separately because -30 / 60 is 0 and would lose it; -90 gives "-01:30".
    const long long magnitude = offset < 0 ? -offset : offset;
    AppendDigits(out, magnitude / 60, 2);
    out += ':';
    AppendDigits(out, magnitude % 60, 2);
}

std::string DateTime::ToString() const
{
    std::string text;
    AppendTo(text);
    return text;
}

namespace {

// Reads exactly `width` decimal digits at `pos`.
bool ReadFixed(std::string_view text, std::size_t& pos, int width, int& value)
{
    if (pos + static_cast<std::size_t>(width) > text.size()) {
        return false;
    }
    value = 0;
    for (int i = 0; i < width; ++i) {
        const char c = text[pos + static_cast<std::size_t>(i)];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    // `pos` moves only after the whole field has passed; `value` may hold a partial number on
    // failure.
    pos += static_cast<std::size_t>(width);
    return true;
}

// Leaves `pos` alone on a mismatch, so Parse can also use it to probe for the optional '.' and
// 'Z'.
bool Expect(std::string_view text, std::size_t& pos, char c)
{
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

std::optional<DateTime> DateTime::Parse(std::string_view text, const LocalZone& zone)
{
    std::size_t pos = 0;
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    if (!ReadFixed(text, pos, 4, year) || !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, month) ||
        !Expect(text, pos, '-') || !ReadFixed(text, pos, 2, day) || !Expect(text, pos, 'T') ||
        !ReadFixed(text, pos, 2, hour) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, second)) {
        return std::nullopt;
    }
    const date::year_month_day ymd{date::year(year), date::month(static_cast<unsigned>(month)),
                                   date::day(static_cast<unsigned>(day))};
    // ok() refuses days the month lacks, such as 02-30. A leap second written as 60 is refused
    // too.
    if (!ymd.ok() || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    long long fraction = 0;
    if (Expect(text, pos, '.')) {
        int digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            if (digits < 7) {
                fraction = fraction * 10 + (text[pos] - '0');
                ++digits;
            } // further digits are below the 100 ns tick and dropped
            ++pos;
        }
        if (digits == 0) {
            return std::nullopt;
        }
        // Scales a short fraction up to ticks: ".25" has left 25 after two digits, and five more
        // steps make it 2500000.
        for (; digits < 7; ++digits) {
            fraction *= 10;
        }
    }
    const Ticks timeOfDay =
        std::chrono::hours(hour) + std::chrono::minutes(minute) + std::chrono::seconds(second) + Ticks(fraction);
    const LocalTime written = LocalTime(date::local_days(ymd).time_since_epoch()) + timeOfDay;

    // The inner lookup treats the written time as if it were UTC to get a first offset; the outer
    // one asks again at the instant that offset leads to.
    if (pos == text.size()) {
        // No offset: already local time in this zone.
        const minutes offset = zone(UtcTime(written.time_since_epoch() - zone(UtcTime(written.time_since_epoch()))));
        return DateTime(written, offset);
    }
    minutes writtenOffset{0};
    if (!Expect(text, pos, 'Z')) {
        const char sign = pos < text.size() ? text[pos] : '\0';
        if (sign != '+' && sign != '-') {
            return std::nullopt;
        }
        ++pos;
        int offHours = 0, offMinutes = 0;
        if (!ReadFixed(text, pos, 2, offHours) || !Expect(text, pos, ':') || !ReadFixed(text, pos, 2, offMinutes) ||
            offHours > 23 || offMinutes > 59) {
            return std::nullopt;
        }
        // The sign covers hours and minutes together: "-05:30" is -330 minutes.
        writtenOffset = minutes(offHours * 60 + offMinutes) * (sign == '-' ? -1 : 1);
    }
    if (pos != text.size()) {
        return std::nullopt;
    }
    // The written offset only serves to find the instant; the result carries the zone's own.
    // "09:15:00+01:00" read in a +02:00 zone becomes 10:15 at +02:00.
    return FromUtc(UtcTime(written.time_since_epoch() - writtenOffset), zone);
}

} // namespace Game::Model
