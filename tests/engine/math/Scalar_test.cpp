/*
 * Fixes the edge cases of the scalar helpers: ties in rounding, the sign of zero, clamping, and
 * angles that cross the 0/360 seam. Exact comparison is used where callers may test the result for
 * equality, above all where a stepped angle has to arrive at its target.
 */
#include "engine/math/Scalar.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine::Math;

TEST(Scalar, RoundingIsHalfToEvenAndCeilForPrices)
{
    struct Case {
        float in;
        int round;
        int ceil;
    };
    // Ties go to the even neighbour: 12.5 gives 12 but 37.5 gives 38, so adding a half and
    // flooring would fail here.
    const Case cases[] = {
        {12.5f, 12, 13}, {37.5f, 38, 38}, {0.5f, 0, 1},      {1.5f, 2, 2},       {-0.5f, 0, 0},
        {-2.5f, -2, -2}, {2.4999f, 2, 3}, {99.01f, 99, 100}, {100.0f, 100, 100},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoundToInt(c.in), c.round) << c.in;
        EXPECT_EQ(CeilToInt(c.in), c.ceil) << c.in;
    }
}

TEST(Scalar, SignOfZeroIsPositive)
{
    EXPECT_EQ(Sign(0.0f), 1.0f);
    EXPECT_EQ(Sign(-0.0f), 1.0f);
    EXPECT_EQ(Sign(-1e-30f), -1.0f);
}

TEST(Scalar, LerpClampsTButUnclampedDoesNot)
{
    EXPECT_EQ(Lerp(2.0f, 4.0f, 1.7f), 4.0f);
    EXPECT_EQ(Lerp(2.0f, 4.0f, -3.0f), 2.0f);
    EXPECT_EQ(LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
    // Equal ends would divide by zero; the result is 0 instead.
    EXPECT_EQ(InverseLerp(3.0f, 3.0f, 5.0f), 0.0f);
}

TEST(Scalar, AngleHelpers)
{
    struct Case {
        float a;
        float b;
        float delta;
    };
    // Results lie above -180 and up to 180: from -200 to 0 is 200, less 360 gives -160, while
    // exactly 180 stays positive.
    const Case deltas[] = {
        {0, 90, 90}, {0, 270, -90}, {350, 10, 20}, {10, 350, -20}, {0, 180, 180}, {-200, 0, -160},
    };
    for (const Case& c : deltas)
        EXPECT_FLOAT_EQ(DeltaAngle(c.a, c.b), c.delta) << c.a << " -> " << c.b;

    EXPECT_FLOAT_EQ(Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(Repeat(725.0f, 360.0f), 5.0f);
    // Adding 360 to -1e-9 rounds to 360 in float, which is outside the range and has to become 0.
    EXPECT_EQ(WrapDegrees(-1e-9f), 0.0f);
    EXPECT_EQ(WrapDegrees(360.0f), 0.0f);
    EXPECT_FLOAT_EQ(WrapDegrees(-90.0f), 270.0f);
}

TEST(Scalar, MoveTowardsAngleReturnsTargetItselfWithinOneStep)
{
    // Snapping a flip from -200 towards 0 takes the shorter arc downwards
    // through -360, and the last step lands on the target value 0 itself.
    EXPECT_EQ(MoveTowardsAngle(-200.0f, 0.0f, 7.0f), -207.0f);
    float angle = -200.0f;
    int steps = 0;
    for (; steps < 100 && angle != 0.0f; ++steps)
        angle = MoveTowardsAngle(angle, 0.0f, 7.0f);
    EXPECT_EQ(angle, 0.0f);
    // The shorter arc is 160 degrees: 22 steps of 7 cover 154, and the 23rd covers the last 6.
    EXPECT_EQ(steps, 23);

    EXPECT_EQ(MoveTowardsAngle(359.0f, 0.0f, 5.0f), 0.0f);  // target, not 360
    EXPECT_EQ(MoveTowardsAngle(10.0f, 350.0f, 5.0f), 5.0f); // shortest arc downwards
    EXPECT_EQ(MoveTowardsAngle(0.0f, 180.0f, 200.0f), 180.0f);
    EXPECT_EQ(MoveTowards(1.0f, 3.0f, 0.5f), 1.5f);
    EXPECT_EQ(MoveTowards(1.0f, 3.0f, 5.0f), 3.0f);
}
