// Local date-times as the profile stores them, in zones given by the test.
#include "game/model/DateTime.h"

#include <gtest/gtest.h>

namespace Game::Model {
namespace {

using std::chrono::hours;
using std::chrono::minutes;

// The fields are wall-clock time, not UTC. A tick is a ten-millionth of a second, so 5'000'000
// ticks print as .5 and a single tick as .0000001.
LocalTime At(int year, unsigned month, unsigned day, int hour, int minute, int second, long long ticks = 0)
{
    return LocalTime(date::local_days(date::year(year) / month / day).time_since_epoch() + hours(hour) +
                     minutes(minute) + std::chrono::seconds(second) + Ticks(ticks));
}

struct TextCase {
    LocalTime Local;
    int OffsetMinutes;
    const char* Text;
};

class DateTimeText : public testing::TestWithParam<TextCase> {};

TEST_P(DateTimeText, WritesAndReadsBackInItsZone)
{
    const TextCase& c = GetParam();
    const DateTime value(c.Local, minutes(c.OffsetMinutes));
    EXPECT_EQ(value.ToString(), c.Text);
    // The zone given to the parser has the offset written in the text, so reading converts nothing
    // and the value must come back equal.
    const std::optional<DateTime> back = DateTime::Parse(c.Text, FixedZone(minutes(c.OffsetMinutes)));
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DateTimeText,
    testing::Values(TextCase{At(2026, 12, 30, 9, 15, 2), 60, "2026-12-30T09:15:02+01:00"},
                    TextCase{At(2026, 12, 30, 9, 15, 2, 5'000'000), 0, "2026-12-30T09:15:02.5+00:00"},
                    TextCase{At(2026, 1, 1, 0, 0, 0, 1234567), -300, "2026-01-01T00:00:00.1234567-05:00"},
                    TextCase{At(2026, 6, 15, 23, 59, 59, 1), 330, "2026-06-15T23:59:59.0000001+05:30"},
                    TextCase{At(2024, 2, 29, 12, 0, 0, 120'000), -210, "2024-02-29T12:00:00.012-03:30"},
                    TextCase{At(1999, 7, 4, 6, 7, 8), 840, "1999-07-04T06:07:08+14:00"}));

TEST(DateTime, ReadingConvertsIntoTheCurrentZone)
{
    // Written at +02:00, read where the zone is +01:00: one hour earlier, local.
    const std::optional<DateTime> value = DateTime::Parse("2026-03-01T10:00:00+02:00", FixedZone(hours(1)));
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->ToString(), "2026-03-01T09:00:00+01:00");
    // Z counts as offset zero, so 10:00 less 90 minutes gives 08:30.
    const std::optional<DateTime> utc = DateTime::Parse("2026-03-01T10:00:00Z", FixedZone(minutes(-90)));
    ASSERT_TRUE(utc.has_value());
    EXPECT_EQ(utc->ToString(), "2026-03-01T08:30:00-01:30");
}

TEST(DateTime, LocalTimeStopsAtTheFourDigitYears)
{
    // Converting into a zone east or west of the extremes must not produce
    // a text with five digits or year 0, which would not read back.
    for (const char* text : {"9999-12-31T23:59:59.9999999+00:00", "0001-01-01T00:00:00+00:00"}) {
        // Fourteen hours east pushes the latest instant past year 9999, and twelve hours west
        // pulls the earliest one before year 1.
        for (const int offset : {14 * 60, -12 * 60}) {
            const std::optional<DateTime> value = DateTime::Parse(text, FixedZone(minutes(offset)));
            ASSERT_TRUE(value.has_value()) << text;
            const std::string written = value->ToString();
            EXPECT_TRUE(DateTime::Parse(written, FixedZone(minutes(offset))).has_value()) << written;
        }
    }
    // 23:00 at -05:00 is already 04:00 UTC in year 10000, so the local time is held at the last
    // tick of 9999 while the zone's offset is kept.
    EXPECT_EQ(DateTime::Parse("9999-12-31T23:00:00-05:00", FixedZone(hours(1)))->ToString(),
              "9999-12-31T23:59:59.9999999+01:00");
    // 01:00 less three hours would fall before year 1, so the result is held at its first
    // midnight.
    EXPECT_EQ(DateTime::Parse("0001-01-01T01:00:00+00:00", FixedZone(hours(-3)))->ToString(),
              "0001-01-01T00:00:00-03:00");
}

TEST(DateTime, OffsetFollowsTheZoneAtThatInstant)
{
    // A zone with summer time from 2026-03-29 01:00 UTC.
    const UtcTime change = UtcTime(date::sys_days(date::year(2026) / 3 / 29).time_since_epoch() + hours(1));
    // A zone is a function from a UTC instant to an offset. The comparison includes the change
    // itself, so that instant already has summer time.
    const LocalZone zone = [change](UtcTime instant) { return instant >= change ? hours(2) : hours(1); };
    // 00:59 UTC shows as 01:59 and 01:00 UTC as 03:00: the local hour from 02:00 is skipped.
    EXPECT_EQ(DateTime::FromUtc(change - minutes(1), zone).ToString(), "2026-03-29T01:59:00+01:00");
    EXPECT_EQ(DateTime::FromUtc(change, zone).ToString(), "2026-03-29T03:00:00+02:00");
    // Midnight of a summer day that began in winter time keeps winter's offset.
    EXPECT_EQ(DateTime::FromUtc(change + hours(5), zone).Date(zone).ToString(), "2026-03-29T00:00:00+01:00");
}

TEST(DateTime, MalformedTextIsRejected)
{
    // Besides plain shape errors the list holds dates that do not exist, hour 24, a decimal point
    // without digits, an offset without its colon and text left over after a full match.
    for (const char* text : {"", "2026-12-30", "2026-12-30 09:15:02+01:00", "2026-13-01T00:00:00+00:00",
                             "2026-02-30T00:00:00+00:00", "2026-12-30T24:00:00+00:00", "2026-12-30T09:15:02.+01:00",
                             "2026-12-30T09:15:02+0100", "2026-12-30T09:15:02+01:00x", "yesterday"}) {
        EXPECT_FALSE(DateTime::Parse(text, FixedZone(minutes(0))).has_value()) << text;
    }
}

} // namespace
} // namespace Game::Model
