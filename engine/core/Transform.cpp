/*
 * Places an object by local position, rotation and scale, and derives its world matrix and
 * rotation on demand. Setters write the local fields and mark the whole subtree dirty; reading a
 * world value rebuilds the dirty caches, parents before children. World setters first convert into
 * the parent's space, so the local values stay the one source that the caches come from. SetParent
 * keeps the child lists, the scene's root list and the placement in step before it tells the
 * World.
 */
#include "engine/core/Transform.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>

namespace Engine::Core {

using Math::Mat4;
using Math::Quat;
using Math::Vec3;

// Takes over local placement only. The parent link and child list stay with the original, so two
// transforms never claim the same children through a copy.
Transform::Transform(const Transform& other)
    : Component(other),
      _localPosition(other._localPosition),
      _localRotation(other._localRotation),
      _localScale(other._localScale)
{
}

// --- Cache -------------------------------------------------------------------

void Transform::Invalidate()
{
    // Every descendant's world placement changes with ours, so every change
    // counter below moves too; systems rely on that to skip unmoved objects.
    _worldDirty = true;
    ++_changeCount;
    // There is no early exit for a node that is already dirty, because the counters must move on
    // every change. The cost of one setter therefore grows with the size of the subtree.
    for (Transform* child : _children) {
        child->Invalidate();
    }
}

void Transform::UpdateWorldCache() const
{
    // Checking our own flag is enough: a change to any ancestor has already marked us through
    // Invalidate.
    if (!_worldDirty) {
        return;
    }
    // Read right to left: scale, then rotate, then move. With scale 2, no rotation and position
    // (5,0,0), the local point (1,0,0) lands on (7,0,0).
    Mat4 local = glm::translate(Mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation);
    local = glm::scale(local, _localScale);
    if (_parent != nullptr) {
        _localToWorld = _parent->LocalToWorld() * local;
        // Kept beside the matrix because the matrix has scale mixed in, so a rotation cannot
        // simply be read back from it.
        _worldRotation = _parent->Rotation() * _localRotation;
    } else {
        _localToWorld = local;
        _worldRotation = _localRotation;
    }
    _worldDirty = false;
}

// --- World placement ------------------------------------------------------------

Vec3 Transform::Position() const { return Vec3(LocalToWorld()[3]); }

void Transform::SetPosition(const Vec3& position)
{
    SetLocalPosition(_parent != nullptr ? _parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const
{
    UpdateWorldCache();
    return _worldRotation;
}

void Transform::SetRotation(const Quat& rotation)
{
    // Takes the parent's turn out first: under a parent turned 90 degrees about Y, a world
    // rotation of 120 about Y is stored as 30.
    SetLocalRotation(_parent != nullptr ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

// Writes both values before a single Invalidate, so the subtree is walked once and each change
// counter rises by one, not two.
void Transform::SetPositionAndRotation(const Vec3& position, const Quat& rotation)
{
    if (_parent == nullptr) {
        SetLocalPositionAndRotationRaw(position, rotation);
    } else {
        SetLocalPositionAndRotationRaw(_parent->InverseTransformPoint(position),
                                       glm::inverse(_parent->Rotation()) * rotation);
    }
}

void Transform::SetLocalPositionAndRotationRaw(const Vec3& position, const Quat& rotation)
{
    _localPosition = position;
    _localRotation = rotation;
    Invalidate();
}

// Multiplies axis by axis and ignores rotations, so under a rotated parent with unequal scales it
// only approximates the true world scale.
Vec3 Transform::LossyScale() const { return _parent != nullptr ? _parent->LossyScale() * _localScale : _localScale; }

// --- Local placement ----------------------------------------------------------------

void Transform::SetLocalPosition(const Vec3& position)
{
    _localPosition = position;
    Invalidate();
}

void Transform::SetLocalRotation(const Quat& rotation)
{
    _localRotation = rotation;
    Invalidate();
}

void Transform::SetLocalScale(const Vec3& scale)
{
    _localScale = scale;
    Invalidate();
}

Vec3 Transform::EulerAngles() const { return Math::EulerAngles(Rotation()); }

void Transform::SetEulerAngles(const Vec3& degrees) { SetRotation(Math::Euler(degrees)); }

Vec3 Transform::LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }

void Transform::SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

// --- Axes and matrices ------------------------------------------------------------------

Vec3 Transform::Forward() const { return Rotation() * Vec3(0, 0, 1); }
Vec3 Transform::Right() const { return Rotation() * Vec3(1, 0, 0); }
Vec3 Transform::Up() const { return Rotation() * Vec3(0, 1, 0); }

const Mat4& Transform::LocalToWorld() const
{
    UpdateWorldCache();
    return _localToWorld;
}

// Computed anew on each call, so keep the result when converting many points. A zero scale
// anywhere up the chain leaves the matrix without an inverse.
Mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

Vec3 Transform::TransformPoint(const Vec3& point) const { return Vec3(LocalToWorld() * Math::Vec4(point, 1.0f)); }

Vec3 Transform::InverseTransformPoint(const Vec3& point) const
{
    return Vec3(WorldToLocal() * Math::Vec4(point, 1.0f));
}

// Uses the rotation alone, so a direction keeps its length whatever the scale, unlike
// TransformPoint, which applies scale and position too.
Vec3 Transform::TransformDirection(const Vec3& direction) const { return Rotation() * direction; }

Vec3 Transform::InverseTransformDirection(const Vec3& direction) const { return glm::inverse(Rotation()) * direction; }

// --- Motion ---------------------------------------------------------------------------------

void Transform::LookAt(const Vec3& target, const Vec3& worldUp)
{
    // Compared below as a squared length: 1e-10 means that a target closer than 0.00001 units
    // counts as our own position.
    const Vec3 direction = target - Position();
    // Looking at our own position has no direction: keep the rotation.
    if (glm::dot(direction, direction) < 1e-10f) {
        return;
    }
    SetRotation(Math::LookRotation(direction, worldUp));
}

void Transform::LookAt(const Transform& target, const Vec3& worldUp) { LookAt(target.Position(), worldUp); }

void Transform::Rotate(const Vec3& axis, float degrees, Space relativeTo)
{
    const Quat turn = Math::AngleAxis(degrees, axis);
    if (relativeTo == Space::Self) {
        // Multiplying on the right turns about the object's own axes; the other branch multiplies
        // on the left, which turns about the world's.
        SetLocalRotation(_localRotation * turn);
    } else {
        SetRotation(turn * Rotation());
    }
}

void Transform::Translate(const Vec3& offset, Space relativeTo)
{
    // The offset is in world units in both spaces: a Self offset of (0,0,1) on an object scaled by
    // 5 moves it 1 unit along its Forward, not 5.
    SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

// --- Hierarchy -----------------------------------------------------------------------------------

Transform& Transform::Root()
{
    Transform* t = this;
    while (t->_parent != nullptr) {
        t = t->_parent;
    }
    return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const
{
    // Starts at this transform, so it counts as a child of itself; SetParent relies on that to
    // refuse an object as its own parent.
    for (const Transform* t = this; t != nullptr; t = t->_parent) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

Transform& Transform::GetChild(std::size_t index) const
{
    if (index >= _children.size()) {
        throw std::out_of_range("child " + std::to_string(index) + " of '" + GetGameObject().Name() + "' (it has " +
                                std::to_string(_children.size()) + ")");
    }
    return *_children[index];
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == _parent) {
        return;
    }
    GameObject& self = GetGameObject();
    // Every refusal comes before the first change, so a rejected call leaves the hierarchy as it
    // was.
    if (self._dying || (parent != nullptr && parent->GetGameObject()._dying)) {
        Log::Error("(core) cannot re-parent '" + self.Name() + "': it or its new parent is being destroyed");
        return;
    }
    if (parent != nullptr && parent->IsChildOf(*this)) {
        Log::Error("(core) cannot parent '" + self.Name() + "' under its own descendant '" +
                   parent->GetGameObject().Name() + "'");
        return;
    }
    if (parent != nullptr && parent->GetGameObject().IsTemplate() != self.IsTemplate()) {
        Log::Error("(core) cannot mix template and scene objects: '" + self.Name() + "' under '" +
                   parent->GetGameObject().Name() + "'");
        return;
    }
    // Read while the old parent is still linked: LossyScale walks the parent chain and would fold
    // in the new parent after the switch.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();

    World& world = self.GetWorld();
    Transform* oldParent = _parent;
    if (oldParent != nullptr) {
        auto& siblings = oldParent->_children;
        // Relies on a child being in its parent's list, since erasing at end() is undefined.
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    } else {
        world.RemoveRoot(self);
    }
    _parent = parent;
    if (parent != nullptr) {
        parent->_children.push_back(this);
        // A child joins its parent's scene, while an object that becomes a root stays in the scene
        // it had.
        world.SetSceneOfSubtree(self, parent->GetGameObject().GetScene());
    } else {
        world.AddRoot(self, self.GetScene());
    }

    // Without the flag the local values stay as they are, so the object takes the same offset from
    // its new parent and may jump in the world.
    if (worldPositionStays) {
        if (parent != nullptr) {
            _localPosition = parent->InverseTransformPoint(position);
            _localRotation = glm::inverse(parent->Rotation()) * rotation;
            const Vec3 parentScale = parent->LossyScale();
            // A world scale of 6 under a parent scale of 2 becomes a local 3. An axis where the
            // parent's scale is 0 cannot be divided, so it keeps the world value.
            _localScale = Vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                               parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                               parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
        } else {
            _localPosition = position;
            _localRotation = rotation;
            _localScale = scale;
        }
    }
    // The fields above were written without their setters, so the caches are still stale here.
    // This must come before the World's calls, so that code run by them reads the new placement.
    Invalidate();
    world.NotifyReparented(self, oldParent);
    world.RefreshActivity(self);
}

std::size_t Transform::SiblingIndex() const
{
    if (_parent != nullptr) {
        const auto& siblings = _parent->_children;
        return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
    }
    const Scene* scene = GetGameObject().GetScene();
    if (scene == nullptr) {
        return 0;
    }
    const auto& roots = scene->Roots();
    return static_cast<std::size_t>(std::find(roots.begin(), roots.end(), &GetGameObject()) - roots.begin());
}

namespace {
template <class T>
void MoveWithin(std::vector<T*>& items, T* item, std::size_t index)
{
    auto it = std::find(items.begin(), items.end(), item);
    if (it == items.end()) {
        return;
    }
    items.erase(it);
    // The index counts positions after the removal: moving A to 1 in [A, B, C] gives [B, A, C].
    // Anything past the end means last.
    index = std::min(index, items.size());
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), item);
}
} // namespace

// Changes order only, so no cache is invalidated. An object with neither parent nor scene is left
// alone.
void Transform::SetSiblingIndex(std::size_t index)
{
    if (_parent != nullptr) {
        MoveWithin(_parent->_children, this, index);
    } else if (Scene* scene = GetGameObject().GetScene()) {
        MoveWithin(scene->_roots, &GetGameObject(), index);
    }
}

// The cast gives the largest size_t, which MoveWithin cuts down to the end of the list.
void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

void Transform::DetachChildren()
{
    // A snapshot, not "until empty": a child being destroyed refuses to move
    // and stays, and a callback may add children, which stay too.
    const std::vector<Transform*> children = _children;
    for (Transform* child : children) {
        // A callback from an earlier SetParent may have moved this child elsewhere already; it
        // then keeps its new parent.
        if (child->_parent == this) {
            child->SetParent(nullptr, true);
        }
    }
}

} // namespace Engine::Core
