#pragma once
// Rigidbody — makes its object a simulated body. Colliders on the object and
// on its children (down to the next Rigidbody) give it shape. See PhysicsBody
// for what each setting means; this component keeps them while the body does
// not exist yet (before Awake, e.g. while a scene file is read) and forwards
// them afterwards.
//
// Placement follows the object both ways: moving the object's transform
// teleports the body at the next step, and after every step the body's pose is
// written to the transform (no interpolation: what a frame reads is the pose of
// the latest step). Position/rotation writes here teleport at once and update
// the transform too.
//
// Deactivating the object takes the body out of the simulation; its contacts
// are forgotten without exit reports and begin afresh when it is back.
//
// Needs a PhysicsSystem registered with the object's World. Main thread only.
#include "engine/core/Component.h"
#include "engine/physics/PhysicsBody.h"

#include <cstdint>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Physics {

class PhysicsSystem;

class Rigidbody final : public Core::Component {
public:
    Rigidbody() = default;
    Rigidbody(const Rigidbody& other);
    /// Makes the type known to scene and template files.
    static void Register(Core::TypeRegistry& types);

    // --- Pose -----------------------------------------------------------------
    /// The body's pose (the object's before Awake).
    Math::Vec3 Position() const;
    Math::Quat Rotation() const;
    /// Teleports the body (and its object) at once.
    void SetPosition(const Math::Vec3& position);
    void SetRotation(const Math::Quat& rotation);

    // --- Velocity ---------------------------------------------------------------
    /// Linear velocity, m/s.
    Math::Vec3 Velocity() const;
    /// Ignored while kinematic.
    void SetVelocity(const Math::Vec3& velocity);
    /// Radians per second about world axes.
    Math::Vec3 AngularVelocity() const;
    void SetAngularVelocity(const Math::Vec3& velocity);
    /// A velocity change applied at the next step, whatever the mass.
    void AddVelocityChange(const Math::Vec3& change);
    /// An impulse applied at the next step (divided by the mass of that step).
    void AddImpulse(const Math::Vec3& impulse);

    // --- Mass ---------------------------------------------------------------------
    /// Mass in kg (> 0); may change every step.
    float Mass() const { return _settings.Mass; }
    void SetMass(float mass);
    /// Centre of mass in the object's frame.
    const Math::Vec3& CenterOfMass() const { return _settings.CenterOfMass; }
    void SetCenterOfMass(const Math::Vec3& local);

    // --- Behaviour -------------------------------------------------------------------
    /// Kinematic: moved only by pose writes; velocity writes are ignored.
    bool IsKinematic() const { return _settings.IsKinematic; }
    void SetKinematic(bool kinematic);
    /// Per-step linear and angular drag (0 none, unbounded).
    float Drag() const { return _settings.LinearDrag; }
    void SetDrag(float drag);
    float AngularDrag() const { return _settings.AngularDrag; }
    void SetAngularDrag(float drag);
    /// Freeze bits (see Freeze in PhysicsTypes.h).
    std::uint8_t Constraints() const { return _settings.Freezes; }
    void SetConstraints(std::uint8_t freezes);
    /// Discrete or continuous collision.
    CollisionMode Mode() const { return _settings.Mode; }
    void SetCollisionMode(CollisionMode mode);
    /// Whether the body may sleep at rest (default no: it keeps reporting contacts).
    bool SleepAllowed() const { return _settings.SleepAllowed; }
    void SetSleepAllowed(bool allowed);

    // --- Simulation -------------------------------------------------------------------
    /// The simulated body; nullptr before Awake.
    PhysicsBody* Body() const { return _body; }
    /// The system that simulates it; nullptr before Awake.
    PhysicsSystem* System() const { return _system; }

    /// Teleports the body if the object was moved since the last sync (PhysicsSystem).
    void PushTransform();
    /// Writes the body's pose to the object after a step (PhysicsSystem).
    void PullTransform();
    /// The system is going away with its simulation: forget both (PhysicsSystem).
    void DetachFromSystem();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    /// Colliders on this object and below that now belong to this body (or no longer).
    void RebindColliders(bool leaving);
    void RememberTransform();
    /// Sets a body setting on the live body (which checks it) and keeps it for later.
    template <class V, class Arg>
    void ApplySetting(void (PhysicsBody::*set)(Arg), V BodySettings::*field, const V& value)
    {
        if (_body != nullptr) {
            (_body->*set)(value);
        }
        _settings.*field = value;
    }

    BodySettings _settings;
    PhysicsSystem* _system = nullptr;
    PhysicsBody* _body = nullptr;
    std::uint64_t _seenChange = ~std::uint64_t{0};
};

} // namespace Engine::Physics
