/*
 * Checks a named float range's tests and clamp against a table of values below, on, between and
 * above its bounds of 10 and 20, then checks a list of such ranges. Each table row gives one input
 * and the answer expected from each method, so a change to how a bound is treated shows up in the
 * rows for 10 and 20.
 */
#include "game/player/MinMaxFloatRange.h"

#include <gtest/gtest.h>

using Game::Player::MinMaxFloat;
using Game::Player::MinMaxFloatRange;

namespace {

struct RangeCase {
    float v;
    bool within, in, includeMin, outOf, minimum, maximum;
    float clamped;
};

class MinMaxFloatTest : public testing::TestWithParam<RangeCase> {};

TEST_P(MinMaxFloatTest, ComparesExactly)
{
    const MinMaxFloat range("Turn", 10.0f, 20.0f);
    const RangeCase& c = GetParam();
    EXPECT_EQ(range.IsWithinRange(c.v), c.within);
    EXPECT_EQ(range.IsInRange(c.v), c.in);
    EXPECT_EQ(range.InInRangeIncludeMin(c.v), c.includeMin);
    EXPECT_EQ(range.IsOutOfRange(c.v), c.outOf);
    // True at the bound and beyond it: 9 and 10 both count as minimum, as 20 and 21 both count as
    // maximum.
    EXPECT_EQ(range.IsMinimum(c.v), c.minimum);
    EXPECT_EQ(range.IsMaximum(c.v), c.maximum);
    EXPECT_EQ(range.Clamp(c.v), c.clamped);
}

INSTANTIATE_TEST_SUITE_P(MinTenMaxTwenty, MinMaxFloatTest,
                         testing::Values(
                             //          v      within in     inclMin outOf  min    max    clamp
                             RangeCase{9.0f, false, false, false, true, true, false, 10.0f},
                             RangeCase{10.0f, false, true, false, false, true, false, 10.0f},
                             RangeCase{15.0f, true, true, true, false, false, false, 15.0f},
                             RangeCase{20.0f, false, true, true, false, false, true, 20.0f},
                             RangeCase{21.0f, false, false, false, true, false, true, 20.0f}));

TEST(MinMaxFloatRangeTest, AnyIntervalWithBoundsIncluded)
{
    const MinMaxFloatRange ranges({MinMaxFloat("a", 60.0f, 120.0f), MinMaxFloat("b", 240.0f, 300.0f)});
    EXPECT_TRUE(ranges.IsAnyInRange(60.0f));
    EXPECT_TRUE(ranges.IsAnyInRange(300.0f));
    EXPECT_FALSE(ranges.IsAnyInRange(180.0f));
    // A default-built list holds no ranges, so nothing matches, not even 0.
    EXPECT_FALSE(MinMaxFloatRange().IsAnyInRange(0.0f));
}

} // namespace
