/*
 * Steps one Bullet simulation and manages the bodies and colliders in it. Each step folds pending
 * state into the bodies, advances Bullet once, finishes the bodies and then refreshes the contact
 * reports. Colliders live in reusable slots guarded by generation numbers, and AttachCollider
 * decides whether one becomes part of a body or a static object. Tracked pairs hold raw pointers,
 * so they are forgotten before a collider is moved or freed.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/BulletConvert.h"
#include "engine/physics/BulletWorldParts.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <stdexcept>

namespace Engine::Physics {

using Detail::ToBt;

namespace {

// Below this approach speed a contact does not bounce, as in the usual engine,
// so that a body resting on a bouncy surface settles instead of jittering.
constexpr float c_bounceThreshold = 2.0f;

} // namespace

PhysicsWorld::PhysicsWorld(const LayerMatrix& layers) : _bullet(std::make_unique<Bullet>()), _layers(layers)
{
    Detail::InstallGlobalHooks();
    btDiscreteDynamicsWorld& world = _bullet->world;
    // Bullet keeps only the pointer; the filter and the pair cache sit in the same struct, so
    // neither is left behind by the other.
    _bullet->broadphase.getOverlappingPairCache()->setOverlapFilterCallback(&_bullet->filter);
    world.setGravity(ToBt(_gravity));
    // Static colliders are moved only through SetLocalPose, which updates their
    // bounds itself; skipping them every step matters with a level full of props.
    world.setForceUpdateAllAabbs(false);
    // Has Bullet sort the overlapping pairs, so that the order fed to the solver is repeatable.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    world.getSolverInfo().m_restitutionVelocityThreshold = c_bounceThreshold;
}

PhysicsWorld::~PhysicsWorld()
{
    // Bodies leave Bullet's world first: their compounds still point at collider shapes.
    for (const auto& body : _bodies) {
        body->RemoveFromWorld();
        body->_colliders.clear();
    }
    _colliderSlots.clear();
    _bodies.clear();
}

btDiscreteDynamicsWorld& PhysicsWorld::BulletWorld() const { return _bullet->world; }

// --- Simulation ---------------------------------------------------------------------

void PhysicsWorld::Step(float seconds)
{
    // Written as a negated comparison so that NaN is refused along with zero and negative lengths.
    if (!(seconds > 0.0f)) {
        throw std::invalid_argument("physics step must be longer than 0 s");
    }
    for (const auto& body : _bodies) {
        body->PrepareStep(seconds);
    }
    // maxSubSteps 0: exactly one step of this length, and no interpolated poses.
    _bullet->world.stepSimulation(seconds, 0, seconds);
    for (const auto& body : _bodies) {
        body->FinishStep();
    }
    UpdateContacts();
    ++_stepCount;
}

void PhysicsWorld::SetGravity(const Math::Vec3& gravity)
{
    _gravity = gravity;
    _bullet->world.setGravity(ToBt(gravity));
    // Bullet only tells awake bodies; ours may be asleep or kinematic right now.
    for (const auto& body : _bodies) {
        body->_rigid->setGravity(ToBt(gravity));
    }
}

void PhysicsWorld::SetLayers(const LayerMatrix& layers)
{
    _layers = layers;
    for (const auto& body : _bodies) {
        body->RebuildShapes();
    }
    for (const auto& collider : _colliderSlots) {
        if (collider && collider->_staticInWorld) {
            btBroadphaseProxy* proxy = collider->_staticObject->getBroadphaseHandle();
            // The mask is written before the refresh, because Bullet recreates the proxy with the
            // group and mask found on the old one.
            proxy->m_collisionFilterMask = static_cast<int>(_layers.CollisionMask(collider->_layer));
            RefreshFiltering(*collider->_staticObject);
        }
    }
}

void PhysicsWorld::RefreshFiltering(btCollisionObject& object) { _bullet->world.refreshBroadphaseProxy(&object); }

// --- Bodies and colliders -----------------------------------------------------------

PhysicsBody& PhysicsWorld::CreateBody(const BodySettings& settings)
{
    _bodies.push_back(std::unique_ptr<PhysicsBody>(new PhysicsBody(*this, _nextSerial++, settings)));
    return *_bodies.back();
}

void PhysicsWorld::DestroyBody(PhysicsBody& body)
{
    const auto it = std::find_if(_bodies.begin(), _bodies.end(), [&](const auto& b) { return b.get() == &body; });
    if (it == _bodies.end()) {
        throw std::invalid_argument("body does not belong to this physics world");
    }
    ForgetPairs(body);
    // A copy, because AttachCollider erases each collider from the body's own list. Passing the
    // world pose with a null body leaves the collider static where it was.
    const std::vector<PhysicsCollider*> colliders = body._colliders;
    for (PhysicsCollider* collider : colliders) {
        AttachCollider(*collider, nullptr, collider->WorldPose());
    }
    body.RemoveFromWorld();
    _bodies.erase(it);
}

PhysicsCollider& PhysicsWorld::CreateCollider(const ColliderSettings& settings, PhysicsBody* body)
{
    // Checked before a slot is taken, so a refusal leaves nothing to undo.
    if (body != nullptr && settings.Shape.Type == ShapeType::TriangleMesh) {
        throw std::invalid_argument("a triangle mesh collider can only be static; give bodies hulls or primitives");
    }
    std::uint32_t slot;
    if (!_freeSlots.empty()) {
        slot = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_colliderSlots.size());
        _colliderSlots.emplace_back();
        _slotGenerations.push_back(0);
    }
    // The first collider in slot 0 gets generation 1. Once it is destroyed and the slot is reused,
    // the newcomer gets 2, so a lookup with slot 0 and generation 1 yields null instead of the
    // wrong collider.
    const std::uint32_t generation = ++_slotGenerations[slot];
    std::unique_ptr<PhysicsCollider> collider;
    try {
        collider.reset(new PhysicsCollider(*this, slot, generation, _nextSerial++, settings));
    } catch (...) {
        // The slot is still empty and goes back on the free list; its generation stays raised,
        // which merely skips a number.
        _freeSlots.push_back(slot);
        throw;
    }
    PhysicsCollider& result = *collider;
    _colliderSlots[slot] = std::move(collider);
    ++_colliderCount;
    AttachCollider(result, body, settings.LocalPose);
    return result;
}

void PhysicsWorld::DestroyCollider(PhysicsCollider& collider)
{
    // Reads the collider's own fields, so the reference has to be live. Comparing addresses
    // refuses a collider of another world even when its slot and generation numbers also exist
    // here.
    if (ColliderAt(collider._slot, collider._generation) != &collider) {
        throw std::invalid_argument("collider does not belong to this physics world");
    }
    ForgetPairs(collider);
    if (PhysicsBody* body = collider._body) {
        std::erase(body->_colliders, &collider);
        collider._body = nullptr;
        // The body's compound still points at this collider's shape, so it is rebuilt without it
        // before the reset below frees the collider.
        body->RebuildShapes();
    }
    const std::uint32_t slot = collider._slot;
    _colliderSlots[slot].reset();
    _freeSlots.push_back(slot);
    --_colliderCount;
}

void PhysicsWorld::AttachCollider(PhysicsCollider& collider, PhysicsBody* body, const Pose& pose)
{
    if (body != nullptr && collider._shape.Type == ShapeType::TriangleMesh) {
        throw std::invalid_argument("a triangle mesh collider can only be static; give bodies hulls or primitives");
    }
    ForgetPairs(collider);
    // This also runs when the old and new body are the same, so reattaching changes the pose
    // without leaving a duplicate entry.
    if (PhysicsBody* old = collider._body) {
        std::erase(old->_colliders, &collider);
        collider._body = nullptr;
        old->RebuildShapes();
    }
    collider._body = body;
    collider._localPose = pose;
    if (body != nullptr) {
        // Keep parts in creation order, whatever order they were attached in: the
        // compound's part order feeds the solver, and results must not depend on it.
        auto& list = body->_colliders;
        // With serials 3 and 7 already on the body, attaching serial 5 places it between them.
        list.insert(std::upper_bound(
                        list.begin(), list.end(), &collider,
                        [](const PhysicsCollider* a, const PhysicsCollider* b) { return a->_serial < b->_serial; }),
                    &collider);
        collider.UpdateStaticMembership();
        body->RebuildShapes();
    } else {
        collider.UpdateStaticMembership();
        collider._staticObject->setWorldTransform(ToBt(pose));
        if (collider._staticInWorld) {
            _bullet->world.updateSingleAabb(collider._staticObject.get());
        }
    }
}

PhysicsCollider* PhysicsWorld::ColliderAt(std::uint32_t slot, std::uint32_t generation) const
{
    // A freed slot keeps its generation until it is reused, but its pointer is null by then, so a
    // stale lookup gives null before and after reuse.
    if (slot >= _colliderSlots.size() || _slotGenerations[slot] != generation) {
        return nullptr;
    }
    return _colliderSlots[slot].get();
}

// --- Constraints --------------------------------------------------------------------

void PhysicsWorld::AddConstraint(btTypedConstraint& constraint, bool disableCollisionBetweenLinked)
{
    // Bullet stores the pointer without owning the joint, so the caller has to keep it alive until
    // RemoveConstraint.
    _bullet->world.addConstraint(&constraint, disableCollisionBetweenLinked);
}

void PhysicsWorld::RemoveConstraint(btTypedConstraint& constraint) { _bullet->world.removeConstraint(&constraint); }

} // namespace Engine::Physics
