#include "engine/math/Vector.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Engine::Math;

TEST(Vector, ZeroAndTinyVectorsNeverGiveNaN)
{
    EXPECT_EQ(Normalize(Vec3(0.0f)), Vec3(0.0f));
    EXPECT_EQ(Normalize(Vec3(1e-6f, 0, 0)), Vec3(0.0f));
    EXPECT_FLOAT_EQ(Magnitude(Normalize(Vec3(3, 4, 0))), 1.0f);
    EXPECT_EQ(Angle(Vec3(0.0f), Vec3(1, 0, 0)), 0.0f);
    EXPECT_EQ(SignedAngle(Vec3(0.0f), Vec3(1, 0, 0), Vec3(0, 1, 0)), 0.0f);
    EXPECT_EQ(RotateTowards(Vec3(0.0f), Vec3(0, 0, 1), 1.0f, 0.0f), Vec3(0.0f));
}

TEST(Vector, HandednessAndSignedAngle)
{
    // Left-handed frame: up x forward is right, and turning from forward to
    // right about +up is a positive angle.
    EXPECT_EQ(Cross(Vec3(0, 1, 0), Vec3(0, 0, 1)), Vec3(1, 0, 0));
    EXPECT_FLOAT_EQ(SignedAngle(Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(0, 1, 0)), 90.0f);
    EXPECT_FLOAT_EQ(SignedAngle(Vec3(0, 0, 1), Vec3(-1, 0, 0), Vec3(0, 1, 0)), -90.0f);
    // The full 3-D angle, not its projection on the ground plane.
    EXPECT_NEAR(SignedAngle(Vec3(0, 0, 1), Vec3(1, -1, 0), Vec3(0, 1, 0)), 90.0f, 1e-4f);
    // A zero triple product counts as positive.
    EXPECT_FLOAT_EQ(SignedAngle(Vec3(0, 0, 1), Vec3(0, 0, -1), Vec3(0, 1, 0)), 180.0f);
}

TEST(Vector, ReflectAndRotateTowards)
{
    EXPECT_EQ(Reflect(Vec3(1, -1, 0), Vec3(0, 1, 0)), Vec3(1, 1, 0));

    const Vec3 turned = RotateTowards(Vec3(0, 0, 2), Vec3(3, 0, 0), 0.25f, 0.0f);
    EXPECT_NEAR(Magnitude(turned), 2.0f, 1e-5f); // length unchanged
    EXPECT_NEAR(Angle(Vec3(0, 0, 1), turned), 0.25f * 57.29578f, 1e-3f);
    EXPECT_EQ(RotateTowards(Vec3(0, 0, 2), Vec3(3, 0, 0), 10.0f, 0.0f), Vec3(2, 0, 0));

    // Opposite directions still turn by the step.
    const Vec3 opposite = RotateTowards(Vec3(0, 0, 1), Vec3(0, 0, -1), 0.5f, 0.0f);
    EXPECT_NEAR(Angle(Vec3(0, 0, 1), opposite), 0.5f * 57.29578f, 1e-3f);
    EXPECT_EQ(Scale(Vec3(1, 2, 3), Vec3(2, 0, -1)), Vec3(2, 0, -3));
}
