#pragma once
// RagdollBody — a rag-doll on a game object: builds a Ragdoll from its template
// at the object's pose when the object wakes, keeps the object on the rag-doll's
// frame after every step, and hands the bone poses to whatever draws the bones.
//
// The bones take the object's layer when built. Every bone reports to this object (see ContactListener.h), so a
// listener here hears any bone entering a trigger. Deactivating the object takes the rag-doll out of the simulation;
// destroying it removes it.
//
// Needs a PhysicsSystem registered with the object's World. Main thread only.
#include "engine/core/Component.h"
#include "engine/physics/ColliderOwner.h"
#include "engine/physics/Ragdoll.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Physics {

class PhysicsSystem;

class RagdollBody final : public Core::Component, public ColliderOwner {
public:
    RagdollBody();
    RagdollBody(const RagdollBody& other);
    ~RagdollBody() override;

    /// The build plan (the rider's bird by default); a new plan rebuilds a live rag-doll.
    const RagdollTemplate& Template() const { return _plan; }
    void SetTemplate(RagdollTemplate plan);

    /// The rag-doll; nullptr before Awake.
    Ragdoll* Doll() const { return _doll.get(); }
    /// An impulse on the root bone at the next step (divided by the root's mass).
    void AddImpulse(const Math::Vec3& impulse);
    /// Whether the bones are kinematic.
    bool IsKinematic() const { return _kinematic; }
    /// Makes every bone kinematic or dynamic.
    void SetKinematic(bool kinematic);
    /// Teleports the rag-doll (and its object) to the pose, at rest.
    void SetPose(const Pose& pose);
    /// World poses of the bones, in template order.
    void BonePoses(std::vector<Pose>& out) const;

    // --- ColliderOwner ---------------------------------------------------------
    Core::GameObject& ShapeObject() const override { return GetGameObject(); }
    Core::GameObject& ReportObject() const override { return GetGameObject(); }

    /// Follows a move of the object since the last step (PhysicsSystem).
    void PushTransform();
    /// Puts the object on the rag-doll's frame after a step (PhysicsSystem).
    void PullTransform();
    /// The system is going away: take the rag-doll down while its world still exists (PhysicsSystem).
    void DetachFromSystem();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Build();

    RagdollTemplate _plan;
    PhysicsSystem* _system = nullptr;
    std::unique_ptr<Ragdoll> _doll;
    bool _kinematic = false;
    std::uint64_t _seenChange = ~std::uint64_t{0};
};

} // namespace Engine::Physics
