#pragma once
// Collider — the base of the collider components (BoxCollider, SphereCollider,
// CapsuleCollider, MeshCollider). A collider gives shape to the body of the
// nearest Rigidbody on its object or an ancestor; without one it is static and
// stays where its object is (moving the object moves it at the next step).
//
// The layer is the object's layer. Reports go to the listeners of the body's
// object (see ContactListener.h). A disabled collider, or one on an inactive
// object, is out of the simulation and of queries.
//
// Needs a PhysicsSystem registered with the object's World. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/data/Checks.h"
#include "engine/physics/ColliderOwner.h"
#include "engine/physics/PhysicsCollider.h"

#include <cstdint>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Physics {

class PhysicsSystem;
class Rigidbody;

class Collider : public Core::Component, public ColliderOwner {
public:
    // --- Settings -------------------------------------------------------------
    bool IsTrigger() const { return _isTrigger; }
    /// Switches between solid and trigger at once (counts from the next step).
    void SetTrigger(bool trigger);
    /// Friction and bounciness of the surface.
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material);
    /// Offset of the shape in the object's frame.
    const Math::Vec3& Center() const { return _center; }
    void SetCenter(const Math::Vec3& center);

    // --- Simulation -----------------------------------------------------------
    /// The body this collider belongs to, nullptr when static.
    Rigidbody* AttachedRigidbody() const { return _rigidbody; }
    /// The simulation collider; nullptr before Awake.
    PhysicsCollider* Shape() const { return _shape; }

    // --- ColliderOwner --------------------------------------------------------
    Core::GameObject& ShapeObject() const override;
    Core::GameObject& ReportObject() const override;
    Collider* AsCollider() override { return this; }

    // --- Used by Rigidbody and PhysicsSystem ----------------------------------
    /// Finds the body again (after re-parenting, or a body added or removed);
    /// `leaving` is a body that must not be chosen because it is going away.
    void Rebind(const Rigidbody* leaving = nullptr);
    /// Follows the object's placement and layer if they changed since the last step.
    void SyncPlacement();
    /// The system is going away with its simulation: forget it (PhysicsSystem).
    void DetachFromSystem();

    /// Registers the fields shared by every collider type (call from a subclass's Register).
    template <class T>
    static void RegisterCommon(T& builder);

protected:
    Collider() = default;
    Collider(const Collider& other);

    /// The geometry at the object's scale, centred on the shape's own origin (Center is applied after).
    virtual ShapeDesc BuildShape(const Math::Vec3& scale) const = 0;
    /// Rebuilds the simulation collider after a geometry setting changed.
    void ShapeChanged();
    /// Whether the settings can make a shape yet (a mesh collider needs its mesh).
    virtual bool CanBuildShape() const { return true; }
    /// Creates the simulation collider if it does not exist yet.
    void EnsureShape();
    /// True once Awake has run.
    bool Awoken() const { return _awoken; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    bool _isTrigger = false;
    PhysicsMaterial _material;
    Math::Vec3 _center{0.0f};

private:
    /// The collider's pose relative to its body's object, or in the world when static.
    Pose PlacementPose() const;
    void CreateShape();
    /// The nearest Rigidbody with a body on this object or an ancestor, skipping `leaving`.
    Rigidbody* FindBody(const Rigidbody* leaving) const;

    PhysicsSystem* _system = nullptr;
    PhysicsCollider* _shape = nullptr;
    Rigidbody* _rigidbody = nullptr;
    std::uint64_t _seenChange = ~std::uint64_t{0};
    bool _awoken = false;
};

template <class T>
void Collider::RegisterCommon(T& builder)
{
    builder.Field("isTrigger", &Collider::_isTrigger)
        .Field("center", &Collider::_center, Core::Checks::FiniteVector())
        .template Setter<float>(
            "friction", [](Collider& c, float v) { c._material.Friction = v; }, Core::Checks::AtLeast(0.0f))
        .template Setter<float>(
            "bounciness", [](Collider& c, float v) { c._material.Bounciness = v; }, Core::Checks::Between(0.0f, 1.0f));
}

} // namespace Engine::Physics
