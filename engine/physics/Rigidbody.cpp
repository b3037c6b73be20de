/*
 * Keeps a game object and one simulated body in step. _settings can be written before Awake
 * creates the body and read at any time; afterwards ApplySetting writes to both. Awake creates the
 * body switched off and OnEnable switches it on. PushTransform and PullTransform copy the pose in
 * either direction, and _seenChange holds the transform's change count at the last sync so that a
 * known pose is not pushed again. The body lives in the system's world, so _body is a plain
 * pointer that OnDestroy or DetachFromSystem clears.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsSystem.h"

namespace Engine::Physics {

void Rigidbody::Register(Core::TypeRegistry& types)
{
    types.Enum<CollisionMode>("CollisionMode",
                              {{"Discrete", CollisionMode::Discrete}, {"Continuous", CollisionMode::Continuous}});
    // Values go through the component's setters, so those read before Awake wait in _settings and
    // later ones reach the live body at once. The quoted names are the keys that files use; "drag"
    // ends up in LinearDrag.
    types.Component<Rigidbody>("Rigidbody")
        .Setter<float>(
            "mass", [](Rigidbody& rb, float v) { rb.SetMass(v); }, Core::Checks::Positive())
        .Setter<Math::Vec3>(
            "centerOfMass", [](Rigidbody& rb, Math::Vec3 v) { rb.SetCenterOfMass(v); }, Core::Checks::FiniteVector())
        .Setter<bool>("isKinematic", [](Rigidbody& rb, bool v) { rb.SetKinematic(v); })
        .Setter<float>(
            "drag", [](Rigidbody& rb, float v) { rb.SetDrag(v); }, Core::Checks::AtLeast(0.0f))
        .Setter<float>(
            "angularDrag", [](Rigidbody& rb, float v) { rb.SetAngularDrag(v); }, Core::Checks::AtLeast(0.0f))
        .Setter<std::uint8_t>("constraints", [](Rigidbody& rb, std::uint8_t v) { rb.SetConstraints(v); })
        .Setter<CollisionMode>("collisionMode", [](Rigidbody& rb, CollisionMode v) { rb.SetCollisionMode(v); })
        .Setter<bool>("sleepAllowed", [](Rigidbody& rb, bool v) { rb.SetSleepAllowed(v); });
}

Rigidbody::Rigidbody(const Rigidbody& other) : Core::Component(other), _settings(other._settings)
{
    // Body() hands out the live body, so these three values may have been changed there without
    // _settings knowing.
    if (other._body != nullptr) {
        // A clone starts with the original's current state, not its creation settings.
        _settings.Mass = other._body->Mass();
        _settings.CenterOfMass = other._body->CenterOfMass();
        _settings.IsKinematic = other._body->IsKinematic();
    }
    // The copied pointer would name the original; Awake puts the clone's own address here.
    _settings.UserData = nullptr;
}

// --- Lifecycle ----------------------------------------------------------------------

void Rigidbody::Awake()
{
    _system = &PhysicsSystem::Require(GetWorld());
    Core::Transform& transform = GetTransform();
    _settings.StartPose = Pose{transform.Position(), transform.Rotation()};
    _settings.UserData = this;
    _body = &_system->World().CreateBody(_settings);
    // Stays out of the simulation until OnEnable, so an object that wakes inactive does not take
    // part.
    _body->SetEnabled(false);
    // The body was just created at this pose, so the push in OnEnable has nothing to do unless the
    // object moves in between.
    RememberTransform();
    _system->Add(*this);
    RebindColliders(false);
}

void Rigidbody::OnEnable()
{
    if (_body != nullptr) {
        // While disabled the body is not pulled from, so the object's transform is the newer pose
        // and is applied before the body rejoins.
        PushTransform();
        _body->SetEnabled(true);
    }
}

void Rigidbody::OnDisable()
{
    if (_body != nullptr) {
        _body->SetEnabled(false);
    }
}

void Rigidbody::OnDestroy()
{
    // Either Awake never ran or DetachFromSystem has already dropped both pointers.
    if (_body == nullptr || _system == nullptr) {
        return;
    }
    // Colliders let go while the body still exists; it is destroyed only after that.
    RebindColliders(true);
    _system->Remove(*this);
    _system->World().DestroyBody(*_body);
    _body = nullptr;
}

void Rigidbody::RebindColliders(bool leaving)
{
    for (Collider* collider : GetGameObject().GetComponentsInChildren<Collider>(true)) {
        collider->Rebind(leaving ? this : nullptr);
    }
}

void Rigidbody::DetachFromSystem()
{
    // The body is not destroyed here, because it goes with the system's simulation. Settings stay
    // readable, and pose reads fall back to the transform.
    _system = nullptr;
    _body = nullptr;
}

// --- Transform sync ---------------------------------------------------------------------

void Rigidbody::RememberTransform() { _seenChange = GetTransform().ChangeCount(); }

void Rigidbody::PushTransform()
{
    if (_body == nullptr || GetTransform().ChangeCount() == _seenChange) {
        return;
    }
    Core::Transform& transform = GetTransform();
    _body->SetPose(Pose{transform.Position(), transform.Rotation()});
    RememberTransform();
}

void Rigidbody::PullTransform()
{
    if (_body == nullptr || !_body->IsEnabled()) {
        return;
    }
    const Pose pose = _body->GetPose();
    Core::Transform& transform = GetTransform();
    // A body that has not moved causes no transform write. The comparison is exact, with no
    // tolerance.
    if (transform.Position() != pose.Position || transform.Rotation() != pose.Rotation) {
        transform.SetPositionAndRotation(pose.Position, pose.Rotation);
    }
    // Taken after the write, so the next PushTransform does not mistake this pose for an outside
    // move and teleport the body.
    RememberTransform();
}

// --- Pose ------------------------------------------------------------------------------

Math::Vec3 Rigidbody::Position() const { return _body != nullptr ? _body->Position() : GetTransform().Position(); }

Math::Quat Rigidbody::Rotation() const { return _body != nullptr ? _body->Rotation() : GetTransform().Rotation(); }

// Before Awake only the transform is written; Awake then reads it as the start pose.
void Rigidbody::SetPosition(const Math::Vec3& position)
{
    GetTransform().SetPosition(position);
    if (_body != nullptr) {
        _body->SetPosition(position);
        RememberTransform();
    }
}

void Rigidbody::SetRotation(const Math::Quat& rotation)
{
    GetTransform().SetRotation(rotation);
    if (_body != nullptr) {
        _body->SetRotation(rotation);
        RememberTransform();
    }
}

// --- Velocity ----------------------------------------------------------------------------

Math::Vec3 Rigidbody::Velocity() const { return _body != nullptr ? _body->Velocity() : Math::Vec3(0.0f); }

// Unlike a setting, a velocity given before Awake is not kept: without a body the call does
// nothing. The same holds for velocity changes and impulses.
void Rigidbody::SetVelocity(const Math::Vec3& velocity)
{
    if (_body != nullptr)
        _body->SetVelocity(velocity);
}

Math::Vec3 Rigidbody::AngularVelocity() const { return _body != nullptr ? _body->AngularVelocity() : Math::Vec3(0.0f); }

void Rigidbody::SetAngularVelocity(const Math::Vec3& velocity)
{
    if (_body != nullptr)
        _body->SetAngularVelocity(velocity);
}

void Rigidbody::AddVelocityChange(const Math::Vec3& change)
{
    if (_body != nullptr)
        _body->AddVelocityChange(change);
}

void Rigidbody::AddImpulse(const Math::Vec3& impulse)
{
    if (_body != nullptr)
        _body->AddImpulse(impulse);
}

// --- Settings -------------------------------------------------------------------------------

void Rigidbody::SetMass(float mass) { ApplySetting(&PhysicsBody::SetMass, &BodySettings::Mass, mass); }

void Rigidbody::SetCenterOfMass(const Math::Vec3& local)
{
    // ApplySetting calls the live body first, so if it throws on a bad value, _settings keeps the
    // old one. Without a body the value is only stored, and CreateBody receives it in Awake.
    ApplySetting(&PhysicsBody::SetCenterOfMass, &BodySettings::CenterOfMass, local);
}

void Rigidbody::SetKinematic(bool kinematic)
{
    ApplySetting(&PhysicsBody::SetKinematic, &BodySettings::IsKinematic, kinematic);
}

void Rigidbody::SetDrag(float drag) { ApplySetting(&PhysicsBody::SetLinearDrag, &BodySettings::LinearDrag, drag); }

void Rigidbody::SetAngularDrag(float drag)
{
    ApplySetting(&PhysicsBody::SetAngularDrag, &BodySettings::AngularDrag, drag);
}

void Rigidbody::SetConstraints(std::uint8_t freezes)
{
    // Replaces the whole set of bits, so pass the freezes to keep along with any new one.
    ApplySetting(&PhysicsBody::SetFreezes, &BodySettings::Freezes, freezes);
}

void Rigidbody::SetCollisionMode(CollisionMode mode)
{
    // Both member pointers must name the same setting: Mode() reads _settings, so a mismatched
    // pair would report something the body does not use.
    ApplySetting(&PhysicsBody::SetCollisionMode, &BodySettings::Mode, mode);
}

void Rigidbody::SetSleepAllowed(bool allowed)
{
    ApplySetting(&PhysicsBody::SetSleepAllowed, &BodySettings::SleepAllowed, allowed);
}

} // namespace Engine::Physics
