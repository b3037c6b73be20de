#pragma once
// Transform — an object's placement and its place in the hierarchy. Every
// game object has exactly one, made with the object and never removed.
//
// Local placement is the truth; world placement is derived through the
// parents and cached until something above changes. Space convention of
// engine/math/Types.h: X right, Y up, Z forward (left-handed); a positive
// rotation about +Y turns +Z towards +X. Scale is kept per axis, but world
// position and rotation ignore shear from non-uniform parent scale.
//
// Children keep their order: GetChild(i), SiblingIndex and the pre-order of
// the Find functions follow it.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

#include <cstdint>
#include <vector>

namespace Engine::Core {

/// The frame an axis or rotation is given in.
enum class Space : std::uint8_t { Self, World };

class Transform final : public Component {
public:
    // --- World placement --------------------------------------------------
    /// World position.
    Math::Vec3 Position() const;
    /// Moves the object so its world position is position.
    void SetPosition(const Math::Vec3& position);
    /// World rotation.
    Math::Quat Rotation() const;
    /// Turns the object so its world rotation is rotation.
    void SetRotation(const Math::Quat& rotation);
    /// Sets world position and rotation together.
    void SetPositionAndRotation(const Math::Vec3& position, const Math::Quat& rotation);
    /// Scale relative to the world (product of the local scales).
    Math::Vec3 LossyScale() const;

    // --- Local placement (relative to the parent) -----------------------------
    const Math::Vec3& LocalPosition() const { return _localPosition; }
    void SetLocalPosition(const Math::Vec3& position);
    const Math::Quat& LocalRotation() const { return _localRotation; }
    void SetLocalRotation(const Math::Quat& rotation);
    const Math::Vec3& LocalScale() const { return _localScale; }
    void SetLocalScale(const Math::Vec3& scale);
    /// World rotation as Euler degrees (Z, X, Y order, each in [0, 360)).
    Math::Vec3 EulerAngles() const;
    /// Sets the world rotation from Euler degrees.
    void SetEulerAngles(const Math::Vec3& degrees);
    /// Local rotation as Euler degrees.
    Math::Vec3 LocalEulerAngles() const;
    /// Sets the local rotation from Euler degrees.
    void SetLocalEulerAngles(const Math::Vec3& degrees);

    // --- Axes in world space ---------------------------------------------------
    /// +Z of the object.
    Math::Vec3 Forward() const;
    /// +X of the object.
    Math::Vec3 Right() const;
    /// +Y of the object.
    Math::Vec3 Up() const;

    // --- Matrices -------------------------------------------------------------
    /// Local space to world space (parents' and own translation, rotation, scale).
    const Math::Mat4& LocalToWorld() const;
    /// World space to local space.
    Math::Mat4 WorldToLocal() const;
    /// A point from local to world space.
    Math::Vec3 TransformPoint(const Math::Vec3& point) const;
    /// A point from world to local space.
    Math::Vec3 InverseTransformPoint(const Math::Vec3& point) const;
    /// A direction from local to world space (rotation only).
    Math::Vec3 TransformDirection(const Math::Vec3& direction) const;
    /// A direction from world to local space (rotation only).
    Math::Vec3 InverseTransformDirection(const Math::Vec3& direction) const;

    // --- Motion ---------------------------------------------------------------
    /// Turns so that forward points at target and up is as close to worldUp as possible.
    void LookAt(const Math::Vec3& target, const Math::Vec3& worldUp = Math::Vec3(0, 1, 0));
    void LookAt(const Transform& target, const Math::Vec3& worldUp = Math::Vec3(0, 1, 0));
    /// Turns by degrees about axis, the axis given in the object's own frame or the world's.
    void Rotate(const Math::Vec3& axis, float degrees, Space relativeTo = Space::Self);
    /// Moves by offset, given in the object's own frame or the world's.
    void Translate(const Math::Vec3& offset, Space relativeTo = Space::Self);

    // --- Hierarchy -------------------------------------------------------------
    /// The parent, or nullptr for a root.
    Transform* Parent() const { return _parent; }
    /// The topmost ancestor (this for a root).
    Transform& Root();
    /// Re-parents (nullptr: becomes a root of its scene). With worldPositionStays
    /// the world placement is kept, otherwise the local placement is.
    /// Refused (logged) when parent is this object or one of its descendants,
    /// when it would mix template and scene objects, and while either side is
    /// being destroyed.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    /// Number of direct children.
    std::size_t ChildCount() const { return _children.size(); }
    /// The i-th child in order; throws std::out_of_range past the end.
    Transform& GetChild(std::size_t index) const;
    /// Position among the parent's children (or among the scene's roots).
    std::size_t SiblingIndex() const;
    /// Moves to position index among its siblings (clamped to the last position).
    void SetSiblingIndex(std::size_t index);
    /// Moves to the first position among its siblings.
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    /// Moves to the last position among its siblings.
    void SetAsLastSibling();
    /// Makes every child a root, keeping its world placement (a child that is
    /// being destroyed refuses, as SetParent does, and stays).
    void DetachChildren();
    /// True when this is ancestor or this itself.
    bool IsChildOf(const Transform& ancestor) const;

    // --- Change tracking ---------------------------------------------------------
    /// Grows whenever the world placement of this transform changes (its own
    /// moves, a parent's moves, re-parenting). Systems compare it with the value
    /// they saw last to skip unmoved objects.
    std::uint64_t ChangeCount() const { return _changeCount; }

    Transform() = default;
    Transform(const Transform& other);

private:
    friend class GameObject;
    friend class World;

    void Invalidate();
    void UpdateWorldCache() const;
    void SetLocalPositionAndRotationRaw(const Math::Vec3& position, const Math::Quat& rotation);

    Transform* _parent = nullptr;
    std::vector<Transform*> _children;
    Math::Vec3 _localPosition{0.0f};
    Math::Quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Math::Vec3 _localScale{1.0f};
    std::uint64_t _changeCount = 0;

    mutable bool _worldDirty = true;
    mutable Math::Mat4 _localToWorld{1.0f};
    mutable Math::Quat _worldRotation{1.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Engine::Core
