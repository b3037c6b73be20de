#include "engine/physics/PhysicsCollider.h"

#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <stdexcept>
#include <string>

namespace Engine::Physics {

using Detail::ToBt;

namespace {

void CheckLayer(int layer)
{
    if (layer < 0 || layer >= c_layerCount) {
        throw std::invalid_argument("collider layer " + std::to_string(layer) + " is outside 0..31");
    }
}

} // namespace

PhysicsCollider::PhysicsCollider(PhysicsWorld& world, std::uint32_t slot, std::uint32_t generation,
                                 std::uint64_t serial, const ColliderSettings& settings)
    : _world(&world),
      _slot(slot),
      _generation(generation),
      _serial(serial),
      _shape(settings.Shape),
      _localPose(settings.LocalPose),
      _trigger(settings.IsTrigger),
      _material(settings.Material),
      _layer(settings.Layer),
      _userData(settings.UserData)
{
    CheckLayer(_layer);
    _shape.Validate();
    Detail::BulletLeaves leaves = Detail::BuildLeaves(_shape, this);
    _leaves = std::move(leaves.Shapes);
    _leafPoses = std::move(leaves.Poses);
    _meshInterface = std::move(leaves.MeshInterface);
    _edgeInfo = std::move(leaves.EdgeInfo);

    // The Bullet object used while the collider is static. A single leaf at the
    // collider's origin is used directly; anything else goes through a compound.
    _staticObject = std::make_unique<btCollisionObject>();
    const bool direct = _leaves.size() == 1 && _leafPoses[0].Position == Math::Vec3(0.0f) &&
                        _leafPoses[0].Rotation == Math::Quat(1.0f, 0.0f, 0.0f, 0.0f);
    if (direct) {
        _staticObject->setCollisionShape(_leaves[0].get());
    } else {
        _staticCompound = std::make_unique<btCompoundShape>();
        for (std::size_t i = 0; i < _leaves.size(); ++i) {
            _staticCompound->addChildShape(ToBt(_leafPoses[i]), _leaves[i].get());
        }
        _staticCompound->setUserPointer(this);
        _staticObject->setCollisionShape(_staticCompound.get());
    }
    Detail::TagObject(*_staticObject, Detail::c_kindStatic, this);
    _staticObject->setWorldTransform(ToBt(_localPose));
}

PhysicsCollider::~PhysicsCollider()
{
    if (_staticInWorld) {
        _world->BulletWorld().removeCollisionObject(_staticObject.get());
    }
}

void PhysicsCollider::SetLocalPose(const Pose& pose)
{
    _localPose = pose;
    if (_body != nullptr) {
        _body->MoveColliderParts(*this);
        return;
    }
    _staticObject->setWorldTransform(ToBt(pose));
    if (_staticInWorld) {
        _world->BulletWorld().updateSingleAabb(_staticObject.get());
    }
}

Pose PhysicsCollider::WorldPose() const { return _body != nullptr ? _body->GetPose() * _localPose : _localPose; }

void PhysicsCollider::SetTrigger(bool trigger)
{
    if (trigger == _trigger) {
        return;
    }
    _trigger = trigger;
    if (_body != nullptr) {
        _body->RebuildShapes();
        return;
    }
    UpdateStaticFlags();
}

void PhysicsCollider::SetLayer(int layer)
{
    CheckLayer(layer);
    if (layer == _layer) {
        return;
    }
    _layer = layer;
    if (_body != nullptr) {
        _body->RebuildShapes();
        return;
    }
    if (_staticInWorld) {
        btBroadphaseProxy* proxy = _staticObject->getBroadphaseHandle();
        proxy->m_collisionFilterGroup = static_cast<int>(LayerBit(_layer));
        proxy->m_collisionFilterMask = static_cast<int>(_world->Layers().CollisionMask(_layer));
        _world->RefreshFiltering(*_staticObject);
    }
}

void PhysicsCollider::SetEnabled(bool enabled)
{
    if (enabled == _enabled) {
        return;
    }
    _enabled = enabled;
    if (!enabled) {
        _world->ForgetPairs(*this);
    }
    if (_body != nullptr) {
        _body->RebuildShapes();
        return;
    }
    UpdateStaticMembership();
}

void PhysicsCollider::UpdateStaticFlags()
{
    int flags = btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    if (_trigger) {
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    }
    _staticObject->setCollisionFlags(flags);
}

void PhysicsCollider::UpdateStaticMembership()
{
    const bool want = _body == nullptr && _enabled;
    btDiscreteDynamicsWorld& world = _world->BulletWorld();
    if (want && !_staticInWorld) {
        UpdateStaticFlags();
        _staticObject->setWorldTransform(ToBt(_localPose));
        world.addCollisionObject(_staticObject.get(), static_cast<int>(LayerBit(_layer)),
                                 static_cast<int>(_world->Layers().CollisionMask(_layer)));
        // Static objects sleep: they are never moved by the solver, and Bullet then
        // skips their bounds every step; a move updates them explicitly.
        _staticObject->forceActivationState(ISLAND_SLEEPING);
        _staticInWorld = true;
    } else if (!want && _staticInWorld) {
        world.removeCollisionObject(_staticObject.get());
        _staticInWorld = false;
    }
}

} // namespace Engine::Physics
