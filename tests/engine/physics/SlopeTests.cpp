/*
 * Slides a box or a capsule down a 15 degree slope and compares its speed after two seconds with
 * the friction formula. The slope is either a tilted box or a terrain mesh, both lying in the same
 * plane through the origin, so one expected value fits both. Each run builds its own world, and
 * nothing carries over between cases.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/MeshShapes.h"
#include "engine/geometry/PathMeshes.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Physics {
namespace {

using Math::Vec3;

constexpr float c_slopeDegrees = 15.0f;
constexpr float c_gravity = 9.81f;
constexpr float c_radiansPerDegree = 3.14159265f / 180.0f;

/// The speed down a slope after `seconds` for a friction coefficient (sliding, not sticking).
float ExpectedSpeed(float friction, float seconds)
{
    // Gravity along the slope minus friction from the part pressing into it. Over two seconds
    // friction 0 gives about 5.08 m/s and 0.1 about 3.18.
    const float a = c_gravity * (std::sin(c_slopeDegrees * c_radiansPerDegree) -
                                 friction * std::cos(c_slopeDegrees * c_radiansPerDegree));
    // Above tan(15 degrees), about 0.27, friction outweighs the pull and the result would be
    // negative; a body starting at rest then stays put. The 0.5 case relies on this.
    return std::max(a, 0.0f) * seconds;
}

enum class Ground { TiltedBox, TerrainMesh };

struct SlopeCase {
    const char* Name;
    Ground Surface;
    bool Capsule;
    float Friction;
};

/// Builds the slope (downhill is +Z), drops the body on it at rest and lets it slide for two seconds.
float SpeedAfterTwoSeconds(const SlopeCase& c)
{
    PhysicsWorld world;
    // Slope and body share this material, and the expected speed uses the same coefficient for the
    // pair, so combining two equal values must give that value back.
    const PhysicsMaterial snow{c.Friction, 0.0f};
    const Math::Quat tilt = Math::AngleAxis(c_slopeDegrees, Vec3(1.0f, 0.0f, 0.0f));
    if (c.Surface == Ground::TiltedBox) {
        ColliderSettings slope;
        slope.Shape = ShapeDesc::Box(Vec3(10.0f, 0.5f, 60.0f));
        // Lowers the box by its half thickness along its own tilted normal, which puts the top
        // face through the origin.
        slope.LocalPose = Pose{tilt * Vec3(0.0f, -0.5f, 0.0f), tilt};
        slope.Material = snow;
        world.CreateCollider(slope);
    } else {
        std::vector<Geometry::PathMeshes::StripPoint> path;
        // Points run from -20 m to 60 m along the slope. Even without friction the body covers
        // only about 5 m, so it stays clear of the ends.
        for (int i = -10; i <= 30; ++i) {
            const float along = 2.0f * static_cast<float>(i);
            path.push_back({tilt * Vec3(0.0f, 0.0f, along), 20.0f, 0.0f});
        }
        ColliderSettings terrain;
        terrain.Shape = TriangleMeshOf(Geometry::PathMeshes::TerrainStrip(path, 4));
        terrain.Material = snow;
        world.CreateCollider(terrain);
    }
    BodySettings settings;
    // Both shapes reach 0.4 below their centre, so the body starts 0.05 above the surface and
    // already parallel to it.
    settings.StartPose = Pose{tilt * Vec3(0.0f, 0.45f, 0.0f), tilt};
    settings.Freezes = FreezeRotationX | FreezeRotationY; // as a grounded rider: only roll stays free
    PhysicsBody& body = world.CreateBody(settings);
    ColliderSettings shape;
    shape.Shape = c.Capsule ? ShapeDesc::Capsule(0.4f, 2.0f, 2) : ShapeDesc::Box(Vec3(0.4f, 0.4f, 1.0f));
    shape.Material = snow;
    world.CreateCollider(shape, &body);
    TestScene::Run(world, 100);
    return glm::length(body.Velocity());
}

class SlopeFriction : public ::testing::TestWithParam<SlopeCase> {};

TEST_P(SlopeFriction, SlidesAtTheFrictionLimitedAcceleration)
{
    const SlopeCase& c = GetParam();
    const float speed = SpeedAfterTwoSeconds(c);
    // The tolerance is far smaller than the gap of about 1.9 m/s between friction 0 and 0.1, so
    // ignored friction fails.
    EXPECT_NEAR(speed, ExpectedSpeed(c.Friction, 2.0f), 0.35f);
}

INSTANTIATE_TEST_SUITE_P(Slopes, SlopeFriction,
                         ::testing::Values(SlopeCase{"BoxOnIce", Ground::TiltedBox, false, 0.0f},
                                           SlopeCase{"BoxOnSnow", Ground::TiltedBox, false, 0.1f},
                                           SlopeCase{"BoxHeld", Ground::TiltedBox, false, 0.5f},
                                           SlopeCase{"CapsuleOnIce", Ground::TiltedBox, true, 0.0f},
                                           SlopeCase{"CapsuleOnSnow", Ground::TiltedBox, true, 0.1f},
                                           SlopeCase{"BoxOnTerrainIce", Ground::TerrainMesh, false, 0.0f},
                                           SlopeCase{"BoxOnTerrainSnow", Ground::TerrainMesh, false, 0.1f},
                                           SlopeCase{"CapsuleOnTerrainSnow", Ground::TerrainMesh, true, 0.1f}),
                         [](const ::testing::TestParamInfo<SlopeCase>& info) { return std::string(info.param.Name); });

TEST(Slopes, FrictionSlowsEveryShapeOnEverySurface)
{
    for (const Ground surface : {Ground::TiltedBox, Ground::TerrainMesh}) {
        for (const bool capsule : {false, true}) {
            const float ice = SpeedAfterTwoSeconds({"", surface, capsule, 0.0f});
            const float snow = SpeedAfterTwoSeconds({"", surface, capsule, 0.15f});
            // The formula puts these about 2.8 m/s apart, so a margin of 1 leaves room for solver
            // differences.
            EXPECT_LT(snow, ice - 1.0f) << "surface " << static_cast<int>(surface) << " capsule " << capsule;
        }
    }
}

} // namespace
} // namespace Engine::Physics
