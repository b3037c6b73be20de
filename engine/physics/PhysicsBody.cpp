/*
 * Drives one Bullet rigid body, plus a separate collision object for triggers, from settings held
 * in the object's own frame. Poses pass through ComPoseFor on the way in and its inverse in
 * GetPose on the way out. Pushes gather in pending fields until PrepareStep folds them, the
 * freezes and the drag into Bullet's velocity; after Bullet has stepped, FinishStep corrects the
 * result and moves the trigger object along. Mass and freeze changes only set a dirty flag that
 * PrepareStep acts on, while kinematic, sleep and enabled changes reach Bullet at once.
 */
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Physics {

using Detail::FromBt;
using Detail::ToBt;

namespace {

// The isfinite test also catches NaN, which the comparison with 0 would let through.
float CheckedDrag(float drag, const char* what)
{
    if (!std::isfinite(drag) || drag < 0.0f) {
        throw std::invalid_argument(std::string(what) + " must be a finite value >= 0");
    }
    return drag;
}

} // namespace

// Starts the body as dynamic, even when the settings ask for kinematic. The checks on drag and
// mass throw before any Bullet body exists, so a failed construction leaves nothing in the world.
PhysicsBody::PhysicsBody(PhysicsWorld& world, std::uint64_t serial, const BodySettings& settings)
    : _world(&world),
      _serial(serial),
      _solidShape(std::make_unique<btCompoundShape>()),
      _triggerShape(std::make_unique<btCompoundShape>()),
      _mass(settings.Mass),
      _centerOfMass(settings.CenterOfMass),
      _linearDrag(CheckedDrag(settings.LinearDrag, "linear drag")),
      _angularDrag(CheckedDrag(settings.AngularDrag, "angular drag")),
      _freezes(settings.Freezes),
      _mode(settings.Mode),
      _sleepAllowed(settings.SleepAllowed),
      _userData(settings.UserData)
{
    if (!std::isfinite(_mass) || _mass <= 0.0f) {
        throw std::invalid_argument("body mass must be a finite value > 0");
    }
    // The unit inertia is a placeholder until ApplyMassProperties runs below. With no motion
    // state, Bullet takes the start pose from m_startWorldTransform.
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _solidShape.get(), btVector3(1, 1, 1));
    info.m_startWorldTransform = ToBt(ComPoseFor(settings.StartPose));
    info.m_friction = PhysicsMaterial{}.Friction;
    _rigid = std::make_unique<btRigidBody>(info);
    // Gyroscopic terms on a bounds-approximated inertia only add drift; the game never spins fast.
    _rigid->setFlags(0);
    // PrepareStep applies the drag itself, so Bullet's damping must stay zero or the body would be
    // slowed twice.
    _rigid->setDamping(0.0f, 0.0f);
    Detail::TagObject(*_rigid, Detail::c_kindBody, this);

    _triggerObject = std::make_unique<btCollisionObject>();
    _triggerObject->setCollisionShape(_triggerShape.get());
    // The trigger object takes part in collision detection but gets no contact response, so it
    // never pushes anything.
    _triggerObject->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _triggerObject->forceActivationState(DISABLE_DEACTIVATION);
    Detail::TagObject(*_triggerObject, Detail::c_kindBodyTriggers, this);

    _rigid->forceActivationState(_sleepAllowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    ApplyMassProperties();
    UpdateWorldMembership();
    SyncTriggerObject();
    // Comes last because SetKinematic returns early unless the state changes, and _kinematic
    // starts as false.
    if (settings.IsKinematic) {
        SetKinematic(true);
    }
}

// Bullet's world holds plain pointers to these objects, so they must leave it before the members
// free them.
PhysicsBody::~PhysicsBody() { RemoveFromWorld(); }

// --- Pose ---------------------------------------------------------------------------

Pose PhysicsBody::ComPoseFor(const Pose& objectPose) const
{
    // The offset turns with the object. With a centre of mass of (0, 1, 0), an unrotated object at
    // (5, 0, 0) gives (5, 1, 0), and GetPose subtracts the same offset to get back (5, 0, 0).
    return Pose{objectPose.Position + objectPose.Rotation * _centerOfMass, objectPose.Rotation};
}

Pose PhysicsBody::GetPose() const
{
    const Pose com = FromBt(_rigid->getWorldTransform());
    return Pose{com.Position - com.Rotation * _centerOfMass, com.Rotation};
}

void PhysicsBody::SetPose(const Pose& pose)
{
    const btTransform com = ToBt(ComPoseFor(pose));
    if (_kinematic) {
        // Keep the interpolation transform of the last step: Bullet derives the
        // kinematic velocity from the move, so a sliding rider still pushes things.
        _rigid->setWorldTransform(com);
    } else {
        // For a dynamic body this call also resets the interpolation transform, so the jump is not
        // taken for motion.
        _rigid->setCenterOfMassTransform(com);
    }
    if (_sleepAllowed) {
        _rigid->activate(true);
    }
    SyncTriggerObject();
    // Refreshes the broadphase boxes now, so that queries made before the next step find the body
    // at its new place.
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
    if (_rigidInWorld) {
        world.updateSingleAabb(_rigid.get());
    }
    if (_triggerInWorld) {
        world.updateSingleAabb(_triggerObject.get());
    }
}

void PhysicsBody::SetPosition(const Math::Vec3& position) { SetPose(Pose{position, Rotation()}); }

void PhysicsBody::SetRotation(const Math::Quat& rotation) { SetPose(Pose{Position(), rotation}); }

Math::Vec3 PhysicsBody::WorldCenterOfMass() const { return FromBt(_rigid->getWorldTransform().getOrigin()); }

// --- Velocity -----------------------------------------------------------------------

Math::Vec3 PhysicsBody::Velocity() const { return FromBt(_rigid->getLinearVelocity()); }

// Freezes are not applied here; a frozen part of the velocity can be read back until the next
// PrepareStep removes it.
void PhysicsBody::SetVelocity(const Math::Vec3& velocity)
{
    if (_kinematic) {
        return;
    }
    _rigid->setLinearVelocity(ToBt(velocity));
    if (_sleepAllowed) {
        _rigid->activate(true);
    }
}

Math::Vec3 PhysicsBody::AngularVelocity() const { return FromBt(_rigid->getAngularVelocity()); }

void PhysicsBody::SetAngularVelocity(const Math::Vec3& velocity)
{
    if (_kinematic) {
        return;
    }
    _rigid->setAngularVelocity(ToBt(velocity));
    if (_sleepAllowed) {
        _rigid->activate(true);
    }
}

// Calls add up until the next step. Switching kinematic or enabled state discards the sum.
void PhysicsBody::AddVelocityChange(const Math::Vec3& change)
{
    if (!_kinematic) {
        _pendingVelocityChange += change;
    }
}

void PhysicsBody::AddImpulse(const Math::Vec3& impulse)
{
    if (!_kinematic) {
        _pendingImpulse += impulse;
    }
}

// --- Mass ---------------------------------------------------------------------------

void PhysicsBody::SetMass(float mass)
{
    if (!std::isfinite(mass) || mass <= 0.0f) {
        throw std::invalid_argument("body mass must be a finite value > 0");
    }
    // Mass() returns the new value at once, while Bullet's mass and inertia wait for PrepareStep.
    if (mass != _mass) {
        _mass = mass;
        _massDirty = true;
    }
}

void PhysicsBody::SetCenterOfMass(const Math::Vec3& local)
{
    // Must be read before _centerOfMass changes, because GetPose subtracts the current offset. For
    // an unrotated object at the origin, moving the centre to (0, 1, 0) puts Bullet's origin there
    // and leaves the object at (0, 0, 0).
    const Pose pose = GetPose();
    _centerOfMass = local;
    RebuildShapes();
    const btTransform com = ToBt(ComPoseFor(pose));
    _rigid->setCenterOfMassTransform(com);
    SyncTriggerObject();
}

void PhysicsBody::ApplyMassProperties()
{
    // Cleared even for a kinematic body, which keeps its zero mass in Bullet; SetKinematic(false)
    // calls this again, so a change made meanwhile is not lost.
    _massDirty = false;
    if (_kinematic) {
        return;
    }
    btVector3 inertia(0.1f * _mass, 0.1f * _mass, 0.1f * _mass); // a 0.5 m sphere when there is no solid shape
    if (_solidShape->getNumChildShapes() > 0) {
        // Bullet approximates a compound's inertia by its bounding box.
        _solidShape->calculateLocalInertia(_mass, inertia);
    }
    // Rotation freezes are about the body's own axes: an axis with no inertia
    // inverse cannot gain angular velocity from gravity, contacts or joints.
    if (_freezes & FreezeRotationX)
        inertia.setX(0.0f);
    if (_freezes & FreezeRotationY)
        inertia.setY(0.0f);
    if (_freezes & FreezeRotationZ)
        inertia.setZ(0.0f);
    // The mass goes first: setGravity turns the acceleration into a force with it, and
    // updateInertiaTensor uses the inverse inertia set here.
    _rigid->setMassProps(_mass, inertia);
    _rigid->setGravity(ToBt(_world->Gravity()));
    _rigid->updateInertiaTensor();
    _rigid->setLinearFactor(btVector3((_freezes & FreezePositionX) ? 0.0f : 1.0f,
                                      (_freezes & FreezePositionY) ? 0.0f : 1.0f,
                                      (_freezes & FreezePositionZ) ? 0.0f : 1.0f));
}

// --- Behaviour ----------------------------------------------------------------------

void PhysicsBody::SetKinematic(bool kinematic)
{
    if (kinematic == _kinematic) {
        return;
    }
    _kinematic = kinematic;
    // Pushes gathered in the old mode must not appear after the switch.
    _pendingVelocityChange = Math::Vec3(0.0f);
    _pendingImpulse = Math::Vec3(0.0f);
    if (kinematic) {
        // Bullet's kinematic state: the flag plus zero inverse mass (which also sets the static flag).
        _rigid->setCollisionFlags(_rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        _rigid->setMassProps(0.0f, btVector3(0, 0, 0));
        _rigid->updateInertiaTensor();
        _rigid->forceActivationState(DISABLE_DEACTIVATION);
    } else {
        _rigid->setCollisionFlags(_rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        // Works only because _kinematic is already false here; ApplyMassProperties returns early
        // for a kinematic body. It restores the real mass that kinematic mode had replaced with
        // zero.
        ApplyMassProperties();
        _rigid->forceActivationState(_sleepAllowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
    // Both directions start at rest. Matching the interpolation transform to the current one keeps
    // Bullet from deriving a velocity from an older pose.
    _rigid->setLinearVelocity(btVector3(0, 0, 0));
    _rigid->setAngularVelocity(btVector3(0, 0, 0));
    _rigid->setInterpolationWorldTransform(_rigid->getWorldTransform());
    _rigid->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    _rigid->setInterpolationAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsBody::SetLinearDrag(float drag) { _linearDrag = CheckedDrag(drag, "linear drag"); }

void PhysicsBody::SetAngularDrag(float drag) { _angularDrag = CheckedDrag(drag, "angular drag"); }

void PhysicsBody::SetFreezes(std::uint8_t freezes)
{
    // Unknown bits are dropped first, so they cannot mark the mass as changed.
    freezes &= FreezeAll;
    if (freezes != _freezes) {
        _freezes = freezes;
        _massDirty = true;
    }
}

void PhysicsBody::SetCollisionMode(CollisionMode mode)
{
    _mode = mode;
    RebuildShapes();
}

void PhysicsBody::SetSleepAllowed(bool allowed)
{
    _sleepAllowed = allowed;
    // A kinematic body keeps deactivation disabled; SetKinematic(false) applies the stored choice
    // later.
    if (!_kinematic) {
        _rigid->forceActivationState(allowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
}

void PhysicsBody::SetEnabled(bool enabled)
{
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    // Pushes are dropped both on disabling and on enabling, so a body does not come back with an
    // old impulse.
    _pendingVelocityChange = Math::Vec3(0.0f);
    _pendingImpulse = Math::Vec3(0.0f);
    if (!enabled) {
        _world->ForgetPairs(*this);
    }
    UpdateWorldMembership();
}

// --- Stepping -----------------------------------------------------------------------

Math::Vec3 PhysicsBody::WithoutFrozenRotation(const Math::Vec3& angular) const
{
    const std::uint8_t rotation = _freezes & FreezeRotation;
    if (rotation == 0) {
        return angular;
    }
    if (rotation == FreezeRotation) {
        return Math::Vec3(0.0f);
    }
    // The freezes are local, so the spin is taken into the body's frame, trimmed and turned back.
    // For a body yawed 90 degrees about Y with X frozen, local X points along world -Z, so a spin
    // of (0, 1, -2) becomes (0, 1, 0).
    const Math::Quat q = Rotation();
    Math::Vec3 local = glm::inverse(q) * angular;
    if (rotation & FreezeRotationX)
        local.x = 0.0f;
    if (rotation & FreezeRotationY)
        local.y = 0.0f;
    if (rotation & FreezeRotationZ)
        local.z = 0.0f;
    return q * local;
}

void PhysicsBody::PrepareStep(float step)
{
    // Pending pushes are taken and cleared before the early return, so those given to a body
    // outside the world are lost, not saved up.
    const Math::Vec3 change = _pendingVelocityChange;
    const Math::Vec3 impulse = _pendingImpulse;
    _pendingVelocityChange = Math::Vec3(0.0f);
    _pendingImpulse = Math::Vec3(0.0f);
    if (!_rigidInWorld || _kinematic) {
        return;
    }
    if (_massDirty) {
        ApplyMassProperties();
    }
    // An impulse of 160 on a mass of 80 adds 2 m/s, while a velocity change is added as it is. The
    // freezes come after the sum, so a push along a frozen axis has no effect.
    Math::Vec3 velocity = FromBt(_rigid->getLinearVelocity()) + change + impulse / _mass;
    if (_freezes & FreezePositionX)
        velocity.x = 0.0f;
    if (_freezes & FreezePositionY)
        velocity.y = 0.0f;
    if (_freezes & FreezePositionZ)
        velocity.z = 0.0f;
    // The usual engine damping, v / (1 + drag * dt): unbounded drag stays stable,
    // unlike Bullet's (1 - d)^dt that clamps d to 1.
    if (_linearDrag != 0.0f) {
        // With drag 2 and a step of 0.02 s the factor is 1 / 1.04, about 0.96. It stays above zero
        // for any finite drag, so drag cannot reverse the motion.
        velocity *= 1.0f / (1.0f + _linearDrag * step);
    }
    Math::Vec3 angular = WithoutFrozenRotation(FromBt(_rigid->getAngularVelocity()));
    if (_angularDrag != 0.0f) {
        angular *= 1.0f / (1.0f + _angularDrag * step);
    }
    _rigid->setLinearVelocity(ToBt(velocity));
    _rigid->setAngularVelocity(ToBt(angular));
    // Sampled anew each step, so a teleport between steps is not swept by ClampContinuousMotion.
    _stepStart = WorldCenterOfMass();
    // Only a real push wakes the body; waking it on each step would keep it from ever sleeping.
    if (_sleepAllowed && (change != Math::Vec3(0.0f) || impulse != Math::Vec3(0.0f))) {
        _rigid->activate(true);
    }
}

void PhysicsBody::FinishStep()
{
    if (_rigidInWorld && !_kinematic) {
        // The step may have turned the body, so a spin that was clear of the frozen axes before
        // can have a part along them now.
        if ((_freezes & FreezeRotation) != 0) {
            _rigid->setAngularVelocity(ToBt(WithoutFrozenRotation(FromBt(_rigid->getAngularVelocity()))));
        }
        if (_mode == CollisionMode::Continuous) {
            ClampContinuousMotion();
        }
    }
    // Comes after the clamp, so the triggers follow the corrected pose.
    SyncTriggerObject();
}

void PhysicsBody::ClampContinuousMotion()
{
    // Bullet's own motion clamping only handles bodies whose shape is a single
    // convex; ours are compounds. Same idea: sweep a sphere inside the body along
    // the step's motion and stop it at the first solid it would have passed.
    const float radius = _rigid->getCcdSweptSphereRadius();
    // A radius of 0 turns the sweep off. Past the length check below, length is greater than zero,
    // so the divisions by it are valid.
    if (radius <= 0.0f) {
        return;
    }
    const Math::Vec3 end = WorldCenterOfMass();
    const Math::Vec3 motion = end - _stepStart;
    const float length = glm::length(motion);
    if (length <= radius) {
        return;
    }
    QueryFilter filter;
    // Sweeps only against layers the solid colliders collide with, and skips this body, which the
    // sphere starts inside.
    filter.Layers = _solidCollidesWith;
    filter.IgnoreBody = this;
    const std::optional<QueryHit> hit = _world->SphereCast(_stepStart, radius, motion / length, length, filter);
    if (!hit) {
        return;
    }
    btTransform transform = _rigid->getWorldTransform();
    // For a motion of 1 m with a hit at 0.6 m, the centre of mass goes back to 60 percent of the
    // way. Only the position changes; rotation and velocity stay as the step left them.
    transform.setOrigin(ToBt(_stepStart + motion * (hit->Distance / length)));
    _rigid->setWorldTransform(transform);
    _rigid->setInterpolationWorldTransform(transform);
}

} // namespace Engine::Physics
