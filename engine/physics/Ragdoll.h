#pragma once
// Ragdoll — a rag-doll built in a PhysicsWorld from a RagdollTemplate: one body
// per bone, joined by cone-twist and hinge joints; linked bones do not collide.
// Owns its bodies, colliders and joints and removes them when destroyed.
//
// Every bone collider carries the same user data (the component layer makes the
// rag-doll's object hear all of them). Main thread only.
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RagdollTemplate.h"

#include <memory>
#include <vector>

class btTypedConstraint;

namespace Engine::Physics {

class Ragdoll {
public:
    /// Builds the rag-doll with its frame at `pose`; throws std::invalid_argument for a bad template.
    Ragdoll(PhysicsWorld& world, const RagdollTemplate& plan, const Pose& pose, void* userData = nullptr);
    ~Ragdoll();
    Ragdoll(const Ragdoll&) = delete;
    Ragdoll& operator=(const Ragdoll&) = delete;

    // --- Bones ---------------------------------------------------------------------
    /// The root bone's body (bone 0).
    PhysicsBody& Root() const { return *_bones.front(); }
    std::size_t BoneCount() const { return _bones.size(); }
    PhysicsBody& Bone(std::size_t index) const { return *_bones.at(index); }
    PhysicsCollider& BoneCollider(std::size_t index) const { return *_colliders.at(index); }
    /// World poses of every bone, in template order (drives the visual bones).
    void BonePoses(std::vector<Pose>& out) const;
    /// The rag-doll frame: the root bone's pose mapped back through its rest pose.
    Pose FramePose() const;

    // --- Control -------------------------------------------------------------------
    /// Puts every bone at its rest pose relative to `pose`, at rest.
    void SetPose(const Pose& pose);
    /// An impulse on the root body (divided by the root's mass at the next step).
    void AddImpulse(const Math::Vec3& impulse);
    /// Makes every bone kinematic or dynamic.
    void SetKinematic(bool kinematic);
    bool IsKinematic() const { return Root().IsKinematic(); }
    /// Takes all bones and joints out of the simulation or back in.
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return _enabled; }

private:
    PhysicsWorld* _world;
    RagdollTemplate _plan;
    std::vector<PhysicsBody*> _bones;
    std::vector<PhysicsCollider*> _colliders;
    std::vector<std::unique_ptr<btTypedConstraint>> _joints;
    bool _enabled = true;
};

} // namespace Engine::Physics
