/*
 * Checks ray casts and sphere sweeps against small hand-placed scenes where the right collider and
 * distance can be worked out by hand. A table covers layer and trigger filtering, running both
 * query kinds over the same three walls. Separate tests cover reported geometry, queries that
 * start inside a collider, two-sided meshes, ignoring one's own body and argument checks. Except
 * where a body is involved, the world is queried straight after its colliders are created, without
 * a step.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace Engine::Physics {
namespace {

using Math::Vec3;

// Query directions must have unit length; the last test shows that a direction of length 2 throws.
constexpr Vec3 c_forward{0.0f, 0.0f, 1.0f};
constexpr Vec3 c_down{0.0f, -1.0f, 0.0f};

// Created without a body, so it stays put. It is 1 thick along Z, so its faces lie at z - 0.5 and
// z + 0.5.
PhysicsCollider& AddWall(PhysicsWorld& world, float z, int layer, bool trigger = false)
{
    ColliderSettings wall;
    wall.Shape = ShapeDesc::Box(Vec3(2.0f, 2.0f, 0.5f));
    wall.LocalPose.Position = Vec3(0.0f, 0.0f, z);
    wall.Layer = layer;
    wall.IsTrigger = trigger;
    return world.CreateCollider(wall);
}

/// Which collider a ray and a sphere sweep along +Z from the origin report.
struct QueryCase {
    const char* Name;
    LayerMask Layers;
    bool HitTriggers;
    int ExpectedWall; ///< Index into the walls at z = 3 (layer 8), 6 (layer 9, trigger), 9 (layer 9); -1: none.
};

class QueryFilterTable : public ::testing::TestWithParam<QueryCase> {};

TEST_P(QueryFilterTable, RayAndSweepAgreeOnTheNearestAcceptedCollider)
{
    PhysicsWorld world;
    // The order matters, because ExpectedWall indexes this list. The trigger stands between the
    // two solid walls, so accepting or skipping it changes which wall on layer 9 is nearest.
    std::vector<PhysicsCollider*> walls{&AddWall(world, 3.0f, 8), &AddWall(world, 6.0f, 9, true),
                                        &AddWall(world, 9.0f, 9)};
    const QueryCase& c = GetParam();
    QueryFilter filter;
    filter.Layers = c.Layers;
    filter.HitTriggers = c.HitTriggers;
    const auto ray = world.RayCast(Vec3(0.0f), c_forward, 20.0f, filter);
    const auto sweep = world.SphereCast(Vec3(0.0f), 0.5f, c_forward, 20.0f, filter);
    // The early return keeps -1 from being turned into an index below.
    if (c.ExpectedWall < 0) {
        EXPECT_FALSE(ray.has_value());
        EXPECT_FALSE(sweep.has_value());
        return;
    }
    ASSERT_TRUE(ray.has_value());
    ASSERT_TRUE(sweep.has_value());
    const PhysicsCollider* expected = walls[static_cast<std::size_t>(c.ExpectedWall)];
    EXPECT_EQ(ray->Collider, expected);
    EXPECT_EQ(sweep->Collider, expected);
    // For the wall at z = 3 the near face is at 2.5, so the ray travels 2.5. The sphere's centre
    // travels only 2.0, since its radius of 0.5 touches first, yet its reported point lies on the
    // face. Sweep distances and points get a looser tolerance than those of the ray.
    const float face = expected->LocalPose().Position.z - 0.5f;
    EXPECT_NEAR(ray->Distance, face, 1e-3f);
    EXPECT_NEAR(sweep->Distance, face - 0.5f, 1e-2f);
    EXPECT_NEAR(ray->Point.z, face, 1e-3f);
    EXPECT_NEAR(sweep->Point.z, face, 1e-2f);
    EXPECT_NEAR(ray->Normal.z, -1.0f, 1e-3f);
    EXPECT_NEAR(sweep->Normal.z, -1.0f, 1e-3f);
}

// With layer 9 alone, the trigger flag decides between wall 2 at z = 9 and wall 1 at z = 6. An
// empty mask accepts nothing, even with triggers on.
INSTANTIATE_TEST_SUITE_P(Queries, QueryFilterTable,
                         ::testing::Values(QueryCase{"AllLayers", c_allLayers, false, 0},
                                           QueryCase{"SecondLayerSkipsTrigger", LayerBit(9), false, 2},
                                           QueryCase{"SecondLayerWithTriggers", LayerBit(9), true, 1},
                                           QueryCase{"UnusedLayer", LayerBit(3), true, -1},
                                           QueryCase{"NoLayers", 0u, true, -1}),
                         [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.Name); });

TEST(Queries, ReportPointNormalAndDistanceOnTheGround)
{
    PhysicsWorld world;
    PhysicsCollider& floor = TestScene::AddFloor(world);
    const auto ray = world.RayCast(Vec3(1.0f, 2.0f, 1.0f), c_down, 80.0f);
    ASSERT_TRUE(ray.has_value());
    EXPECT_EQ(ray->Collider, &floor);
    EXPECT_NEAR(ray->Distance, 2.0f, 1e-4f);
    EXPECT_NEAR(ray->Point.y, 0.0f, 1e-4f);
    EXPECT_NEAR(ray->Normal.y, 1.0f, 1e-5f);
    // From y = 2 a reach of 1.5 ends at y = 0.5, short of the floor.
    EXPECT_FALSE(world.RayCast(Vec3(1.0f, 2.0f, 1.0f), c_down, 1.5f).has_value()) << "out of reach";
}

TEST(Queries, CollidersAQueryStartsInAreSkippedWhole)
{
    PhysicsWorld world;
    // Spans z from -0.5 to 0.5, so the ray starts at its centre. Its exit face must not be
    // reported either.
    PhysicsCollider& near = AddWall(world, 0.0f, 0);
    PhysicsCollider& far = AddWall(world, 5.0f, 0);
    const auto ray = world.RayCast(Vec3(0.0f), c_forward, 20.0f);
    ASSERT_TRUE(ray.has_value());
    EXPECT_EQ(ray->Collider, &far);
    // The sphere starts overlapping the near wall's far face.
    const auto sweep = world.SphereCast(Vec3(0.0f, 0.0f, 0.7f), 0.5f, c_forward, 20.0f);
    ASSERT_TRUE(sweep.has_value());
    EXPECT_EQ(sweep->Collider, &far);
    EXPECT_NE(sweep->Collider, &near);
    // The far wall's near face is at 4.5; taking off the start at 0.7 and the radius of 0.5 leaves
    // 3.3.
    EXPECT_NEAR(sweep->Distance, 4.5f - 0.7f - 0.5f, 1e-2f);
}

TEST(Queries, TriangleMeshIsHitFromBothSides)
{
    PhysicsWorld world;
    auto mesh = std::make_shared<MeshGeometry>();
    mesh->Positions = {Vec3(-5, 0, -5), Vec3(-5, 0, 5), Vec3(5, 0, 5), Vec3(5, 0, -5)};
    // Both triangles wind so that their normals point to +Y, so the pass with side -1 meets their
    // back faces. The rays cross at the origin, on the diagonal the triangles share, so a hit on
    // the seam is covered too.
    mesh->Indices = {0, 1, 2, 0, 2, 3};
    ColliderSettings ground;
    ground.Shape = ShapeDesc::TriangleMesh(mesh);
    PhysicsCollider& collider = world.CreateCollider(ground);
    for (const float side : {1.0f, -1.0f}) {
        const auto hit = world.RayCast(Vec3(0.0f, 3.0f * side, 0.0f), Vec3(0.0f, -side, 0.0f), 10.0f);
        ASSERT_TRUE(hit.has_value()) << "side " << side;
        EXPECT_EQ(hit->Collider, &collider);
        EXPECT_NEAR(hit->Distance, 3.0f, 1e-4f);
        const auto sweep = world.SphereCast(Vec3(0.0f, 3.0f * side, 0.0f), 0.5f, Vec3(0.0f, -side, 0.0f), 10.0f);
        ASSERT_TRUE(sweep.has_value()) << "side " << side;
        EXPECT_NEAR(sweep->Distance, 2.5f, 1e-2f);
    }
}

TEST(Queries, OwnBodyIsIgnoredWhenAskedAndItsPartIsNamedOtherwise)
{
    PhysicsWorld world;
    // Without gravity the body stays at the origin through the step, so the local positions below
    // are also world positions.
    world.SetGravity(Vec3(0.0f));
    PhysicsCollider& wall = AddWall(world, 8.0f, 0);
    PhysicsBody& rider = world.CreateBody(BodySettings{});
    ColliderSettings part;
    part.Shape = ShapeDesc::Box(Vec3(0.3f));
    part.LocalPose.Position = Vec3(0.0f, 0.0f, -1.0f);
    world.CreateCollider(part, &rider);
    // The settings are reused for a second part. The first lies behind the origin, so the forward
    // ray must name the nose and not simply the body's first collider.
    part.LocalPose.Position = Vec3(0.0f, 0.0f, 2.0f);
    PhysicsCollider& nose = world.CreateCollider(part, &rider);
    ColliderSettings sensor;
    sensor.Shape = ShapeDesc::Sphere(0.4f);
    sensor.IsTrigger = true;
    sensor.LocalPose.Position = Vec3(0.0f, 0.0f, 4.0f);
    PhysicsCollider& trigger = world.CreateCollider(sensor, &rider);
    world.Step();

    const auto plain = world.RayCast(Vec3(0.0f), c_forward, 20.0f);
    ASSERT_TRUE(plain.has_value());
    EXPECT_EQ(plain->Collider, &nose);
    QueryFilter withTriggers;
    withTriggers.HitTriggers = true;
    // Starting at z = 3 with radius 0.2, the sphere is already past the nose, which ends at 2.3,
    // and still clear of the sensor, which begins at 3.6.
    const auto trig = world.SphereCast(Vec3(0.0f, 0.0f, 3.0f), 0.2f, c_forward, 20.0f, withTriggers);
    ASSERT_TRUE(trig.has_value());
    EXPECT_EQ(trig->Collider, &trigger);

    QueryFilter ignoreOwn;
    ignoreOwn.IgnoreBody = &rider;
    // Triggers are accepted here so that the body's sensor would be hit if ignoring the body
    // covered only its solid parts.
    ignoreOwn.HitTriggers = true;
    for (const auto& hit : {world.RayCast(Vec3(0.0f), c_forward, 20.0f, ignoreOwn),
                            world.SphereCast(Vec3(0.0f), 0.5f, c_forward, 20.0f, ignoreOwn)}) {
        ASSERT_TRUE(hit.has_value());
        EXPECT_EQ(hit->Collider, &wall);
    }
}

TEST(Queries, BadArgumentsAreRejected)
{
    PhysicsWorld world;
    EXPECT_THROW(world.RayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 2.0f), 1.0f), std::invalid_argument);
    EXPECT_THROW(world.RayCast(Vec3(0.0f), c_forward, -1.0f), std::invalid_argument);
    EXPECT_THROW(world.SphereCast(Vec3(0.0f), 0.0f, c_forward, 1.0f), std::invalid_argument);
    // A zero distance is valid, unlike a negative one: the query finds nothing and does not throw.
    EXPECT_FALSE(world.RayCast(Vec3(0.0f), c_forward, 0.0f).has_value());
}

} // namespace
} // namespace Engine::Physics
