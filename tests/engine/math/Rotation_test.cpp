/*
 * Pins down the rotation conventions that callers depend on: which way positive angles turn, the
 * order in which Euler angles combine, and the range in which they read back. Most checks build a
 * quaternion and compare its effect on a vector, or rebuild it from its angles. Exact comparison
 * is kept for results that must be hit precisely, such as single-axis angles and the end of a
 * stepped turn.
 */
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"

#include <gtest/gtest.h>

using namespace Engine::Math;

namespace {
void ExpectNear(const Vec3& a, const Vec3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
} // namespace

TEST(Rotation, PositiveYawTurnsForwardTowardsRight)
{
    ExpectNear(AngleAxis(90.0f, Vec3(0, 1, 0)) * Vec3(0, 0, 1), Vec3(1, 0, 0));
    ExpectNear(Forward(Euler(0, 90, 0)), Vec3(1, 0, 0));
    // A positive roll turns up towards -X, which is left when forward is +Z.
    ExpectNear(Up(Euler(0, 0, 90)), Vec3(-1, 0, 0));
}

TEST(Rotation, SingleAxisRotationsReadBackExactly)
{
    // The trick snap compares yaw and roll with 0 and 180 exactly.
    const float angles[] = {0.0f, 1.0f, 12.5f, 45.0f, 90.0f, 135.0f, 180.0f, 200.0f, 270.0f, 300.0f, 359.0f};
    for (float a : angles) {
        EXPECT_EQ(EulerAngles(AngleAxis(a, Vec3(0, 1, 0))).y, a) << "yaw " << a;
        EXPECT_EQ(EulerAngles(AngleAxis(a, Vec3(0, 0, 1))).z, a) << "roll " << a;
    }
    // Results lie in [0, 360), so -180 reads back as 180 and 360 as 0.
    EXPECT_EQ(EulerAngles(AngleAxis(-180.0f, Vec3(0, 1, 0))).y, 180.0f);
    EXPECT_EQ(EulerAngles(AngleAxis(360.0f, Vec3(0, 1, 0))).y, 0.0f);
    EXPECT_EQ(EulerAngles(AngleAxis(-90.0f, Vec3(0, 0, 1))).z, 270.0f);
}

TEST(Rotation, EulerOrderIsZThenXThenYAndReadsBackInRange)
{
    const Quat q = Euler(30, 40, 50);
    const Quat byHand = AngleAxis(40, Vec3(0, 1, 0)) * AngleAxis(30, Vec3(1, 0, 0)) * AngleAxis(50, Vec3(0, 0, 1));
    EXPECT_TRUE(ApproxEqual(q, byHand));
    ExpectNear(EulerAngles(q), Vec3(30, 40, 50), 1e-3f);
    // x comes back in [0, 90] or [270, 360).
    ExpectNear(EulerAngles(Euler(-30, -40, -50)), Vec3(330, 320, 310), 1e-3f);
    // A pitch of 120 is out of range, so it returns as 180 - 120 = 60 with yaw and roll both
    // turned by 180.
    const Vec3 flipped = EulerAngles(Euler(120, 0, 0));
    ExpectNear(flipped, Vec3(60, 180, 180), 1e-3f);
    // Straight down: the angles still rebuild the same rotation.
    const Quat down = Euler(90, 30, 0);
    // At a pitch of 90, yaw and roll turn about the same line, so many angle triples fit; only the
    // rotation is compared.
    EXPECT_TRUE(ApproxEqual(Euler(EulerAngles(down)), down));
    EXPECT_TRUE(ApproxEqual(WithEulerY(Euler(10, 20, 30), 75), Euler(10, 75, 30)));
}

TEST(Rotation, EqualityIsApproximateAndSignSensitive)
{
    EXPECT_TRUE(ApproxEqual(Identity(), AngleAxis(0.01f, Vec3(0, 0, 1))));
    EXPECT_FALSE(ApproxEqual(Identity(), AngleAxis(359.999f, Vec3(0, 0, 1)))); // about -identity
    EXPECT_FALSE(ApproxEqual(Identity(), AngleAxis(1.0f, Vec3(0, 0, 1))));
    // Angle ignores the quaternion's sign, unlike ApproxEqual, and the remaining 0.001 degree
    // comes back as exactly 0.
    EXPECT_EQ(Angle(Identity(), AngleAxis(359.999f, Vec3(0, 0, 1))), 0.0f);
}

TEST(Rotation, RotateTowardsAndSlerp)
{
    const Quat target = AngleAxis(90, Vec3(0, 1, 0));
    // 45 degrees per second over a 0.02 s step is 0.9 degrees.
    const Quat step = RotateTowards(Identity(), target, 45.0f * 0.02f);
    EXPECT_NEAR(Angle(Identity(), step), 0.9f, 1e-2f);
    Quat q = Identity();
    int steps = 0;
    // The exact comparison ends the loop only if the last step returns the target; the cap of 1000
    // stops an endless approach.
    while (!(q == target) && steps < 1000) {
        q = RotateTowards(q, target, 5.0f);
        ++steps;
    }
    EXPECT_EQ(q, target);                                              // lands on the target itself
    EXPECT_LE(steps, 19);                                              // 90 degrees in 5 degree steps, plus float slack
    EXPECT_TRUE(ApproxEqual(Slerp(Identity(), target, 7.0f), target)); // t clamped
    EXPECT_TRUE(ApproxEqual(Slerp(Identity(), target, 0.5f), AngleAxis(45, Vec3(0, 1, 0))));
}

TEST(Rotation, FromToAndLookRotation)
{
    EXPECT_EQ(FromToRotation(Vec3(-1, 0, 0), Vec3(0.0f)), Identity());
    ExpectNear(FromToRotation(Vec3(-1, 0, 0), Vec3(0, 0, 3)) * Vec3(-1, 0, 0), Vec3(0, 0, 1));
    // Opposite vectors have a zero cross product and so give no turning axis; the test accepts
    // whichever axis was picked.
    ExpectNear(FromToRotation(Vec3(0, 0, 1), Vec3(0, 0, -1)) * Vec3(0, 0, 1), Vec3(0, 0, -1));

    const Quat look = LookRotation(Vec3(1, 0, 0), Vec3(0, 1, 0));
    ExpectNear(Forward(look), Vec3(1, 0, 0));
    ExpectNear(Up(look), Vec3(0, 1, 0));
    const Quat tilted = LookRotation(Vec3(0, 0, 1), Vec3(0.3f, 1, 0));
    ExpectNear(Forward(tilted), Vec3(0, 0, 1));
    // The up hint is already square to forward, so its x becomes 0.3 / sqrt(1.09), about 0.29.
    EXPECT_GT(Up(tilted).x, 0.2f);
    EXPECT_EQ(LookRotation(Vec3(0.0f)), Identity());
    // Forward parallel to up leaves the roll undefined, so only the direction is checked.
    ExpectNear(Forward(LookRotation(Vec3(0, 1, 0), Vec3(0, 1, 0))), Vec3(0, 1, 0));
}
