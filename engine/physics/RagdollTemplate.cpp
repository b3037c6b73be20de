/*
 * Checks bone plans and supplies the built-in bird. Validate enforces the ordering that lets a
 * builder walk Bones once with each parent already made. Rider assembles its plan with small
 * helpers: Bone fills in the body part, then ConeTwist or Hinge adds the joint to the parent.
 * Positions and pivots are all in the rag-doll frame, not relative to the parent.
 */
#include "engine/physics/RagdollTemplate.h"

#include "engine/math/Rotation.h"

#include <stdexcept>

namespace Engine::Physics {

using Math::Vec3;

void RagdollTemplate::Validate() const
{
    if (Bones.empty()) {
        throw std::invalid_argument("rag-doll needs at least one bone");
    }
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        const RagdollBone& bone = Bones[i];
        const std::string what = "rag-doll bone " + std::to_string(i) + " (" + bone.Name + ")";
        // Bone 3 may name parent 0, 1 or 2, but not itself or a later bone, which also rules out
        // cycles.
        if (i == 0 ? bone.Parent != -1 : (bone.Parent < 0 || bone.Parent >= static_cast<int>(i))) {
            throw std::invalid_argument(what + ": the root has parent -1, every other bone an earlier bone");
        }
        // Written as a negation so that NaN fails too, since NaN > 0 is false.
        if (!(bone.Mass > 0.0f)) {
            throw std::invalid_argument(what + ": mass must be > 0");
        }
        if (bone.Shape.Type == ShapeType::TriangleMesh) {
            throw std::invalid_argument(what + ": bones cannot be triangle meshes");
        }
        bone.Shape.Validate();
    }
}

int RagdollTemplate::Find(const std::string& name) const
{
    // With duplicate names the lowest index wins.
    for (std::size_t i = 0; i < Bones.size(); ++i) {
        if (Bones[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

namespace {

// The rest rotation stays at the Pose default, and the joint fields keep theirs until ConeTwist or
// Hinge sets them. The root needs neither helper, as Ragdoll makes joints from bone 1 on.
RagdollBone Bone(std::string name, int parent, ShapeDesc shape, const Vec3& at, float mass)
{
    RagdollBone bone;
    bone.Name = std::move(name);
    bone.Parent = parent;
    bone.Shape = std::move(shape);
    bone.RestPose.Position = at;
    bone.Mass = mass;
    return bone;
}

/// A cone-twist joint at `pivot` whose twist axis (frame X) points along `axis`.
void ConeTwist(RagdollBone& bone, const Vec3& pivot, const Vec3& axis, float swing, float twist)
{
    bone.Joint = RagdollJointType::ConeTwist;
    bone.JointFrame = Pose{pivot, Math::FromToRotation(Vec3(1.0f, 0.0f, 0.0f), axis)};
    bone.SwingDegrees1 = swing;
    bone.SwingDegrees2 = swing;
    bone.TwistDegrees = twist;
}

/// A hinge at `pivot` turning about `axis` (frame Z) between the limits.
void Hinge(RagdollBone& bone, const Vec3& pivot, const Vec3& axis, float low, float high)
{
    bone.Joint = RagdollJointType::Hinge;
    bone.JointFrame = Pose{pivot, Math::FromToRotation(Vec3(0.0f, 0.0f, 1.0f), axis)};
    bone.LowDegrees = low;
    bone.HighDegrees = high;
}

} // namespace

RagdollTemplate RagdollTemplate::Rider()
{
    // A plump bird: round body, big head, short wings and legs; 3.5 kg in all, the
    // root (pelvis) 1 kg, so the crash push of forward x 2 kg starts it at 2 m/s.
    RagdollTemplate t;
    const Vec3 up(0.0f, 1.0f, 0.0f);
    const Vec3 right(1.0f, 0.0f, 0.0f);
    t.Bones.push_back(Bone("Pelvis", -1, ShapeDesc::Sphere(0.16f), Vec3(0.0f, 0.45f, 0.0f), 1.0f));
    t.Bones.push_back(Bone("Belly", 0, ShapeDesc::Sphere(0.17f), Vec3(0.0f, 0.62f, 0.0f), 0.6f));
    t.Bones.push_back(Bone("Chest", 1, ShapeDesc::Sphere(0.15f), Vec3(0.0f, 0.78f, 0.0f), 0.5f));
    t.Bones.push_back(Bone("Head", 2, ShapeDesc::Sphere(0.13f), Vec3(0.0f, 0.98f, 0.02f), 0.4f));
    ConeTwist(t.Bones[1], Vec3(0.0f, 0.53f, 0.0f), up, 25.0f, 15.0f);
    ConeTwist(t.Bones[2], Vec3(0.0f, 0.70f, 0.0f), up, 25.0f, 15.0f);
    ConeTwist(t.Bones[3], Vec3(0.0f, 0.88f, 0.0f), up, 40.0f, 30.0f);
    // The left side comes first. With four bones already in place it takes indices 4 to 7 and the
    // right side 8 to 11; a limb's index is the size just before its push.
    for (const float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0.0f ? "L" : "R";
        const Vec3 out = side * right;
        const int chest = 2;
        const int upperWing = static_cast<int>(t.Bones.size());
        t.Bones.push_back(
            Bone("UpperWing" + s, chest, ShapeDesc::Capsule(0.05f, 0.26f, 0), Vec3(side * 0.27f, 0.80f, 0.0f), 0.15f));
        // The shoulder pivot is at the wing's inner end: 0.27 - 0.26 / 2 = 0.14.
        ConeTwist(t.Bones.back(), Vec3(side * 0.14f, 0.80f, 0.0f), out, 60.0f, 30.0f);
        t.Bones.push_back(Bone("LowerWing" + s, upperWing, ShapeDesc::Capsule(0.04f, 0.22f, 0),
                               Vec3(side * 0.50f, 0.80f, 0.0f), 0.1f));
        // The axis is the same on both sides, so the limits are mirrored: 0 to 100 on the left and
        // -100 to 0 on the right fold both wings the same way.
        Hinge(t.Bones.back(), Vec3(side * 0.40f, 0.80f, 0.0f), up, side < 0.0f ? 0.0f : -100.0f,
              side < 0.0f ? 100.0f : 0.0f);
        const int thigh = static_cast<int>(t.Bones.size());
        t.Bones.push_back(
            Bone("Thigh" + s, 0, ShapeDesc::Capsule(0.06f, 0.22f, 1), Vec3(side * 0.09f, 0.27f, 0.0f), 0.15f));
        // The twist axis points from the pivot into the bone; the thigh's centre at 0.27 is below
        // its pivot at 0.37, hence -up.
        ConeTwist(t.Bones.back(), Vec3(side * 0.09f, 0.37f, 0.0f), -up, 45.0f, 20.0f);
        t.Bones.push_back(
            Bone("Shin" + s, thigh, ShapeDesc::Capsule(0.05f, 0.2f, 1), Vec3(side * 0.09f, 0.09f, 0.0f), 0.1f));
        Hinge(t.Bones.back(), Vec3(side * 0.09f, 0.17f, 0.0f), right, 0.0f, 120.0f);
    }
    return t;
}

} // namespace Engine::Physics
