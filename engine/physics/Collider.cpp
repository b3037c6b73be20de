/*
 * Keeps one simulation collider in step with its component and the object it sits on. Awake builds
 * it through EnsureShape and CreateShape; setters store the value first and pass it on only if
 * _shape exists, so they also work before Awake. Rebind and SyncPlacement then follow changes of
 * body, layer and transform. The pointer _shape is null until the build and after OnDestroy or
 * DetachFromSystem, and is released through the world, not deleted here.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace Engine::Physics {

namespace {

// Placement changes smaller than this are float noise from re-deriving a
// child's pose through its moving parent, not moves.
constexpr float c_placementTolerance = 1e-5f;

// q and -q are the same rotation, hence the absolute dot product: a dot of -1 still counts as
// equal. The dot is the cosine of half the angle between them, so the tolerance of 1e-5 lets
// through turns of up to about half a degree.
bool SamePose(const Pose& a, const Pose& b)
{
    return glm::length(a.Position - b.Position) <= c_placementTolerance &&
           std::abs(std::abs(glm::dot(a.Rotation, b.Rotation)) - 1.0f) <= c_placementTolerance;
}

Pose WorldPoseOf(const Core::Transform& t) { return Pose{t.Position(), t.Rotation()}; }

} // namespace

// Copies the settings only. The shape, system and body pointers stay null so that the copy builds
// its own collider in its own Awake; a shared _shape would be destroyed twice.
Collider::Collider(const Collider& other)
    : Core::Component(other), _isTrigger(other._isTrigger), _material(other._material), _center(other._center)
{
}

Core::GameObject& Collider::ShapeObject() const { return GetGameObject(); }

Core::GameObject& Collider::ReportObject() const
{
    return _rigidbody != nullptr ? _rigidbody->GetGameObject() : GetGameObject();
}

// --- Settings --------------------------------------------------------------------

void Collider::SetTrigger(bool trigger)
{
    _isTrigger = trigger;
    if (_shape != nullptr)
        _shape->SetTrigger(trigger);
}

void Collider::SetMaterial(const PhysicsMaterial& material)
{
    _material = material;
    if (_shape != nullptr)
        _shape->SetMaterial(material);
}

void Collider::SetCenter(const Math::Vec3& center)
{
    // Stored first because PlacementPose reads it. The centre is part of the pose, so the geometry
    // need not be rebuilt.
    _center = center;
    if (_shape != nullptr)
        _shape->SetLocalPose(PlacementPose());
}

// --- Lifecycle ---------------------------------------------------------------------

void Collider::Awake()
{
    // Set even when no shape can be built yet: MeshCollider::SetMesh checks it to know that it
    // must do the late build.
    _awoken = true;
    if (CanBuildShape()) {
        EnsureShape();
    }
}

void Collider::EnsureShape()
{
    if (_shape != nullptr) {
        return;
    }
    if (_system == nullptr) {
        // CreateShape reaches the world through _system, so this has to come first. A rebuild
        // keeps the registration.
        _system = &PhysicsSystem::Require(GetWorld());
        _system->Add(*this);
    }
    CreateShape();
}

void Collider::OnEnable()
{
    if (_shape != nullptr) {
        // Catches up with moves before the collider takes part again, so it does not reappear at
        // an old pose.
        SyncPlacement();
        _shape->SetEnabled(true);
    }
}

void Collider::OnDisable()
{
    if (_shape != nullptr)
        _shape->SetEnabled(false);
}

void Collider::OnDestroy()
{
    if (_system != nullptr) {
        _system->Remove(*this);
    }
    if (_shape != nullptr) {
        _system->World().DestroyCollider(*_shape);
        _shape = nullptr;
    }
}

void Collider::CreateShape()
{
    // Must precede PlacementPose, which gives a body-relative or a world pose depending on
    // _rigidbody.
    _rigidbody = FindBody(nullptr);
    ColliderSettings settings;
    settings.Shape = BuildShape(GetTransform().LossyScale());
    settings.LocalPose = PlacementPose();
    settings.IsTrigger = _isTrigger;
    settings.Material = _material;
    settings.Layer = GetGameObject().Layer();
    // With two base classes the ColliderOwner part can have another address than the Collider, so
    // the pointer is converted before it is stored; readers must take it back as a ColliderOwner.
    settings.UserData = static_cast<ColliderOwner*>(this);
    _shape = &_system->World().CreateCollider(settings, _rigidbody != nullptr ? _rigidbody->Body() : nullptr);
    _shape->SetEnabled(IsActiveAndEnabled());
    _seenChange = GetTransform().ChangeCount();
}

void Collider::ShapeChanged()
{
    if (_shape == nullptr) {
        return;
    }
    // Any pointer obtained earlier from Shape() is invalid after this.
    _system->World().DestroyCollider(*_shape);
    _shape = nullptr;
    CreateShape();
}

void Collider::DetachFromSystem()
{
    _system = nullptr;
    _shape = nullptr;
    _rigidbody = nullptr;
}

// --- Placement ---------------------------------------------------------------------------

Pose Collider::PlacementPose() const
{
    const Core::Transform& transform = GetTransform();
    const Pose center{_center * transform.LossyScale(), Math::Quat(1.0f, 0.0f, 0.0f, 0.0f)};
    const Pose world = WorldPoseOf(transform) * center;
    if (_rigidbody == nullptr) {
        return world;
    }
    // The centre was scaled above, but a Pose carries no scale, so the offset is in world units:
    // unrotated, a body at x = 10 and a collider at x = 12 give 2.
    return WorldPoseOf(_rigidbody->GetTransform()).Inverse() * world;
}

Rigidbody* Collider::FindBody(const Rigidbody* leaving) const
{
    for (Core::Transform* t = &GetTransform(); t != nullptr; t = t->Parent()) {
        Rigidbody* candidate = t->GetComponent<Rigidbody>();
        // A Rigidbody whose Body() is still null is passed over and the search goes on upwards; a
        // later Rebind can pick it.
        if (candidate != nullptr && candidate != leaving && candidate->Body() != nullptr) {
            return candidate;
        }
    }
    return nullptr;
}

void Collider::Rebind(const Rigidbody* leaving)
{
    if (_shape == nullptr) {
        return;
    }
    Rigidbody* body = FindBody(leaving);
    if (body == _rigidbody) {
        return;
    }
    // Updated before the call below, so that PlacementPose is computed in the new body's frame.
    _rigidbody = body;
    _system->World().AttachCollider(*_shape, body != nullptr ? body->Body() : nullptr, PlacementPose());
}

void Collider::SyncPlacement()
{
    if (_shape == nullptr) {
        return;
    }
    // Tested ahead of the early exit below, so a layer change is picked up even if the transform
    // has not changed.
    if (_shape->Layer() != GetGameObject().Layer()) {
        _shape->SetLayer(GetGameObject().Layer());
    }
    const std::uint64_t change = GetTransform().ChangeCount();
    if (change == _seenChange) {
        return;
    }
    _seenChange = change;
    // The body's own object moving is the body's business, not a new placement.
    if (_rigidbody != nullptr && &_rigidbody->GetGameObject() == &GetGameObject()) {
        return;
    }
    const Pose pose = PlacementPose();
    // A child carried along by its body keeps the same relative pose, so nothing is sent. A new
    // scale shifts the centre offset here but does not resize the geometry, as BuildShape is not
    // called.
    if (!SamePose(pose, _shape->LocalPose())) {
        _shape->SetLocalPose(pose);
    }
}

} // namespace Engine::Physics
