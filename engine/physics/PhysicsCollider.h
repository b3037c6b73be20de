#pragma once
// PhysicsCollider — one collision shape in a PhysicsWorld: its geometry, where
// it sits, whether it is a trigger, its surface material and its layer.
//
// A collider either belongs to a body (it moves with it; its pose is relative
// to the body's origin) or is static (its pose is in world space and it never
// moves unless placed again). Everything can change on a live collider; the
// change counts from the next step.
//
// Created and destroyed by PhysicsWorld, which owns it; the pointer stays valid
// until DestroyCollider. Main thread only.
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/ShapeDesc.h"

#include <cstdint>
#include <memory>
#include <vector>

class btCollisionObject;
class btCollisionShape;
class btCompoundShape;
class btTriangleIndexVertexArray;
struct btTriangleInfoMap;

namespace Engine::Physics {

class PhysicsBody;
class PhysicsWorld;

/// What a new collider is made of.
struct ColliderSettings {
    ShapeDesc Shape;
    Pose LocalPose; ///< Relative to the body's origin, or world pose when static.
    bool IsTrigger = false;
    PhysicsMaterial Material;
    int Layer = 0;
    void* UserData = nullptr;
};

class PhysicsCollider {
public:
    PhysicsCollider(const PhysicsCollider&) = delete;
    PhysicsCollider& operator=(const PhysicsCollider&) = delete;
    ~PhysicsCollider();

    // --- Identity --------------------------------------------------------------
    /// Creation number, unique in its world; contact reports are ordered by it.
    std::uint64_t Serial() const { return _serial; }
    /// The body it belongs to, nullptr when static.
    PhysicsBody* Body() const { return _body; }
    /// The geometry it was made with.
    const ShapeDesc& Shape() const { return _shape; }
    /// Whatever the owner stored (the component layer keeps its component here).
    void* UserData() const { return _userData; }
    void SetUserData(void* data) { _userData = data; }
    /// The world it lives in.
    PhysicsWorld& World() const { return *_world; }
    /// Slot and generation: a compact name for contact bookkeeping (see PhysicsWorld::ColliderAt).
    std::uint32_t Slot() const { return _slot; }
    std::uint32_t Generation() const { return _generation; }

    // --- Placement -------------------------------------------------------------
    /// Pose relative to the body's origin, or the world pose of a static collider.
    const Pose& LocalPose() const { return _localPose; }
    /// Moves the collider within its body, or places a static collider in the world.
    void SetLocalPose(const Pose& pose);
    /// Where the collider is in the world now.
    Pose WorldPose() const;

    // --- Behaviour -------------------------------------------------------------
    /// Triggers report overlaps and never push anything.
    bool IsTrigger() const { return _trigger; }
    void SetTrigger(bool trigger);
    /// Friction and bounciness (see PhysicsMaterial for how two combine).
    const PhysicsMaterial& Material() const { return _material; }
    void SetMaterial(const PhysicsMaterial& material) { _material = material; }
    /// Layer 0..31; the world's layer matrix decides what it touches.
    int Layer() const { return _layer; }
    void SetLayer(int layer);
    /// A disabled collider is out of the simulation and of queries; its pairs
    /// are forgotten without end reports, and begin afresh when enabled again.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);

private:
    friend class PhysicsWorld;
    friend class PhysicsBody;
    PhysicsCollider(PhysicsWorld& world, std::uint32_t slot, std::uint32_t generation, std::uint64_t serial,
                    const ColliderSettings& settings);
    /// Static colliders: Bullet flags for the trigger state.
    void UpdateStaticFlags();
    /// Static colliders: in Bullet's world exactly while static and enabled.
    void UpdateStaticMembership();

    PhysicsWorld* _world;
    std::uint32_t _slot;
    std::uint32_t _generation;
    std::uint64_t _serial;

    ShapeDesc _shape;
    std::vector<std::unique_ptr<btCollisionShape>> _leaves; ///< Primitive Bullet shapes, user pointer = this.
    std::vector<Pose> _leafPoses;                           ///< Each leaf's pose in the collider's frame.
    std::unique_ptr<btTriangleIndexVertexArray> _meshInterface;
    std::unique_ptr<btTriangleInfoMap> _edgeInfo;
    std::unique_ptr<btCompoundShape> _staticCompound; ///< Static compounds only.
    std::unique_ptr<btCollisionObject> _staticObject; ///< Static colliders only.
    bool _staticInWorld = false;

    PhysicsBody* _body = nullptr;
    Pose _localPose;
    bool _trigger;
    PhysicsMaterial _material;
    int _layer;
    bool _enabled = true;
    void* _userData;
};

} // namespace Engine::Physics
