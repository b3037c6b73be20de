/*
 * Pins down which trigger and contact events the world reports, and in which step. An event log
 * steps the world and gathers the events: its counts add up over the whole test, while its last
 * list covers only recent stepping. A pair that overlaps gives one enter, then a stay for each
 * further step, and leaving is silent. At least one side must belong to a body.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace Engine::Physics {
namespace {

using TestScene::AddFloor;
using TestScene::EventLog;
using Type = ContactEventType;

/// A static trigger volume, a body with a solid box and a larger trigger sphere.
struct TriggerScene {
    // The world owns everything the pointers below refer to, so they are valid only as long as
    // this scene.
    PhysicsWorld world;
    PhysicsCollider* volume = nullptr;
    PhysicsBody* body = nullptr;
    PhysicsCollider* solid = nullptr;
    PhysicsCollider* sensor = nullptr;

    TriggerScene()
    {
        // Without gravity the body stays exactly where a test puts it.
        world.SetGravity(Math::Vec3(0.0f));
        ColliderSettings volumeSettings;
        volumeSettings.Shape = ShapeDesc::Box(Math::Vec3(2.0f));
        // With half extents of 2 the volume covers z from 8 to 12, well away from the body's start
        // at the origin.
        volumeSettings.LocalPose.Position = Math::Vec3(0.0f, 0.0f, 10.0f);
        volumeSettings.IsTrigger = true;
        volume = &world.CreateCollider(volumeSettings);

        body = &world.CreateBody(BodySettings{});
        ColliderSettings solidSettings;
        solidSettings.Shape = ShapeDesc::Box(Math::Vec3(0.3f));
        solid = &world.CreateCollider(solidSettings, body);
        ColliderSettings sensorSettings;
        // The sphere encloses the box, whose corners lie about 0.52 from the centre. The two
        // overlap all the time, yet must not report each other because they share a body.
        sensorSettings.Shape = ShapeDesc::Sphere(0.6f);
        sensorSettings.IsTrigger = true;
        sensor = &world.CreateCollider(sensorSettings, body);
    }
};

TEST(TriggerReports, SolidAndTriggerColliderEnteringInOneStepGiveOneEnterEachThenStays)
{
    TriggerScene scene;
    EventLog log;
    log.Run(scene.world, 2);
    EXPECT_TRUE(log.Last.empty());

    // Moving straight to the middle makes both colliders enter in the same step.
    scene.body->SetPosition(Math::Vec3(0.0f, 0.0f, 10.0f));
    log.Step(scene.world);
    ASSERT_EQ(log.Last.size(), 2u);
    EXPECT_EQ(log.Last[0].Type, Type::TriggerEnter);
    EXPECT_EQ(log.Last[1].Type, Type::TriggerEnter);
    EXPECT_EQ(log.Count(*scene.volume, *scene.solid, Type::TriggerEnter), 1);
    EXPECT_EQ(log.Count(*scene.volume, *scene.sensor, Type::TriggerEnter), 1);

    log.Run(scene.world, 5);
    EXPECT_EQ(log.Count(*scene.volume, *scene.solid, Type::TriggerEnter), 1);
    EXPECT_EQ(log.Count(*scene.volume, *scene.sensor, Type::TriggerEnter), 1);
    EXPECT_EQ(log.Count(*scene.volume, *scene.solid, Type::TriggerStay), 5);
    EXPECT_EQ(log.Count(*scene.volume, *scene.sensor, Type::TriggerStay), 5);

    // Leaving reports nothing; coming back enters again.
    scene.body->SetPosition(Math::Vec3(0.0f));
    log.Run(scene.world, 2);
    EXPECT_TRUE(log.Last.empty());
    scene.body->SetPosition(Math::Vec3(0.0f, 0.0f, 10.0f));
    log.Step(scene.world);
    // The count includes the first entry, so 2 means the pair was forgotten on leaving and entered
    // afresh.
    EXPECT_EQ(log.Count(*scene.volume, *scene.solid, Type::TriggerEnter), 2);
}

TEST(TriggerReports, BodyTriggerOnStaticGroundStaysEvenWhenKinematic)
{
    PhysicsWorld world;
    PhysicsCollider& ground = AddFloor(world);
    BodySettings settings;
    // The sphere reaches down to y = -0.3 and so overlaps the ground. A kinematic body does not
    // fall, so the overlap lasts: four steps give one enter and three stays.
    settings.StartPose.Position = Math::Vec3(0.0f, 0.2f, 0.0f);
    settings.IsKinematic = true;
    PhysicsBody& body = world.CreateBody(settings);
    ColliderSettings sensor;
    sensor.Shape = ShapeDesc::Sphere(0.5f);
    sensor.IsTrigger = true;
    PhysicsCollider& trigger = world.CreateCollider(sensor, &body);
    EventLog log;
    log.Run(world, 4);
    EXPECT_EQ(log.Count(ground, trigger, Type::TriggerEnter), 1);
    EXPECT_EQ(log.Count(ground, trigger, Type::TriggerStay), 3);
}

TEST(TriggerReports, TwoStaticCollidersNeverReport)
{
    PhysicsWorld world;
    AddFloor(world);
    ColliderSettings coin;
    coin.Shape = ShapeDesc::Sphere(0.5f);
    coin.IsTrigger = true;
    // The coin sits at the origin and overlaps the floor, so silence here comes from neither
    // having a body.
    world.CreateCollider(coin);
    EventLog log;
    log.Run(world, 3);
    EXPECT_TRUE(log.Last.empty());
}

TEST(TriggerReports, SwitchingAColliderToTriggerEndsTheContactAndEntersTheTrigger)
{
    PhysicsWorld world;
    PhysicsCollider& rail = AddFloor(world, 5.0f);
    PhysicsBody& box = TestScene::AddBox(world, Math::Vec3(0.0f, 0.5f, 0.0f));
    const PhysicsCollider& collider = *box.Colliders()[0];
    EventLog log;
    log.Run(world, 5);
    ASSERT_EQ(log.Count(rail, collider, Type::ContactBegin), 1);

    rail.SetTrigger(true);
    log.Step(world);
    // The old contact has to be closed before the trigger opens, both within one step.
    ASSERT_EQ(log.Last.size(), 2u);
    EXPECT_EQ(log.Last[0].Type, Type::ContactEnd);
    EXPECT_EQ(log.Last[1].Type, Type::TriggerEnter);
    // Twenty steps are about 0.4 s of falling, or 0.8 m, enough to take the centre from 0.5 to
    // below the floor.
    log.Run(world, 20);
    EXPECT_LT(box.Position().y, 0.0f) << "a trigger does not hold the box up";

    rail.SetTrigger(false);
    EXPECT_FALSE(rail.IsTrigger());
}

} // namespace
} // namespace Engine::Physics
