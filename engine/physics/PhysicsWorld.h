#pragma once
// PhysicsWorld — one Bullet simulation: bodies, colliders, the layer matrix,
// contact and trigger reports, ray casts and sphere sweeps. Knows nothing of
// game objects; the component layer (Rigidbody, Collider, PhysicsSystem) builds
// on it.
//
// Stepping: Step() advances by one fixed step (0.02 s unless told otherwise);
// the frame loop decides how many steps a frame gets. A step is, in order:
// pending velocity changes, impulses, freezes and drag folded into each body;
// one Bullet step (gravity, collision, solver, integration; no sub-steps, no
// interpolation); trigger proxies moved with their bodies; the contact pairs
// diffed into Events(). The same calls in the same order give bit-identical
// results.
//
// How a body carries triggers: Bullet responds to contacts per collision object,
// not per compound child, so a body's solid colliders form its rigid body and
// its trigger colliders form a second, response-free object that follows it.
//
// Owns every body and collider it creates. Main thread only; one world per scene.
#include "engine/physics/ContactEvent.h"
#include "engine/physics/DebugLine.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

class btCollisionObject;
class btDiscreteDynamicsWorld;
class btTypedConstraint;

namespace Engine::Physics {

class PhysicsWorld {
public:
    static constexpr float c_defaultStep = 0.02f;

    explicit PhysicsWorld(const LayerMatrix& layers = LayerMatrix());
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // --- Simulation --------------------------------------------------------------
    /// Advances the simulation by one step of the given length and refreshes Events().
    void Step(float seconds = c_defaultStep);
    /// Steps taken so far.
    std::int64_t StepCount() const { return _stepCount; }
    /// World gravity, m/s² (default (0, -9.81, 0)); applies to every dynamic body.
    void SetGravity(const Math::Vec3& gravity);
    Math::Vec3 Gravity() const { return _gravity; }

    // --- Layers ------------------------------------------------------------------
    /// Which layers collide.
    const LayerMatrix& Layers() const { return _layers; }
    /// Replaces the matrix; pairs are re-filtered from the next step.
    void SetLayers(const LayerMatrix& layers);

    // --- Bodies and colliders ----------------------------------------------------
    /// A new body with no colliders yet.
    PhysicsBody& CreateBody(const BodySettings& settings = {});
    /// Removes the body; its colliders stay, static, where they are now.
    void DestroyBody(PhysicsBody& body);
    /// A new collider on the body, or static when body is nullptr.
    /// Throws std::invalid_argument for a bad shape or layer, or a triangle mesh on a body.
    PhysicsCollider& CreateCollider(const ColliderSettings& settings, PhysicsBody* body = nullptr);
    /// Removes the collider; its pairs end without reports.
    void DestroyCollider(PhysicsCollider& collider);
    /// Moves a collider to another body (nullptr: static) at the given local (or world) pose.
    void AttachCollider(PhysicsCollider& collider, PhysicsBody* body, const Pose& pose);
    /// Live bodies and colliders.
    std::size_t BodyCount() const { return _bodies.size(); }
    std::size_t ColliderCount() const { return _colliderCount; }

    // --- Reports -----------------------------------------------------------------
    /// The reports of the latest step (see ContactEvent). Reports of colliders
    /// destroyed or disabled since have both pointers cleared to nullptr.
    const std::vector<ContactEvent>& Events() const { return _events; }

    // --- Queries -----------------------------------------------------------------
    // Both return the nearest hit within maxDistance along the unit direction.
    // A collider the query starts inside (a hit at distance 0) is skipped as a
    // whole; triangle meshes have no inside and are hit from either side.
    /// Casts a ray.
    std::optional<QueryHit> RayCast(const Math::Vec3& origin, const Math::Vec3& direction, float maxDistance,
                                    const QueryFilter& filter = {}) const;
    /// Sweeps a sphere of the radius.
    std::optional<QueryHit> SphereCast(const Math::Vec3& origin, float radius, const Math::Vec3& direction,
                                       float maxDistance, const QueryFilter& filter = {}) const;

    // --- Constraints (for rag-dolls) ---------------------------------------------
    /// Adds a joint between bodies of this world; linked bodies stop colliding when asked.
    void AddConstraint(btTypedConstraint& constraint, bool disableCollisionBetweenLinked);
    void RemoveConstraint(btTypedConstraint& constraint);

    // --- Debug drawing -----------------------------------------------------------
    /// Appends outlines of every enabled collider (solid white-ish, triggers green,
    /// static grey) and the contact points of the latest step.
    void DrawDebug(std::vector<DebugLine>& out) const;

    /// The collider in a slot, when its generation still matches (contact bookkeeping).
    PhysicsCollider* ColliderAt(std::uint32_t slot, std::uint32_t generation) const;

private:
    friend class PhysicsBody;
    friend class PhysicsCollider;
    struct Bullet;

    /// Called when a collider's or body's pairs must go without reports.
    void ForgetPairs(const PhysicsCollider& collider);
    void ForgetPairs(const PhysicsBody& body);
    /// Re-runs the pair filter for a Bullet object after layer or trigger changes.
    void RefreshFiltering(btCollisionObject& object);
    btDiscreteDynamicsWorld& BulletWorld() const;

    std::unique_ptr<Bullet> _bullet;
    LayerMatrix _layers;
    Math::Vec3 _gravity{0.0f, -9.81f, 0.0f};
    std::int64_t _stepCount = 0;
    std::uint64_t _nextSerial = 1;

    std::vector<std::unique_ptr<PhysicsBody>> _bodies; ///< In creation order.
    std::vector<std::unique_ptr<PhysicsCollider>> _colliderSlots;
    std::vector<std::uint32_t> _slotGenerations;
    std::vector<std::uint32_t> _freeSlots;
    std::size_t _colliderCount = 0;

    std::vector<ContactEvent> _events;
    struct TrackedPair {
        std::uint64_t LowSerial;
        std::uint64_t HighSerial;
        PhysicsCollider* Low;
        PhysicsCollider* High;
        bool Trigger;
    };
    std::vector<TrackedPair> _pairs;   ///< Pairs touching after the latest step, sorted.
    std::vector<TrackedPair> _scratch; ///< Reused each step.

    /// Collects touching pairs from Bullet's manifolds and diffs them into _events.
    void UpdateContacts();
    /// Whether the pair is reported at all in its current state.
    static bool Reportable(const TrackedPair& pair);
};

} // namespace Engine::Physics
