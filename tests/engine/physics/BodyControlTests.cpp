/*
 * Checks how a single body answers its setters, and when. Most tests share a fixture with one box
 * in a weightless world; they call setters, step the world by 0.02 s and compare velocity or pose
 * with values worked out by hand. Velocity and pose read back at once, whereas velocity changes,
 * impulses and freezes wait for the next step, so the order of setters and steps matters. The last
 * tests build their own worlds to compare the collision modes and to see bad settings rejected.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine::Physics {
namespace {

using Math::Vec3;

/// A floating box in a world without gravity.
struct FloatingBox : ::testing::Test {
    PhysicsWorld world;
    // Set by the constructor and not deleted here; it refers to the box made inside the world
    // above.
    PhysicsBody* body = nullptr;

    // Gravity and angular drag are switched off so that they do not disturb the numbers a test
    // expects; tests that need either one turn it on themselves.
    FloatingBox()
    {
        world.SetGravity(Vec3(0.0f));
        body = &TestScene::AddBox(world, Vec3(0.0f), Vec3(0.5f), 2.0f);
        body->SetAngularDrag(0.0f);
    }
};

TEST_F(FloatingBox, DragDividesVelocityByOnePlusDragTimesStepEachStep)
{
    body->SetVelocity(Vec3(10.0f, 0.0f, 0.0f));
    body->SetAngularVelocity(Vec3(0.0f, 4.0f, 0.0f));
    body->SetLinearDrag(2.0f);
    body->SetAngularDrag(50.0f);
    world.Step();
    EXPECT_FLOAT_EQ(body->Velocity().x, 10.0f / (1.0f + 2.0f * 0.02f));
    // 50 * 0.02 is 1, so the spin is halved from 4 to 2. Multiplying by 1 - drag * step would stop
    // it dead instead.
    EXPECT_FLOAT_EQ(body->AngularVelocity().y, 4.0f / (1.0f + 50.0f * 0.02f));

    body->SetLinearDrag(0.0f);
    const Vec3 before = body->Velocity();
    TestScene::Run(world, 10);
    // Exact equality holds because zero drag divides by exactly 1.
    EXPECT_EQ(body->Velocity(), before) << "no drag, no loss (ice)";
    EXPECT_THROW(body->SetLinearDrag(-1.0f), std::invalid_argument);
}

TEST_F(FloatingBox, VelocityChangesIgnoreMassImpulsesUseTheMassOfTheStep)
{
    // The two changes add up to 3 m/s although the box weighs 2; dividing by the mass would give
    // 1.5.
    body->AddVelocityChange(Vec3(1.0f, 0.0f, 0.0f));
    body->AddVelocityChange(Vec3(2.0f, 0.0f, 0.0f));
    EXPECT_EQ(body->Velocity(), Vec3(0.0f)) << "applied at the next step";
    world.Step();
    EXPECT_FLOAT_EQ(body->Velocity().x, 3.0f);

    body->SetVelocity(Vec3(0.0f));
    body->AddImpulse(Vec3(0.0f, 0.0f, 10.0f));
    // The mass is 2 when the impulse is given but 5 when the step applies it, so the result is 10
    // / 5 = 2 and not 10 / 2 = 5.
    body->SetMass(5.0f);
    world.Step();
    EXPECT_FLOAT_EQ(body->Velocity().z, 2.0f);
    world.Step();
    EXPECT_FLOAT_EQ(body->Velocity().z, 2.0f) << "an impulse acts once";
}

TEST_F(FloatingBox, KinematicBodyIgnoresVelocityAndForcesButFollowsTeleports)
{
    // Gravity is on so that the body's standing still shows it ignores that too, and so that it
    // can fall once it is dynamic again.
    world.SetGravity(Vec3(0.0f, -9.81f, 0.0f));
    body->SetKinematic(true);
    body->SetVelocity(Vec3(5.0f, 0.0f, 0.0f));
    body->AddVelocityChange(Vec3(5.0f, 0.0f, 0.0f));
    body->AddImpulse(Vec3(5.0f, 0.0f, 0.0f));
    TestScene::Run(world, 10);
    EXPECT_EQ(body->Position(), Vec3(0.0f));

    body->SetPosition(Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_EQ(body->Position(), Vec3(1.0f, 2.0f, 3.0f));
    world.Step();
    EXPECT_EQ(body->Position(), Vec3(1.0f, 2.0f, 3.0f));
    // The teleport raised it from y = 0 to y = 2, and 2 m / 0.02 s is 100 m/s.
    EXPECT_NEAR(body->Velocity().y, 100.0f, 1e-2f) << "its velocity is that of the last move (2 m in one step)";

    // The 100 m/s left by the teleport must not carry over, or the body would shoot upwards
    // instead of falling.
    body->SetKinematic(false);
    EXPECT_EQ(body->Velocity(), Vec3(0.0f)) << "leaving kinematic mode starts at rest";
    world.Step();
    EXPECT_LT(body->Position().y, 2.0f) << "falls again";
    // Toggling often keeps working.
    for (int i = 0; i < 20; ++i) {
        // The last pass has i = 19, which is odd, so the loop ends with a dynamic body.
        body->SetKinematic(i % 2 == 0);
        world.Step();
    }
    EXPECT_FALSE(body->IsKinematic());
    const float y = body->Position().y;
    world.Step();
    EXPECT_LT(body->Position().y, y);
}

TEST_F(FloatingBox, PositionFreezesAreWorldAxesAndActFromTheNextStep)
{
    world.SetGravity(Vec3(0.0f, -9.81f, 0.0f));
    body->SetVelocity(Vec3(1.0f, 1.0f, 1.0f));
    body->SetFreezes(FreezePositionX | FreezePositionZ);
    EXPECT_EQ(body->Velocity(), Vec3(1.0f)) << "nothing changes before the step";
    // This change is queued along the frozen axes to show that the freeze also beats changes still
    // waiting for the step.
    body->AddVelocityChange(Vec3(3.0f, 0.0f, 3.0f));
    TestScene::Run(world, 10);
    // Compared exactly: even the first step after the freeze must not move the body along X or Z.
    EXPECT_EQ(body->Position().x, 0.0f);
    EXPECT_EQ(body->Position().z, 0.0f);
    EXPECT_EQ(body->Velocity().x, 0.0f);
    // Ten steps of gravity take about 1.96 m/s off the starting 1 m/s.
    EXPECT_LT(body->Velocity().y, 0.0f) << "Y is free: gravity acts";

    body->SetFreezes(FreezeAll);
    const Vec3 at = body->Position();
    TestScene::Run(world, 10);
    EXPECT_EQ(body->Position(), at);
}

TEST_F(FloatingBox, RotationFreezesAreTheBodysOwnAxes)
{
    // Heading 40 degrees right: its own forward is not a world axis.
    const Math::Quat heading = Math::AngleAxis(40.0f, Vec3(0.0f, 1.0f, 0.0f));
    body->SetRotation(heading);
    body->SetFreezes(FreezeRotationX | FreezeRotationY);
    const Vec3 forward = Math::Forward(heading);
    const Vec3 up = Math::Up(heading);
    // Mixes spin about the free axis (2) with spin about a frozen one (3); the step should keep
    // the first and remove the second.
    body->SetAngularVelocity(2.0f * forward + 3.0f * up);
    world.Step();
    const Vec3 w = body->AngularVelocity();
    EXPECT_NEAR(glm::dot(w, forward), 2.0f, 1e-3f) << "roll about its own forward stays free";
    EXPECT_NEAR(glm::dot(w, up), 0.0f, 1e-4f);
    TestScene::Run(world, 20);
    const Math::Vec3 euler = Math::EulerAngles(body->Rotation());
    EXPECT_NEAR(euler.y, 40.0f, 0.05f) << "yaw kept";
    EXPECT_NEAR(euler.x, 0.0f, 0.05f) << "no pitch";
    // By now 21 steps at 2 rad/s have turned it by 0.84 rad, about 48 degrees, well over the limit
    // of 10.
    EXPECT_GT(std::abs(Math::EulerAngles(body->Rotation()).z - 0.0f), 10.0f) << "it rolled";

    body->SetFreezes(FreezeRotation);
    const Math::Quat at = body->Rotation();
    TestScene::Run(world, 5);
    EXPECT_EQ(body->Rotation(), at);
}

TEST_F(FloatingBox, CentreOfMassMovesWithoutMovingTheObjectAndIsTheTurningPoint)
{
    body->SetPosition(Vec3(1.0f, 2.0f, 3.0f));
    body->SetCenterOfMass(Vec3(0.0f, -1.0f, 0.0f));
    EXPECT_EQ(body->Position(), Vec3(1.0f, 2.0f, 3.0f));
    // The offset is added to the unrotated body's position: 2 - 1 gives y = 1.
    EXPECT_EQ(body->WorldCenterOfMass(), Vec3(1.0f, 1.0f, 3.0f));
    EXPECT_EQ(body->Colliders()[0]->WorldPose().Position, Vec3(1.0f, 2.0f, 3.0f));

    body->SetAngularVelocity(Vec3(0.0f, 0.0f, 3.14159265f)); // half a turn per second about Z
    // 50 steps make one second, thus half a turn. The origin starts 1 m above the centre of mass
    // at y = 2 and ends 1 m below it at y = 0.
    TestScene::Run(world, 50);
    EXPECT_NEAR(body->WorldCenterOfMass().y, 1.0f, 1e-3f);
    EXPECT_NEAR(body->Position().y, 0.0f, 1e-2f) << "the origin swung round the centre of mass";
}

TEST_F(FloatingBox, TeleportsAreSeenAtOnceByQueries)
{
    body->SetPose(Pose{Vec3(0.0f, 0.0f, 10.0f), Math::AngleAxis(90.0f, Vec3(0.0f, 1.0f, 0.0f))});
    // No step runs between the teleport and the ray, so the query itself has to see the new pose.
    const auto hit = world.RayCast(Vec3(0.0f), Vec3(0.0f, 0.0f, 1.0f), 20.0f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->Collider, body->Colliders()[0]);
    // The centre is at 10 and the half size is 0.5; a quarter turn leaves a face square to the
    // ray.
    EXPECT_NEAR(hit->Distance, 9.5f, 1e-3f);
    EXPECT_TRUE(Math::ApproxEqual(body->Rotation(), Math::AngleAxis(90.0f, Vec3(0.0f, 1.0f, 0.0f))));
}

TEST(BodyControl, ContinuousModeStopsAFastBodyAtAThinWall)
{
    for (const CollisionMode mode : {CollisionMode::Discrete, CollisionMode::Continuous}) {
        PhysicsWorld world;
        world.SetGravity(Vec3(0.0f));
        ColliderSettings wall;
        wall.Shape = ShapeDesc::Box(Vec3(5.0f, 5.0f, 0.05f));
        wall.LocalPose.Position = Vec3(0.0f, 0.0f, 5.0f);
        world.CreateCollider(wall);
        BodySettings settings;
        settings.Mode = mode;
        PhysicsBody& body = world.CreateBody(settings);
        ColliderSettings ball;
        ball.Shape = ShapeDesc::Sphere(0.2f);
        world.CreateCollider(ball, &body);
        // At 150 m/s the ball covers 3 m per step, so its centre goes from z = 3 to z = 6. It
        // overlaps the wall, 0.1 m thick at z = 5, at neither end, and a check of the end
        // positions alone misses it.
        body.SetVelocity(Vec3(0.0f, 0.0f, 150.0f));
        TestScene::Run(world, 5);
        if (mode == CollisionMode::Discrete) {
            EXPECT_GT(body.Position().z, 5.0f) << "tunnels";
        } else {
            EXPECT_LT(body.Position().z, 5.0f) << "stopped by the wall";
        }
    }
}

TEST(BodyControl, BadSettingsAreRejected)
{
    PhysicsWorld world;
    BodySettings settings;
    settings.Mass = 0.0f;
    EXPECT_THROW(world.CreateBody(settings), std::invalid_argument);
    PhysicsBody& body = world.CreateBody(BodySettings{});
    EXPECT_THROW(body.SetMass(-1.0f), std::invalid_argument);
    ColliderSettings mesh;
    auto geometry = std::make_shared<MeshGeometry>();
    // A valid triangle, so the moving body is the only reason for the rejection below.
    geometry->Positions = {Vec3(0), Vec3(1, 0, 0), Vec3(0, 0, 1)};
    geometry->Indices = {0, 1, 2};
    mesh.Shape = ShapeDesc::TriangleMesh(geometry);
    EXPECT_THROW(world.CreateCollider(mesh, &body), std::invalid_argument) << "meshes are static only";
    // Index 7 points past the three vertices. No body is passed this time, so the index alone must
    // cause the throw.
    geometry->Indices = {0, 1, 7};
    mesh.Shape = ShapeDesc::TriangleMesh(geometry);
    EXPECT_THROW(world.CreateCollider(mesh), std::invalid_argument);
    ColliderSettings box;
    box.Shape = ShapeDesc::Box(Vec3(0.5f));
    box.Layer = 32;
    EXPECT_THROW(world.CreateCollider(box), std::invalid_argument);
    // A rejected collider must leave nothing behind in the world, even though creation was tried
    // three times.
    EXPECT_EQ(world.ColliderCount(), 0u);
}

} // namespace
} // namespace Engine::Physics
