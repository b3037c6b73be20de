/*
 * Checks collision shapes by their effect in a world: the height at which they settle, what a ray
 * hits, and the lines drawn for them. The resting test runs once per entry of a table, each time
 * in a fresh world. Shape boxes take half extents, while the render box that feeds the hull takes
 * full sizes.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/MeshShapes.h"
#include "engine/geometry/Primitives.h"

#include <gtest/gtest.h>

namespace Engine::Physics {
namespace {

using Math::Vec3;

struct RestCase {
    const char* Name;
    ShapeDesc Shape;
    float RestHeight; ///< Where the body's origin settles above a floor at y = 0.
};

class ShapesAtRest : public ::testing::TestWithParam<RestCase> {};

// Drops the shape from 0.3 above its expected height and gives it 100 steps to settle. Rotation is
// frozen, since an upright capsule or the one-sided compound could tip over and rest at another
// height.
TEST_P(ShapesAtRest, SettleOnTheFloorAtTheirOwnSize)
{
    PhysicsWorld world;
    TestScene::AddFloor(world);
    BodySettings settings;
    settings.StartPose.Position = Vec3(0.0f, GetParam().RestHeight + 0.3f, 0.0f);
    settings.Freezes = FreezeRotation;
    PhysicsBody& body = world.CreateBody(settings);
    ColliderSettings collider;
    collider.Shape = GetParam().Shape;
    world.CreateCollider(collider, &body);
    TestScene::Run(world, 100);
    EXPECT_NEAR(body.Position().y, GetParam().RestHeight, 0.02f);
}

std::vector<RestCase> RestCases()
{
    ShapeDesc::Child low{Pose{Vec3(-1.0f, 0.0f, 0.0f), Math::Quat(1, 0, 0, 0)}, ShapeDesc::Box(Vec3(0.5f))};
    ShapeDesc::Child high{Pose{Vec3(1.0f, 0.5f, 0.0f), Math::Quat(1, 0, 0, 0)}, ShapeDesc::Sphere(0.5f)};
    // Heights follow from the lowest point below the origin. The capsule's 1.6 is its whole
    // length, so upright it rests at 0.8, and lying along Z at its radius, 0.3. In the compound
    // the box reaches down to -0.5 and the raised sphere only to 0, so the box decides.
    return {
        {"Box", ShapeDesc::Box(Vec3(0.5f, 0.25f, 0.5f)), 0.25f},
        {"Sphere", ShapeDesc::Sphere(0.4f), 0.4f},
        {"CapsuleUpright", ShapeDesc::Capsule(0.3f, 1.6f, 1), 0.8f},
        {"CapsuleLying", ShapeDesc::Capsule(0.3f, 1.6f, 2), 0.3f},
        {"HullOfARenderBox", ConvexHullOf(Geometry::Primitives::Box(Vec3(1.0f, 0.6f, 1.0f))), 0.31f},
        {"Compound", ShapeDesc::Compound({low, high}), 0.5f},
    };
}

// GoogleTest builds the test name from this string, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(Shapes, ShapesAtRest, ::testing::ValuesIn(RestCases()),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.Name); });

TEST(Shapes, EveryPartOfAStaticCompoundNamesTheSameCollider)
{
    PhysicsWorld world;
    ShapeDesc::Child left{Pose{Vec3(-2.0f, 0.0f, 0.0f), Math::Quat(1, 0, 0, 0)}, ShapeDesc::Box(Vec3(0.5f))};
    ShapeDesc::Child right{Pose{Vec3(2.0f, 0.0f, 0.0f), Math::Quat(1, 0, 0, 0)}, ShapeDesc::Sphere(0.5f)};
    ColliderSettings settings;
    settings.Shape = ShapeDesc::Compound({left, right});
    settings.LocalPose.Position = Vec3(0.0f, 0.0f, 5.0f);
    PhysicsCollider& compound = world.CreateCollider(settings);
    for (const float x : {-2.0f, 2.0f}) {
        const auto hit = world.RayCast(Vec3(x, 0.0f, 0.0f), Vec3(0.0f, 0.0f, 1.0f), 10.0f);
        ASSERT_TRUE(hit.has_value()) << x;
        EXPECT_EQ(hit->Collider, &compound);
        // Both parts sit at z = 5 and reach 0.5 towards the ray, so it travels 4.5. No step is run
        // first: a new collider must be visible to rays at once.
        EXPECT_NEAR(hit->Distance, 4.5f, 1e-3f);
    }
    EXPECT_FALSE(world.RayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 10.0f).has_value()) << "nothing between the parts";
}

TEST(Shapes, DebugDrawingOutlinesCollidersInTheirColours)
{
    PhysicsWorld world;
    TestScene::AddFloor(world);
    ColliderSettings coin;
    coin.Shape = ShapeDesc::Sphere(0.5f);
    coin.IsTrigger = true;
    coin.LocalPose.Position = Vec3(0.0f, 3.0f, 0.0f);
    world.CreateCollider(coin);
    TestScene::AddBox(world, Vec3(0.0f, 0.5f, 0.0f));
    world.Step();
    std::vector<DebugLine> lines;
    world.DrawDebug(lines);
    ASSERT_GT(lines.size(), 20u);
    // Compares colours exactly, so they have to be drawn unblended.
    const auto has = [&](const Vec3& colour) {
        return std::any_of(lines.begin(), lines.end(), [&](const DebugLine& l) { return l.Colour == colour; });
    };
    EXPECT_TRUE(has(Vec3(0.6f, 0.6f, 0.6f))) << "static";
    EXPECT_TRUE(has(Vec3(0.2f, 1.0f, 0.3f))) << "trigger";
    EXPECT_TRUE(has(Vec3(1.0f, 0.85f, 0.3f))) << "body";
}

} // namespace
} // namespace Engine::Physics
