/*
 * Builds a ragdoll from a template in a real world, then throws it, switches it off and on, and
 * destroys it. Results are read back through the bones and through the world's body and collider
 * counts. The world is declared before the doll and so outlives it, which the doll needs in order
 * to take its bodies out again.
 */
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/Ragdoll.h"

#include <gtest/gtest.h>

namespace Engine::Physics {
namespace {

using Math::Vec3;

TEST(Ragdoll, IsBuiltAtThePoseAndReadsBackAsBonePoses)
{
    PhysicsWorld world;
    const RagdollTemplate plan = RagdollTemplate::Rider();
    ASSERT_EQ(plan.Bones.size(), 12u);
    const Pose at{Vec3(3.0f, 1.0f, -2.0f), Math::AngleAxis(90.0f, Vec3(0.0f, 1.0f, 0.0f))};
    Ragdoll doll(world, plan, at);
    std::vector<Pose> bones;
    doll.BonePoses(bones);
    ASSERT_EQ(bones.size(), 12u);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        // Rest poses are relative to the doll's frame, so the placement goes on the left: a rest
        // offset of (0, 0, 1) turns to (1, 0, 0) and ends at (4, 1, -2).
        const Pose expected = at * plan.Bones[i].RestPose;
        EXPECT_NEAR(glm::length(bones[i].Position - expected.Position), 0.0f, 1e-5f) << plan.Bones[i].Name;
    }
    const Pose frame = doll.FramePose();
    EXPECT_NEAR(glm::length(frame.Position - at.Position), 0.0f, 1e-5f);
    EXPECT_EQ(world.BodyCount(), 12u);
    EXPECT_EQ(world.ColliderCount(), 12u);
}

TEST(Ragdoll, AnImpulseThrowsItAndTheJointsHoldItTogether)
{
    PhysicsWorld world;
    TestScene::AddFloor(world);
    const RagdollTemplate plan = RagdollTemplate::Rider();
    Ragdoll doll(world, plan, Pose{Vec3(0.0f, 0.05f, 0.0f), Math::Quat(1, 0, 0, 0)});
    doll.AddImpulse(Vec3(0.0f, 3.0f, 2.0f * 2.0f)); // forward x the rider's default mass, a little up
    world.Step();
    EXPECT_NEAR(doll.Root().Velocity().z, 4.0f, 1.5f) << "divided by the root's own mass (1 kg)";
    TestScene::Run(world, 200);
    EXPECT_GT(doll.Root().Position().z, 0.5f);
    // Each bone is still next to its parent: the pivot seen from both stays together.
    for (std::size_t i = 1; i < plan.Bones.size(); ++i) {
        const RagdollBone& bone = plan.Bones[i];
        const Pose& parentRest = plan.Bones[static_cast<std::size_t>(bone.Parent)].RestPose;
        // The joint frame is given in the template's space. Taking out the bone's rest pose makes
        // it local to the bone, and the current pose carries it into the world. The parent side
        // does the same, so a distance between the two results is the joint pulling apart.
        const Vec3 fromChild = (doll.Bone(i).GetPose() * (bone.RestPose.Inverse() * bone.JointFrame)).Position;
        const Vec3 fromParent =
            (doll.Bone(static_cast<std::size_t>(bone.Parent)).GetPose() * (parentRest.Inverse() * bone.JointFrame))
                .Position;
        EXPECT_LT(glm::length(fromChild - fromParent), 0.05f) << bone.Name;
    }
    EXPECT_GT(doll.Root().Position().y, -0.1f) << "did not fall through the floor";
}

TEST(Ragdoll, DisablingAndDestroyingLeaveNothingBehind)
{
    PhysicsWorld world;
    {
        Ragdoll doll(world, RagdollTemplate::Rider(), Pose{});
        doll.SetEnabled(false);
        const Vec3 before = doll.Root().Position();
        TestScene::Run(world, 10);
        EXPECT_EQ(doll.Root().Position(), before) << "out of the simulation";
        doll.SetEnabled(true);
        TestScene::Run(world, 10);
        EXPECT_LT(doll.Root().Position().y, before.y);
        doll.SetKinematic(true);
        EXPECT_TRUE(doll.IsKinematic());
    }
    EXPECT_EQ(world.BodyCount(), 0u);
    EXPECT_EQ(world.ColliderCount(), 0u);
    // Stepping with the doll gone would bring out anything the world still held on to.
    TestScene::Run(world, 2);
}

TEST(Ragdoll, BadTemplatesAreRejected)
{
    PhysicsWorld world;
    RagdollTemplate plan = RagdollTemplate::Rider();
    // Bone 7 exists among the twelve, so the index itself is in range; the parent comes after its
    // child.
    plan.Bones[3].Parent = 7;
    EXPECT_THROW(Ragdoll(world, plan, Pose{}), std::invalid_argument);
    plan = RagdollTemplate::Rider();
    plan.Bones[2].Mass = 0.0f;
    EXPECT_THROW(Ragdoll(world, plan, Pose{}), std::invalid_argument);
    EXPECT_THROW(Ragdoll(world, RagdollTemplate{}, Pose{}), std::invalid_argument);
    // A refused template must not leave bodies behind from a half-finished build.
    EXPECT_EQ(world.BodyCount(), 0u);
}

} // namespace
} // namespace Engine::Physics
