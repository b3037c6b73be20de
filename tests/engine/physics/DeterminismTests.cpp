// The same scripted 60 s ride, run twice in fresh worlds, must give the same
// positions bit for bit: replays and headless checks depend on it.
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/MeshShapes.h"
#include "engine/physics/Ragdoll.h"
#include "engine/geometry/PathMeshes.h"
#include "engine/geometry/Props.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace Engine::Physics {
namespace {

using Math::Vec3;

struct Ride {
    std::vector<float> Trace; ///< Positions, velocities and report counts of every step.
    float RiderTravel = 0.0f; ///< How far down the slope the rider got.
};

// Each input is computed from the step number, with no clock or random source, so two calls can
// differ only if the simulation does. The scene is created in a fixed order, then each step drives
// the rider, steps the world and appends to the trace. The doll is declared after the world, so it
// is destroyed first even if the ride is cut short by an exception.
Ride ScriptedRide()
{
    PhysicsWorld world;
    const Math::Quat tilt = Math::AngleAxis(12.0f, Vec3(1.0f, 0.0f, 0.0f));
    std::vector<Geometry::PathMeshes::StripPoint> path;
    for (int i = 0; i <= 60; ++i) {
        const float along = 5.0f * static_cast<float>(i);
        // Points lie 5 apart from 0 to 300 along Z before the tilt, swinging up to 4 sideways. The
        // kicker, trampoline and boxes use the same tilt, so they line up with the slope.
        path.push_back({tilt * Vec3(4.0f * std::sin(0.05f * along), 0.0f, along), 30.0f, 0.0f});
    }
    ColliderSettings terrain;
    terrain.Shape = TriangleMeshOf(Geometry::PathMeshes::TerrainStrip(path, 8));
    terrain.Material = PhysicsMaterial{0.1f, 0.0f};
    world.CreateCollider(terrain);
    ColliderSettings kicker;
    kicker.Shape = TriangleMeshOf(Geometry::Props::Kicker(6.0f, 4.0f, 1.2f, 8));
    kicker.LocalPose = Pose{tilt * Vec3(0.0f, 0.0f, 40.0f), tilt};
    world.CreateCollider(kicker);
    ColliderSettings trampoline;
    trampoline.Shape = ShapeDesc::Box(Vec3(3.0f, 0.2f, 3.0f));
    trampoline.LocalPose = Pose{tilt * Vec3(0.0f, 0.0f, 90.0f), tilt};
    trampoline.Material = PhysicsMaterial{0.1f, 0.7f};
    world.CreateCollider(trampoline);

    TestScene::Rider rider(world, Vec3(0.0f, 0.5f, 0.0f));
    std::vector<PhysicsBody*> boxes;
    for (int i = 0; i < 5; ++i) {
        boxes.push_back(&TestScene::AddBox(
            world, tilt * Vec3(3.0f - 1.5f * static_cast<float>(i), 2.0f, 20.0f + 7.0f * static_cast<float>(i))));
    }
    std::unique_ptr<Ragdoll> doll;

    std::vector<float> trace;
    for (int step = 0; step < 3000; ++step) {
        const float t = static_cast<float>(step) * PhysicsWorld::c_defaultStep;
        rider.Body->SetMass(step % 50 < 25 ? 2.0f : 5.0f);
        const Vec3 heading = glm::normalize(tilt * Vec3(0.4f * std::sin(0.3f * t), 0.0f, 1.0f));
        // Driving is skipped while kinematic. The switches below come later in the step, so for
        // the first cycle Move runs on step 300 and is skipped from 301 to 330.
        if (!rider.Body->IsKinematic()) {
            rider.Move(heading, 8.0f + 4.0f * std::sin(0.1f * t));
        }
        // Fires on steps 200, 600 and so on up to 2600. The mass is 2 on all of them, so the
        // impulse of 8 adds 4 to the upward speed.
        if (step % 400 == 200) {
            rider.Body->AddImpulse(Vec3(0.0f, 8.0f, 0.0f));
        }
        if (step % 600 == 300) {
            rider.Body->SetKinematic(true);
        } else if (step % 600 == 330) {
            // The jump is made while the body is still kinematic, and only then is it handed back
            // to the simulation.
            rider.Body->SetPosition(rider.Body->Position() + Vec3(0.0f, 1.0f, 2.0f));
            rider.Body->SetKinematic(false);
        }
        if (step == 1000) {
            doll = std::make_unique<Ragdoll>(world, RagdollTemplate::Rider(),
                                             Pose{rider.Body->Position() + Vec3(0, 1, 1), Math::Quat(1, 0, 0, 0)});
            doll->AddImpulse(heading * 2.0f);
        }
        if (step == 2200) {
            doll.reset();
        }
        rider.Body->SetLinearDrag(step % 100 < 50 ? 0.0f : 0.5f);
        world.Step();
        // Each step adds 18 floats here and one report count, plus 3 for the doll on steps 1000 to
        // 2199. That makes 60600 floats for a full ride.
        for (const PhysicsBody* body : {rider.Body, boxes[0], boxes[4]}) {
            const Vec3 p = body->Position();
            const Vec3 v = body->Velocity();
            trace.insert(trace.end(), {p.x, p.y, p.z, v.x, v.y, v.z});
        }
        if (doll) {
            const Vec3 p = doll->Root().Position();
            trace.insert(trace.end(), {p.x, p.y, p.z});
        }
        trace.push_back(static_cast<float>(world.Events().size()));
    }
    return Ride{std::move(trace), rider.Body->Position().z};
}

TEST(Determinism, SixtySecondScriptedRideIsBitIdenticalTwice)
{
    const Ride first = ScriptedRide();
    const Ride second = ScriptedRide();
    ASSERT_EQ(first.Trace.size(), second.Trace.size());
    // Comparing bytes is stricter than comparing floats, since 0.0 and -0.0 would differ. The size
    // check above must stop the test first, or this could read past the shorter trace.
    EXPECT_EQ(std::memcmp(first.Trace.data(), second.Trace.data(), first.Trace.size() * sizeof(float)), 0);
    // A trace of a rider standing still would prove nothing.
    EXPECT_GT(first.RiderTravel, 100.0f);
}

} // namespace
} // namespace Engine::Physics
