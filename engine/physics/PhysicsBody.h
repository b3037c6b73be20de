#pragma once
// PhysicsBody — a rigid body in a PhysicsWorld: the thing that moves. Its
// colliders (PhysicsCollider) give it shape; a body without solid colliders
// still falls and carries triggers.
//
// The pose is that of the object's origin. Bullet's body origin is the centre
// of mass, so the colliders sit in a compound shifted by -CenterOfMass and every
// pose read or written here is mapped through that offset: moving the centre of
// mass never moves the object.
//
// Everything can change on a live body, every step if need be, without taking
// it out of the world:
// - Mass: inertia is recomputed in place (from the colliders' bounds).
// - Velocity writes act at once; velocity changes and impulses accumulate and
//   are applied at the start of the next step, the impulse divided by the mass
//   of that step. A kinematic body ignores all three.
// - Drag: each step the velocity is multiplied by 1 / (1 + drag * step) (angular
//   drag likewise). Unbounded: 0 is none (ice), large values stop a body within
//   a few steps. Bullet's own damping stays 0.
// - Freezes take effect at the start of the next step. Position freezes are
//   world axes; rotation freezes are the body's OWN axes (local X pitch, Y yaw,
//   Z roll), so a rider frozen in X and Y can still roll about its own forward
//   axis whichever way it heads. A frozen axis keeps no velocity.
// - Kinematic bodies are moved only by pose writes; Bullet derives their
//   velocity from those moves so that they push dynamic bodies. Leaving
//   kinematic mode starts the body at rest.
// - Pose writes are teleports: no sweep, no interpolation.
//
// Created and destroyed by PhysicsWorld, which owns it. Main thread only.
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btCompoundShape;
class btRigidBody;

namespace Engine::Physics {

class PhysicsCollider;
class PhysicsWorld;

/// What a new body starts with.
struct BodySettings {
    Pose StartPose;
    float Mass = 1.0f;
    Math::Vec3 CenterOfMass{0.0f}; ///< In the object's local frame.
    bool IsKinematic = false;
    float LinearDrag = 0.0f;
    float AngularDrag = 0.05f;
    std::uint8_t Freezes = FreezeNone;
    CollisionMode Mode = CollisionMode::Discrete;
    /// Sleeping bodies give no persist reports; the game has few bodies, so none sleep unless asked.
    bool SleepAllowed = false;
    void* UserData = nullptr;
};

class PhysicsBody {
public:
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;
    ~PhysicsBody();

    // --- Identity ----------------------------------------------------------------
    /// Creation number, unique in its world.
    std::uint64_t Serial() const { return _serial; }
    /// Its colliders in the order they were attached.
    const std::vector<PhysicsCollider*>& Colliders() const { return _colliders; }
    /// Whatever the owner stored (the component layer keeps its component here).
    void* UserData() const { return _userData; }
    void SetUserData(void* data) { _userData = data; }

    // --- Pose (teleports) --------------------------------------------------------
    /// Pose of the object's origin.
    Pose GetPose() const;
    Math::Vec3 Position() const { return GetPose().Position; }
    Math::Quat Rotation() const { return GetPose().Rotation; }
    /// Puts the object's origin at the pose at once.
    void SetPose(const Pose& pose);
    void SetPosition(const Math::Vec3& position);
    void SetRotation(const Math::Quat& rotation);
    /// The centre of mass in world space.
    Math::Vec3 WorldCenterOfMass() const;

    // --- Velocity ----------------------------------------------------------------
    /// Linear velocity of the centre of mass, m/s.
    Math::Vec3 Velocity() const;
    /// Sets it at once; ignored while kinematic.
    void SetVelocity(const Math::Vec3& velocity);
    /// Angular velocity, radians per second about world axes.
    Math::Vec3 AngularVelocity() const;
    /// Sets it at once; ignored while kinematic.
    void SetAngularVelocity(const Math::Vec3& velocity);
    /// Adds to the velocity at the next step, whatever the mass; ignored while kinematic.
    void AddVelocityChange(const Math::Vec3& change);
    /// Adds impulse / mass to the velocity at the next step; ignored while kinematic.
    void AddImpulse(const Math::Vec3& impulse);

    // --- Mass --------------------------------------------------------------------
    /// Mass in kg.
    float Mass() const { return _mass; }
    /// Sets the mass (> 0); inertia follows at the next step.
    void SetMass(float mass);
    /// Centre of mass in the object's local frame.
    const Math::Vec3& CenterOfMass() const { return _centerOfMass; }
    /// Moves the centre of mass without moving the object.
    void SetCenterOfMass(const Math::Vec3& local);

    // --- Behaviour ---------------------------------------------------------------
    /// Kinematic bodies move only by pose writes and ignore velocity writes and forces.
    bool IsKinematic() const { return _kinematic; }
    void SetKinematic(bool kinematic);
    /// Linear drag, as a per-step factor (see above).
    float LinearDrag() const { return _linearDrag; }
    /// Per-step linear drag (>= 0, unbounded).
    void SetLinearDrag(float drag);
    /// Angular drag, likewise.
    float AngularDrag() const { return _angularDrag; }
    /// Per-step angular drag (>= 0, unbounded).
    void SetAngularDrag(float drag);
    /// Frozen axes.
    std::uint8_t Freezes() const { return _freezes; }
    /// Freeze bits (see Freeze); take effect at the next step.
    void SetFreezes(std::uint8_t freezes);
    /// Discrete, or continuous for fast bodies (swept against solids each step).
    CollisionMode Mode() const { return _mode; }
    void SetCollisionMode(CollisionMode mode);
    /// Whether Bullet may put the body to sleep when it rests (default no).
    bool SleepAllowed() const { return _sleepAllowed; }
    void SetSleepAllowed(bool allowed);
    /// A disabled body leaves the simulation with all its colliders; its pairs are
    /// forgotten without end reports and begin afresh when it is enabled again.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

    /// Bullet's body, for constraints made by the physics layer (rag-dolls).
    btRigidBody& BulletBody() const { return *_rigid; }

private:
    friend class PhysicsWorld;
    friend class PhysicsCollider;
    PhysicsBody(PhysicsWorld& world, std::uint64_t serial, const BodySettings& settings);

    /// Rebuilds both compounds from the enabled colliders, then mass, filters and CCD.
    void RebuildShapes();
    /// Moves one collider's parts within the compound, keeping Bullet's contact caches.
    void MoveColliderParts(const PhysicsCollider& collider);
    /// Applies mass, inertia, freezes and gravity to Bullet's body.
    void ApplyMassProperties();
    /// Folds pending velocity changes, freezes and drag into the velocity before a step.
    void PrepareStep(float step);
    /// Keeps reads consistent after a step and moves the trigger proxy with the body.
    void FinishStep();
    /// Continuous mode: pulls the body back to the first solid its step passed through.
    void ClampContinuousMotion();
    /// Puts the trigger proxy where the body is.
    void SyncTriggerObject();
    /// Adds or removes the Bullet objects as enabled state and colliders require.
    void UpdateWorldMembership();
    void RemoveFromWorld();
    /// The centre-of-mass transform for an object pose.
    Pose ComPoseFor(const Pose& objectPose) const;
    /// Removes the frozen local rotation axes from an angular velocity.
    Math::Vec3 WithoutFrozenRotation(const Math::Vec3& angular) const;

    PhysicsWorld* _world;
    std::uint64_t _serial;
    std::unique_ptr<btCompoundShape> _solidShape;
    std::unique_ptr<btCompoundShape> _triggerShape;
    std::unique_ptr<btRigidBody> _rigid;
    std::unique_ptr<btCollisionObject> _triggerObject; ///< Carries the trigger colliders (see PhysicsWorld).
    bool _rigidInWorld = false;
    bool _triggerInWorld = false;
    std::vector<PhysicsCollider*> _colliders;

    float _mass;
    Math::Vec3 _centerOfMass;
    bool _kinematic = false;
    float _linearDrag;
    float _angularDrag;
    std::uint8_t _freezes;
    CollisionMode _mode;
    bool _sleepAllowed;
    bool _enabled = true;
    bool _massDirty = true;
    void* _userData;

    Math::Vec3 _pendingVelocityChange{0.0f};
    Math::Vec3 _pendingImpulse{0.0f};
    Math::Vec3 _stepStart{0.0f}; ///< Centre of mass before the current step (continuous mode).

    /// Layers of the solid and trigger colliders and what they collide with (filter data).
    LayerMask _solidLayers = 0;
    LayerMask _solidCollidesWith = 0;
    LayerMask _triggerLayers = 0;
    LayerMask _triggerCollidesWith = 0;
};

} // namespace Engine::Physics
