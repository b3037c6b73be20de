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

float CheckedDrag(float drag, const char* what)
{
    if (!std::isfinite(drag) || drag < 0.0f) {
        throw std::invalid_argument(std::string(what) + " must be a finite value >= 0");
    }
    return drag;
}

void ClearChildren(btCompoundShape& compound)
{
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
}

} // namespace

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
    btRigidBody::btRigidBodyConstructionInfo info(_mass, nullptr, _solidShape.get(), btVector3(1, 1, 1));
    info.m_startWorldTransform = ToBt(ComPoseFor(settings.StartPose));
    info.m_friction = PhysicsMaterial{}.Friction;
    _rigid = std::make_unique<btRigidBody>(info);
    // Gyroscopic terms on a bounds-approximated inertia only add drift; the game never spins fast.
    _rigid->setFlags(0);
    _rigid->setDamping(0.0f, 0.0f);
    Detail::TagObject(*_rigid, Detail::c_kindBody, this);

    _triggerObject = std::make_unique<btCollisionObject>();
    _triggerObject->setCollisionShape(_triggerShape.get());
    _triggerObject->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT |
                                      btCollisionObject::CF_NO_CONTACT_RESPONSE);
    _triggerObject->forceActivationState(DISABLE_DEACTIVATION);
    Detail::TagObject(*_triggerObject, Detail::c_kindBodyTriggers, this);

    _rigid->forceActivationState(_sleepAllowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    ApplyMassProperties();
    UpdateWorldMembership();
    SyncTriggerObject();
    if (settings.IsKinematic) {
        SetKinematic(true);
    }
}

PhysicsBody::~PhysicsBody()
{
    RemoveFromWorld();
}

// --- Pose ---------------------------------------------------------------------------

Pose PhysicsBody::ComPoseFor(const Pose& objectPose) const
{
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
        _rigid->setCenterOfMassTransform(com);
    }
    if (_sleepAllowed) {
        _rigid->activate(true);
    }
    SyncTriggerObject();
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
    if (_rigidInWorld) {
        world.updateSingleAabb(_rigid.get());
    }
    if (_triggerInWorld) {
        world.updateSingleAabb(_triggerObject.get());
    }
}

void PhysicsBody::SetPosition(const Math::Vec3& position)
{
    SetPose(Pose{position, Rotation()});
}

void PhysicsBody::SetRotation(const Math::Quat& rotation)
{
    SetPose(Pose{Position(), rotation});
}

Math::Vec3 PhysicsBody::WorldCenterOfMass() const
{
    return FromBt(_rigid->getWorldTransform().getOrigin());
}

// --- Velocity -----------------------------------------------------------------------

Math::Vec3 PhysicsBody::Velocity() const
{
    return FromBt(_rigid->getLinearVelocity());
}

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

Math::Vec3 PhysicsBody::AngularVelocity() const
{
    return FromBt(_rigid->getAngularVelocity());
}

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
    if (mass != _mass) {
        _mass = mass;
        _massDirty = true;
    }
}

void PhysicsBody::SetCenterOfMass(const Math::Vec3& local)
{
    const Pose pose = GetPose();
    _centerOfMass = local;
    RebuildShapes();
    const btTransform com = ToBt(ComPoseFor(pose));
    _rigid->setCenterOfMassTransform(com);
    SyncTriggerObject();
}

void PhysicsBody::ApplyMassProperties()
{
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
    if (_freezes & FreezeRotationX) inertia.setX(0.0f);
    if (_freezes & FreezeRotationY) inertia.setY(0.0f);
    if (_freezes & FreezeRotationZ) inertia.setZ(0.0f);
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
        ApplyMassProperties();
        _rigid->forceActivationState(_sleepAllowed ? ACTIVE_TAG : DISABLE_DEACTIVATION);
    }
    _rigid->setLinearVelocity(btVector3(0, 0, 0));
    _rigid->setAngularVelocity(btVector3(0, 0, 0));
    _rigid->setInterpolationWorldTransform(_rigid->getWorldTransform());
    _rigid->setInterpolationLinearVelocity(btVector3(0, 0, 0));
    _rigid->setInterpolationAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsBody::SetLinearDrag(float drag)
{
    _linearDrag = CheckedDrag(drag, "linear drag");
}

void PhysicsBody::SetAngularDrag(float drag)
{
    _angularDrag = CheckedDrag(drag, "angular drag");
}

void PhysicsBody::SetFreezes(std::uint8_t freezes)
{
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
    _pendingVelocityChange = Math::Vec3(0.0f);
    _pendingImpulse = Math::Vec3(0.0f);
    if (!enabled) {
        _world->ForgetPairs(*this);
    }
    UpdateWorldMembership();
}

// --- Shapes and world membership ----------------------------------------------------

void PhysicsBody::RebuildShapes()
{
    ClearChildren(*_solidShape);
    ClearChildren(*_triggerShape);
    LayerMask solidLayers = 0;
    LayerMask solidCollides = 0;
    LayerMask triggerLayers = 0;
    LayerMask triggerCollides = 0;
    const Pose comFrame{-_centerOfMass, Math::Quat(1.0f, 0.0f, 0.0f, 0.0f)};
    for (PhysicsCollider* collider : _colliders) {
        if (!collider->_enabled) {
            continue;
        }
        btCompoundShape& compound = collider->_trigger ? *_triggerShape : *_solidShape;
        for (std::size_t i = 0; i < collider->_leaves.size(); ++i) {
            const Pose local = comFrame * collider->_localPose * collider->_leafPoses[i];
            compound.addChildShape(ToBt(local), collider->_leaves[i].get());
        }
        const LayerMask bit = LayerBit(collider->_layer);
        const LayerMask collides = _world->Layers().CollisionMask(collider->_layer);
        if (collider->_trigger) {
            triggerLayers |= bit;
            triggerCollides |= collides;
        } else {
            solidLayers |= bit;
            solidCollides |= collides;
        }
    }
    const bool filterChanged = solidLayers != _solidLayers || solidCollides != _solidCollidesWith ||
                               triggerLayers != _triggerLayers || triggerCollides != _triggerCollidesWith;
    _solidLayers = solidLayers;
    _solidCollidesWith = solidCollides;
    _triggerLayers = triggerLayers;
    _triggerCollidesWith = triggerCollides;

    _massDirty = true;
    ApplyMassProperties();

    if (_mode == CollisionMode::Continuous && _solidShape->getNumChildShapes() > 0) {
        btVector3 min;
        btVector3 max;
        _solidShape->getAabb(btTransform::getIdentity(), min, max);
        const btVector3 half = 0.5f * (max - min);
        const float radius = 0.5f * std::min({half.x(), half.y(), half.z()});
        _rigid->setCcdMotionThreshold(radius);
        _rigid->setCcdSweptSphereRadius(radius);
    } else {
        _rigid->setCcdMotionThreshold(0.0f);
        _rigid->setCcdSweptSphereRadius(0.0f);
    }

    UpdateWorldMembership();
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
    if (filterChanged) {
        if (_rigidInWorld) {
            _rigid->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(_solidLayers);
            _rigid->getBroadphaseHandle()->m_collisionFilterMask = static_cast<int>(_solidCollidesWith);
            _world->RefreshFiltering(*_rigid);
        }
        if (_triggerInWorld) {
            _triggerObject->getBroadphaseHandle()->m_collisionFilterGroup = static_cast<int>(_triggerLayers);
            _triggerObject->getBroadphaseHandle()->m_collisionFilterMask = static_cast<int>(_triggerCollidesWith);
            _world->RefreshFiltering(*_triggerObject);
        }
    }
    if (_rigidInWorld) {
        world.updateSingleAabb(_rigid.get());
    }
    if (_triggerInWorld) {
        world.updateSingleAabb(_triggerObject.get());
    }
}

void PhysicsBody::UpdateWorldMembership()
{
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
    const bool wantRigid = _enabled;
    const bool wantTriggers = _enabled && _triggerShape->getNumChildShapes() > 0;
    if (wantRigid && !_rigidInWorld) {
        // Bullet files a body as static or moving when it is added, by its mass;
        // add it as a dynamic body so that a kinematic one can turn dynamic later.
        const bool kinematic = _kinematic;
        if (kinematic) {
            _kinematic = false;
            _rigid->setCollisionFlags(_rigid->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
            ApplyMassProperties();
        }
        world.addRigidBody(_rigid.get(), static_cast<int>(_solidLayers), static_cast<int>(_solidCollidesWith));
        _rigidInWorld = true;
        if (kinematic) {
            SetKinematic(true);
        }
        _rigid->setGravity(ToBt(_world->Gravity()));
    } else if (!wantRigid && _rigidInWorld) {
        world.removeRigidBody(_rigid.get());
        _rigidInWorld = false;
    }
    if (wantTriggers && !_triggerInWorld) {
        SyncTriggerObject();
        world.addCollisionObject(_triggerObject.get(), static_cast<int>(_triggerLayers),
                                 static_cast<int>(_triggerCollidesWith));
        _triggerInWorld = true;
    } else if (!wantTriggers && _triggerInWorld) {
        world.removeCollisionObject(_triggerObject.get());
        _triggerInWorld = false;
    }
}

void PhysicsBody::RemoveFromWorld()
{
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
    if (_rigidInWorld) {
        world.removeRigidBody(_rigid.get());
        _rigidInWorld = false;
    }
    if (_triggerInWorld) {
        world.removeCollisionObject(_triggerObject.get());
        _triggerInWorld = false;
    }
}

void PhysicsBody::SyncTriggerObject()
{
    _triggerObject->setWorldTransform(_rigid->getWorldTransform());
    _triggerObject->setInterpolationWorldTransform(_rigid->getWorldTransform());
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
    const Math::Quat q = Rotation();
    Math::Vec3 local = glm::inverse(q) * angular;
    if (rotation & FreezeRotationX) local.x = 0.0f;
    if (rotation & FreezeRotationY) local.y = 0.0f;
    if (rotation & FreezeRotationZ) local.z = 0.0f;
    return q * local;
}

void PhysicsBody::PrepareStep(float step)
{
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
    Math::Vec3 velocity = FromBt(_rigid->getLinearVelocity()) + change + impulse / _mass;
    if (_freezes & FreezePositionX) velocity.x = 0.0f;
    if (_freezes & FreezePositionY) velocity.y = 0.0f;
    if (_freezes & FreezePositionZ) velocity.z = 0.0f;
    // The usual engine damping, v / (1 + drag * dt): unbounded drag stays stable,
    // unlike Bullet's (1 - d)^dt that clamps d to 1.
    if (_linearDrag != 0.0f) {
        velocity *= 1.0f / (1.0f + _linearDrag * step);
    }
    Math::Vec3 angular = WithoutFrozenRotation(FromBt(_rigid->getAngularVelocity()));
    if (_angularDrag != 0.0f) {
        angular *= 1.0f / (1.0f + _angularDrag * step);
    }
    _rigid->setLinearVelocity(ToBt(velocity));
    _rigid->setAngularVelocity(ToBt(angular));
    _stepStart = WorldCenterOfMass();
    if (_sleepAllowed && (change != Math::Vec3(0.0f) || impulse != Math::Vec3(0.0f))) {
        _rigid->activate(true);
    }
}

void PhysicsBody::FinishStep()
{
    if (_rigidInWorld && !_kinematic) {
        if ((_freezes & FreezeRotation) != 0) {
            _rigid->setAngularVelocity(ToBt(WithoutFrozenRotation(FromBt(_rigid->getAngularVelocity()))));
        }
        if (_mode == CollisionMode::Continuous) {
            ClampContinuousMotion();
        }
    }
    SyncTriggerObject();
}

void PhysicsBody::ClampContinuousMotion()
{
    // Bullet's own motion clamping only handles bodies whose shape is a single
    // convex; ours are compounds. Same idea: sweep a sphere inside the body along
    // the step's motion and stop it at the first solid it would have passed.
    const float radius = _rigid->getCcdSweptSphereRadius();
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
    filter.Layers = _solidCollidesWith;
    filter.IgnoreBody = this;
    const std::optional<QueryHit> hit = _world->SphereCast(_stepStart, radius, motion / length, length, filter);
    if (!hit) {
        return;
    }
    btTransform transform = _rigid->getWorldTransform();
    transform.setOrigin(ToBt(_stepStart + motion * (hit->Distance / length)));
    _rigid->setWorldTransform(transform);
    _rigid->setInterpolationWorldTransform(transform);
}

} // namespace Engine::Physics
