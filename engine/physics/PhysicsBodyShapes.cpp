// PhysicsBody's Bullet side: the two compounds built from its colliders, and
// its objects' membership in Bullet's world.
#include "engine/physics/PhysicsBody.h"

#include "engine/physics/BulletConvert.h"
#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <algorithm>

namespace Engine::Physics {

using Detail::ToBt;

namespace {

void ClearChildren(btCompoundShape& compound)
{
    while (compound.getNumChildShapes() > 0) {
        compound.removeChildShapeByIndex(compound.getNumChildShapes() - 1);
    }
}

} // namespace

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

void PhysicsBody::MoveColliderParts(const PhysicsCollider& collider)
{
    if (!collider._enabled) {
        return;
    }
    // A child object that turns every step (a board under an animated rider)
    // must not rebuild the body each time: update its parts where they are.
    btCompoundShape& compound = collider._trigger ? *_triggerShape : *_solidShape;
    const Pose comFrame{-_centerOfMass, Math::Quat(1.0f, 0.0f, 0.0f, 0.0f)};
    std::size_t leaf = 0;
    for (int i = 0; i < compound.getNumChildShapes() && leaf < collider._leaves.size(); ++i) {
        if (compound.getChildShape(i) != collider._leaves[leaf].get()) {
            continue;
        }
        const Pose local = comFrame * collider._localPose * collider._leafPoses[leaf];
        compound.updateChildTransform(i, ToBt(local), leaf + 1 == collider._leaves.size());
        ++leaf;
    }
    if (!collider._trigger) {
        _massDirty = true;
        ApplyMassProperties();
    }
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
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

} // namespace Engine::Physics
