/*
 * Builds a set of Bullet bodies, colliders and joints from a bone plan, then moves, switches and
 * removes them as one unit. The constructor makes the bodies first and the joints after; the other
 * methods walk _bones, whose indices match _plan.Bones. Rest poses tie the two together: pose *
 * RestPose places a bone, and FramePose runs that backwards from the root. _enabled records
 * whether the joints are in the world, which SetEnabled and the destructor rely on.
 */
#include "engine/physics/Ragdoll.h"

#include "engine/physics/BulletConvert.h"

#include <BulletDynamics/ConstraintSolver/btConeTwistConstraint.h>
#include <BulletDynamics/ConstraintSolver/btHingeConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace Engine::Physics {

using Detail::ToBt;

namespace {

// Templates give joint limits in degrees while Bullet takes radians: 120 becomes about 2.094.
constexpr float c_radiansPerDegree = 3.14159265358979f / 180.0f;

} // namespace

Ragdoll::Ragdoll(PhysicsWorld& world, const RagdollTemplate& plan, const Pose& pose, void* userData)
    : _world(&world), _plan(plan)
{
    // Runs before anything enters the world, so a bad plan throws with nothing to undo. It also
    // guarantees that each Parent index used below is in range.
    _plan.Validate();
    for (const RagdollBone& bone : _plan.Bones) {
        BodySettings settings;
        settings.StartPose = pose * bone.RestPose;
        settings.Mass = bone.Mass;
        settings.LinearDrag = _plan.LinearDrag;
        settings.AngularDrag = _plan.AngularDrag;
        settings.UserData = userData;
        PhysicsBody& body = world.CreateBody(settings);
        ColliderSettings collider;
        collider.Shape = bone.Shape;
        collider.Material = _plan.Material;
        collider.Layer = _plan.Layer;
        collider.UserData = userData;
        _bones.push_back(&body);
        _colliders.push_back(&world.CreateCollider(collider, &body));
    }
    for (std::size_t i = 1; i < _plan.Bones.size(); ++i) {
        const RagdollBone& bone = _plan.Bones[i];
        const RagdollBone& parent = _plan.Bones[static_cast<std::size_t>(bone.Parent)];
        // Bone bodies have their centre of mass at their origin, so frames relative
        // to the rest poses are frames relative to Bullet's bodies.
        const btTransform inParent = ToBt(parent.RestPose.Inverse() * bone.JointFrame);
        // Both transforms describe one pivot, seen from each body. For Rider's right lower wing
        // the pivot x is 0.40, the parent sits at 0.27 and the child at 0.50, giving 0.13 and
        // -0.10.
        const btTransform inChild = ToBt(bone.RestPose.Inverse() * bone.JointFrame);
        btRigidBody& a = _bones[static_cast<std::size_t>(bone.Parent)]->BulletBody();
        btRigidBody& b = _bones[i]->BulletBody();
        if (bone.Joint == RagdollJointType::Hinge) {
            auto hinge = std::make_unique<btHingeConstraint>(a, b, inParent, inChild);
            hinge->setLimit(bone.LowDegrees * c_radiansPerDegree, bone.HighDegrees * c_radiansPerDegree);
            _joints.push_back(std::move(hinge));
        } else {
            auto cone = std::make_unique<btConeTwistConstraint>(a, b, inParent, inChild);
            cone->setLimit(bone.SwingDegrees1 * c_radiansPerDegree, bone.SwingDegrees2 * c_radiansPerDegree,
                           bone.TwistDegrees * c_radiansPerDegree);
            _joints.push_back(std::move(cone));
        }
        world.AddConstraint(*_joints.back(), true);
    }
}

Ragdoll::~Ragdoll()
{
    // SetEnabled(false) has already taken the joints out, so only an enabled rag-doll removes them
    // here.
    if (_enabled) {
        for (const auto& joint : _joints) {
            _world->RemoveConstraint(*joint);
        }
    }
    // Joints refer to the bodies, so they are freed before any body is destroyed.
    _joints.clear();
    for (PhysicsCollider* collider : _colliders) {
        _world->DestroyCollider(*collider);
    }
    for (PhysicsBody* body : _bones) {
        _world->DestroyBody(*body);
    }
}

void Ragdoll::BonePoses(std::vector<Pose>& out) const
{
    out.clear();
    for (const PhysicsBody* body : _bones) {
        out.push_back(body->GetPose());
    }
}

// With the root at (3, 0.45, 0), unrotated, and a rest position of (0, 0.45, 0), the frame is at
// (3, 0, 0).
Pose Ragdoll::FramePose() const { return Root().GetPose() * _plan.Bones.front().RestPose.Inverse(); }

void Ragdoll::SetPose(const Pose& pose)
{
    for (std::size_t i = 0; i < _bones.size(); ++i) {
        _bones[i]->SetPose(pose * _plan.Bones[i].RestPose);
        _bones[i]->SetVelocity(Math::Vec3(0.0f));
        _bones[i]->SetAngularVelocity(Math::Vec3(0.0f));
    }
}

void Ragdoll::AddImpulse(const Math::Vec3& impulse) { Root().AddImpulse(impulse); }

void Ragdoll::SetKinematic(bool kinematic)
{
    for (PhysicsBody* body : _bones) {
        body->SetKinematic(kinematic);
    }
}

void Ragdoll::SetEnabled(bool enabled)
{
    // A repeated call must stop here, or the joints would be added or removed twice.
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    // Joints leave with the bodies: Bullet would still solve a joint whose bodies are gone.
    if (!enabled) {
        for (const auto& joint : _joints) {
            _world->RemoveConstraint(*joint);
        }
    }
    for (PhysicsBody* body : _bones) {
        body->SetEnabled(enabled);
    }
    // Joints return last, once the bodies they link are back.
    if (enabled) {
        for (const auto& joint : _joints) {
            _world->AddConstraint(*joint, true);
        }
    }
}

} // namespace Engine::Physics
