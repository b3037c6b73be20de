/*
 * Checks the conversions between UTC and local wall time under a fixed central European zone. The
 * fixture sets TZ before each test and puts the former value back afterwards, so the expected
 * offsets hold whatever zone the machine uses. Utc and Local build time points from calendar
 * fields, and the tests send them through WallClock in one or both directions and compare.
 */
#include "engine/platform/WallClock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

using namespace Engine::Platform;
using namespace std::chrono;

namespace {

// A POSIX zone rule needs no tz database: central Europe, DST from the last
// Sunday of March 02:00 to the last Sunday of October 03:00.
class WallClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The value is copied into a string at once, because setenv may invalidate the pointer
        // getenv returned. _hadTz tells an unset variable from an empty one, so TearDown restores
        // either state.
        const char* old = std::getenv("TZ");
        _hadTz = old != nullptr;
        _oldTz = old != nullptr ? old : "";
        // POSIX offsets count westward, so CET-1 means UTC+1; CEST gives no offset and defaults to
        // one hour more, UTC+2.
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
    }
    void TearDown() override
    {
        if (_hadTz) {
            setenv("TZ", _oldTz.c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    bool _hadTz = false;
    std::string _oldTz;
};

WallClock::UtcTime Utc(int y, unsigned m, unsigned d, int h, int min = 0)
{
    return WallClock::UtcTime(date::sys_days(date::year(y) / static_cast<int>(m) / static_cast<int>(d)) + hours(h) +
                              minutes(min));
}

WallClock::LocalTime Local(int y, unsigned m, unsigned d, int h, int min = 0)
{
    return WallClock::LocalTime(date::local_days(date::year(y) / static_cast<int>(m) / static_cast<int>(d)) + hours(h) +
                                minutes(min));
}

} // namespace

TEST_F(WallClockTest, OffsetFollowsDaylightSaving)
{
    EXPECT_EQ(WallClock::LocalOffsetAt(Utc(2026, 1, 15, 12)), hours(1));
    EXPECT_EQ(WallClock::LocalOffsetAt(Utc(2026, 7, 15, 12)), hours(2));
}

TEST_F(WallClockTest, LocalAndUtcConvertBothWays)
{
    EXPECT_EQ(WallClock::ToLocal(Utc(2026, 7, 15, 10, 30)), Local(2026, 7, 15, 12, 30));
    EXPECT_EQ(WallClock::ToUtc(Local(2026, 7, 15, 12, 30)), Utc(2026, 7, 15, 10, 30));
    EXPECT_EQ(WallClock::ToUtc(Local(2026, 12, 31, 23, 59)), Utc(2026, 12, 31, 22, 59));
}

TEST_F(WallClockTest, LocalArithmeticAcrossTheSpringJump)
{
    // 28 March 2026 09:00 local + 1 day is 29 March 09:00 local, only 23 hours later.
    const auto start = WallClock::ToUtc(Local(2026, 3, 28, 9));
    // The day is added in local time, then converted back: 09:00 CET is 08:00 UTC and 09:00 CEST
    // is 07:00 UTC.
    const auto next = WallClock::ToUtc(WallClock::ToLocal(start) + date::days(1));
    EXPECT_EQ(next - start, hours(23));
}

TEST_F(WallClockTest, SubSecondPartIsKept)
{
    const auto local = Local(2026, 5, 1, 8) + milliseconds(250);
    EXPECT_EQ(WallClock::ToLocal(WallClock::ToUtc(local)), local);
}

TEST_F(WallClockTest, NowReadingsAgree)
{
    const auto utc = WallClock::UtcNow();
    const auto local = WallClock::LocalNow();
    // Taking the zone offset off leaves only the time between the two readings, which the cast
    // truncates to whole seconds.
    const auto gap = local.time_since_epoch() - utc.time_since_epoch() - WallClock::LocalOffset();
    EXPECT_LT(abs(duration_cast<seconds>(gap)), seconds(2));
}
