#include "tests/engine/physics/PhysicsTestScene.h"

#include <gtest/gtest.h>

namespace Engine::Physics {
namespace {

using TestScene::AddBox;
using TestScene::AddFloor;
using TestScene::EventLog;
using TestScene::WellFormedContacts;
using Type = ContactEventType;

TEST(ContactReports, LandSlideLeaveGivesOneBeginPersistsEveryStepAndOneEnd)
{
    PhysicsWorld world;
    PhysicsCollider& floor = AddFloor(world, 50.0f, PhysicsMaterial{0.0f, 0.0f});
    PhysicsBody& box = AddBox(world, Math::Vec3(0.0f, 1.0f, 0.0f), Math::Vec3(0.5f), 1.0f, PhysicsMaterial{0.0f, 0.0f});
    const PhysicsCollider& boxCollider = *box.Colliders()[0];
    EventLog log;

    // Land: fall 0.5 m, then rest.
    int steps = 0;
    while (log.Count(floor, boxCollider, Type::ContactBegin) == 0 && steps < 100) {
        log.Step(world);
        ++steps;
    }
    ASSERT_EQ(log.Count(floor, boxCollider, Type::ContactBegin), 1);
    EXPECT_EQ(log.Count(floor, boxCollider, Type::ContactPersist), 0);

    // Slide for a second: a persist on every step.
    box.SetVelocity(Math::Vec3(4.0f, 0.0f, 0.0f));
    log.Clear();
    log.Run(world, 50);
    EXPECT_EQ(log.Timeline(floor, boxCollider), std::string(50, 'P'));
    EXPECT_NEAR(box.Position().x, 4.0f, 0.01f);

    // Leave upwards and fly: the touch goes on (persists, no gap) until exactly
    // one end, then nothing until it lands again. How many steps the launch
    // still touches is Bullet's business (today one: contacts are found
    // before bodies move), so only the shape is asserted.
    box.AddVelocityChange(Math::Vec3(0.0f, 5.0f, 0.0f));
    log.Clear();
    log.Run(world, 22);
    const std::string flight = log.Timeline(floor, boxCollider);
    EXPECT_TRUE(WellFormedContacts(flight, true)) << flight;
    EXPECT_EQ(log.Count(floor, boxCollider, Type::ContactEnd), 1) << flight;
    EXPECT_EQ(log.Count(floor, boxCollider, Type::ContactBegin), 0) << flight;
    EXPECT_LE(log.Count(floor, boxCollider, Type::ContactPersist), 2) << flight;
}

TEST(ContactReports, TwoCollidersOnTheGroundEndSeparatelyWhenOneLifts)
{
    PhysicsWorld world;
    PhysicsCollider& floor = AddFloor(world);
    BodySettings settings;
    settings.StartPose.Position = Math::Vec3(0.0f, 0.5f, 0.0f);
    settings.Freezes = FreezeRotation;
    PhysicsBody& body = world.CreateBody(settings);
    ColliderSettings part;
    part.Shape = ShapeDesc::Box(Math::Vec3(0.25f, 0.5f, 0.25f));
    part.LocalPose.Position = Math::Vec3(-1.0f, 0.0f, 0.0f);
    PhysicsCollider& left = world.CreateCollider(part, &body);
    part.LocalPose.Position = Math::Vec3(1.0f, 0.0f, 0.0f);
    PhysicsCollider& right = world.CreateCollider(part, &body);
    EventLog log;
    log.Run(world, 25);
    ASSERT_EQ(log.Count(floor, left, Type::ContactBegin), 1);
    ASSERT_EQ(log.Count(floor, right, Type::ContactBegin), 1);

    // Raise the right part inside the body: only its pair ends.
    log.Clear();
    right.SetLocalPose(Pose{Math::Vec3(1.0f, 0.6f, 0.0f), Math::Quat(1, 0, 0, 0)});
    log.Run(world, 10);
    const std::string rightLine = log.Timeline(floor, right);
    EXPECT_TRUE(WellFormedContacts(rightLine, true)) << rightLine;
    EXPECT_EQ(log.Count(floor, right, Type::ContactEnd), 1) << rightLine;
    // The left part keeps touching: a persist on every step, nothing else.
    EXPECT_EQ(log.Timeline(floor, left), std::string(10, 'P'));
}

/// A box that has landed on a static floor and rests there.
struct RestingBox : ::testing::Test {
    PhysicsWorld world;
    PhysicsCollider& floor = AddFloor(world);
    PhysicsBody& box = AddBox(world, Math::Vec3(0.0f, 0.5f, 0.0f));
    const PhysicsCollider& collider = *box.Colliders()[0];
    EventLog log;

    RestingBox()
    {
        log.Run(world, 10);
        EXPECT_EQ(log.Count(floor, collider, Type::ContactBegin), 1);
        log.Clear();
    }
};

TEST_F(RestingBox, KinematicBodyOnStaticGroundGetsNoContactsAndBeginsAgainWhenDynamic)
{
    box.SetKinematic(true);
    log.Run(world, 10);
    EXPECT_EQ(log.Count(floor, collider, Type::ContactEnd), 0) << "turning kinematic ends nothing";
    EXPECT_EQ(log.Count(floor, collider, Type::ContactPersist), 0);

    box.SetKinematic(false);
    log.Run(world, 5);
    EXPECT_EQ(log.Count(floor, collider, Type::ContactBegin), 1);
    EXPECT_EQ(log.Count(floor, collider, Type::ContactEnd), 0);
}

TEST_F(RestingBox, DisabledBodyIsForgottenQuietlyAndBeginsAfreshWhenEnabled)
{
    box.SetEnabled(false);
    log.Run(world, 5);
    EXPECT_TRUE(log.Last.empty());
    EXPECT_EQ(log.Count(floor, collider, Type::ContactEnd), 0);

    box.SetEnabled(true);
    log.Clear();
    log.Run(world, 3);
    EXPECT_EQ(log.Count(floor, collider, Type::ContactBegin), 1);
    // Begun afresh: a begin, then a persist on every further step.
    const std::string line = log.Timeline(floor, collider);
    EXPECT_TRUE(WellFormedContacts(line)) << line;
    EXPECT_EQ(line.find_first_not_of('-'), line.find('B')) << line;
    EXPECT_EQ(line.substr(line.find('B') + 1), std::string(line.size() - line.find('B') - 1, 'P')) << line;
}

TEST(ContactReports, ReportsComeInPairSerialOrder)
{
    PhysicsWorld world;
    AddFloor(world);
    std::vector<PhysicsBody*> boxes;
    for (int i = 0; i < 6; ++i) {
        boxes.push_back(&AddBox(world, Math::Vec3(2.0f * static_cast<float>(5 - i), 0.5f, 0.0f)));
    }
    TestScene::Run(world, 10);
    const std::vector<ContactEvent>& events = world.Events();
    ASSERT_EQ(events.size(), 6u);
    for (std::size_t i = 1; i < events.size(); ++i) {
        EXPECT_LT(events[i - 1].B->Serial(), events[i].B->Serial());
    }
    for (const ContactEvent& e : events) {
        EXPECT_LT(e.A->Serial(), e.B->Serial());
    }
}

} // namespace
} // namespace Engine::Physics
