#pragma once
// PhysicsSystem — the physics of one Core::World: owns its PhysicsWorld, keeps
// bodies and objects in step, and calls the contact listeners.
//
// Per physics step the frame loop calls, after every FixedUpdate:
// 1. OnPhysicsSimulate: objects that were moved teleport their bodies (and static
//    colliders follow their objects), the world steps once, and every body's pose
//    is written back to its object;
// 2. OnPhysicsContacts: the step's reports go to IContactListener components
//    (see ContactListener.h).
// The rag-doll routing: every bone of a rag-doll reports to the rag-doll's own
// object, so "Finish" and the like are seen by whatever bone slides into them.
//
// Debug drawing: while DebugDrawEnabled, DebugLines() holds the outlines of the
// latest frame for the renderer; the game binds a key to ToggleDebugDraw.
//
// Create one per World before any physics component wakes; it registers itself.
// Destroy it before its World (declare it after the World): it unregisters
// itself and leaves the remaining components detached, so the World's teardown
// later finds nothing to reach into. Main thread only.
#include "engine/core/Handle.h"
#include "engine/core/System.h"
#include "engine/physics/PhysicsWorld.h"

#include <optional>
#include <vector>

namespace Engine::Core {
class GameObject;
class TypeRegistry;
class World;
} // namespace Engine::Core

namespace Engine::Physics {

class Collider;
class ColliderOwner;
class RagdollBody;
class Rigidbody;

class PhysicsSystem final : public Core::ISystem {
public:
    /// Creates the system for the world and registers it there.
    explicit PhysicsSystem(Core::World& world, const LayerMatrix& layers = LayerMatrix());
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The system of a world, or nullptr.
    static PhysicsSystem* Of(const Core::World& world);
    /// The system of a world; throws std::logic_error with a plain message when there is none.
    static PhysicsSystem& Require(const Core::World& world);

    /// The simulation.
    PhysicsWorld& World() { return _physics; }
    const PhysicsWorld& World() const { return _physics; }

    // --- Queries --------------------------------------------------------------
    /// A ray cast (see PhysicsWorld::RayCast); ignoreBody skips that body's own colliders.
    std::optional<QueryHit> RayCast(const Math::Vec3& origin, const Math::Vec3& direction, float maxDistance,
                                    LayerMask layers, const Rigidbody* ignoreBody = nullptr,
                                    bool hitTriggers = false) const;
    /// A sphere sweep (see PhysicsWorld::SphereCast).
    std::optional<QueryHit> SphereCast(const Math::Vec3& origin, float radius, const Math::Vec3& direction,
                                       float maxDistance, LayerMask layers, const Rigidbody* ignoreBody = nullptr,
                                       bool hitTriggers = false) const;
    /// The object a query hit or report names.
    static Core::GameObject* ObjectOf(const PhysicsCollider& collider);
    /// The collider component behind a simulation collider (nullptr for rag-doll bones).
    static Collider* ComponentOf(const PhysicsCollider& collider);

    // --- Debug drawing ----------------------------------------------------------
    /// Whether DebugLines() is filled every frame.
    bool DebugDrawEnabled() const { return _debugDraw; }
    void SetDebugDrawEnabled(bool enabled);
    void ToggleDebugDraw() { SetDebugDrawEnabled(!_debugDraw); }
    /// Line segments of the latest frame; empty while disabled.
    const std::vector<DebugLine>& DebugLines() const { return _debugLines; }

    // --- Membership (called by the components) ------------------------------------
    /// Components add themselves when they wake and remove themselves when destroyed.
    void Add(Rigidbody& body);
    void Remove(Rigidbody& body);
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RagdollBody& ragdoll);
    void Remove(RagdollBody& ragdoll);

    // --- ISystem ---------------------------------------------------------------------
    Core::SystemOrder Order() const override { return Core::SystemOrder::Physics; }
    void OnPhysicsSimulate(float stepSeconds) override;
    void OnPhysicsContacts() override;
    void OnAfterUpdates() override;
    void OnObjectReparented(Core::GameObject& object, Core::Transform* oldParent) override;

private:
    void Deliver(const ContactEvent& event, PhysicsCollider& self, PhysicsCollider& other);

    Core::World& _world;
    PhysicsWorld _physics;
    // Handles, not pointers: the lists outlive any one component.
    std::vector<Core::Handle<Rigidbody>> _bodies;
    std::vector<Core::Handle<Collider>> _colliders;
    std::vector<Core::Handle<RagdollBody>> _ragdolls;
    bool _debugDraw = false;
    std::vector<DebugLine> _debugLines;
};

/// Registers the physics components with the type registry (call once per registry).
void RegisterPhysicsTypes(Core::TypeRegistry& types);

} // namespace Engine::Physics
