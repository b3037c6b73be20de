/*
 * Connects Bullet's untyped user data and global callbacks to the engine's colliders and bodies.
 * TagObject marks a collision object with a kind and an owner; the lookups use that kind to decide
 * which type the owner pointer may be cast to. Pairs are filtered twice, first per object in the
 * broadphase and then per compound child by layer. Contacts that come through are stamped with
 * their colliders' identity and given the combined material. The callbacks take effect after
 * InstallGlobalHooks has run.
 */
#include "engine/physics/BulletCallbacks.h"

#include "engine/physics/PhysicsCollider.h"
#include "engine/physics/PhysicsWorld.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCompoundCompoundCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>

namespace Engine::Physics::Detail {

namespace {

PhysicsCollider* ColliderOfShape(const btCollisionShape* shape)
{
    // The cast is unchecked, so a shape's user pointer must be null or point to a PhysicsCollider.
    return shape != nullptr ? static_cast<PhysicsCollider*>(shape->getUserPointer()) : nullptr;
}

/// Walks from the innermost wrapper (a triangle, a compound part) outwards to the
/// first shape that names its collider.
PhysicsCollider* ColliderOfWrapper(const btCollisionObjectWrapper* wrapper)
{
    for (; wrapper != nullptr; wrapper = wrapper->m_parent) {
        if (PhysicsCollider* collider = ColliderOfShape(wrapper->getCollisionShape())) {
            return collider;
        }
    }
    return nullptr;
}

void StampCollider(const PhysicsCollider* collider, int& partId, int& index)
{
    if (collider == nullptr) {
        partId = 0;
        index = 0;
        return;
    }
    // The + 1 keeps part id 0 free to mean no collider: slot 0 with generation 3 is stamped as 1
    // and 3. The generation lets a reader tell a reused slot from its earlier occupant.
    partId = static_cast<int>(collider->Slot() + 1);
    index = static_cast<int>(collider->Generation());
}

bool OnTriangle(const btCollisionObjectWrapper* wrapper)
{
    // Both tests are needed: the wrapper must hold a single triangle, and the object it belongs to
    // must have a triangle mesh as its root shape.
    return wrapper->getCollisionShape()->getShapeType() == TRIANGLE_SHAPE_PROXYTYPE &&
           wrapper->getCollisionObject()->getCollisionShape()->getShapeType() == TRIANGLE_MESH_SHAPE_PROXYTYPE;
}

bool OnContactAdded(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int partId0, int index0,
                    const btCollisionObjectWrapper* wrap1, int partId1, int index1)
{
    if (OnTriangle(wrap1)) {
        // This needs Bullet's own triangle part and index, taken from the arguments, because
        // StampCollider overwrites the ids held in the point. The triangle's wrapper goes first,
        // hence the swapped order in the other branch.
        btAdjustInternalEdgeContacts(point, wrap1, wrap0, partId1, index1);
    } else if (OnTriangle(wrap0)) {
        btAdjustInternalEdgeContacts(point, wrap0, wrap1, partId0, index0);
    }
    const PhysicsCollider* a = ColliderOfWrapper(wrap0);
    const PhysicsCollider* b = ColliderOfWrapper(wrap1);
    StampCollider(a, point.m_partId0, point.m_index0);
    StampCollider(b, point.m_partId1, point.m_index1);
    // If either side has no collider, the friction and restitution Bullet has already combined
    // stay in place.
    if (a != nullptr && b != nullptr) {
        point.m_combinedFriction = PhysicsMaterial::CombineFriction(a->Material(), b->Material());
        point.m_combinedRestitution = PhysicsMaterial::CombineBounciness(a->Material(), b->Material());
    }
    return true;
}

bool ChildPairCollides(const btCollisionShape* shape0, const btCollisionShape* shape1)
{
    const PhysicsCollider* a = ColliderOfShape(shape0);
    const PhysicsCollider* b = ColliderOfShape(shape1);
    if (a == nullptr || b == nullptr) {
        // A child without a collider has no layer to test, so the pair is let through.
        return true;
    }
    return a->World().Layers().Collides(a->Layer(), b->Layer());
}

} // namespace

void TagObject(btCollisionObject& object, ObjectKind kind, void* owner)
{
    object.setUserIndex(kind);
    object.setUserPointer(owner);
    // Bullet calls gContactAddedCallback when at least one object of the pair carries this flag.
    // It is added with OR to keep the flags already set.
    object.setCollisionFlags(object.getCollisionFlags() | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
}

PhysicsBody* BodyOf(const btCollisionObject& object)
{
    const int kind = object.getUserIndex();
    // Two kinds of object can name the same body as owner, so one body may be reached from several
    // collision objects. For other kinds the owner is not a PhysicsBody, and the result is null.
    return kind == c_kindBody || kind == c_kindBodyTriggers ? static_cast<PhysicsBody*>(object.getUserPointer())
                                                            : nullptr;
}

PhysicsCollider* ColliderOfHit(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info)
{
    // A static object names its collider directly, so info is not needed. Anything else must have
    // a compound as its root shape, since the cast below does not check.
    if (object.getUserIndex() == c_kindStatic) {
        return static_cast<PhysicsCollider*>(object.getUserPointer());
    }
    // Bodies are compounds of leaves; Bullet reports the part's index.
    const auto* compound = static_cast<const btCompoundShape*>(object.getCollisionShape());
    // For a compound, m_triangleIndex carries the child's index. The range check rejects -1 and
    // indices past the last child before getChildShape uses them.
    if (info == nullptr || info->m_triangleIndex < 0 || info->m_triangleIndex >= compound->getNumChildShapes()) {
        return nullptr;
    }
    return ColliderOfShape(compound->getChildShape(info->m_triangleIndex));
}

bool OverlapFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const
{
    // Both sides must accept: group 1 with mask 2 meets group 2 with mask 1, but not group 2 with
    // mask 4.
    if ((proxy0->m_collisionFilterGroup & proxy1->m_collisionFilterMask) == 0 ||
        (proxy1->m_collisionFilterGroup & proxy0->m_collisionFilterMask) == 0) {
        return false;
    }
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    if (a == nullptr || b == nullptr) {
        return true;
    }
    if (a->getUserIndex() == c_kindStatic && b->getUserIndex() == c_kindStatic) {
        return false;
    }
    const PhysicsBody* bodyA = BodyOf(*a);
    // Objects of the same body do not collide with each other. The null test comes first because
    // two objects without a body would otherwise compare equal and be rejected.
    return bodyA == nullptr || bodyA != BodyOf(*b);
}

void InstallGlobalHooks()
{
    // These pointers are global to Bullet, so one call covers every world in the process. Both
    // compound hooks are set because compound against single shape and compound against compound
    // run through different algorithms.
    gContactAddedCallback = &OnContactAdded;
    gCompoundChildShapePairCallback = &ChildPairCollides;
    gCompoundCompoundChildShapePairCallback = &ChildPairCollides;
}

} // namespace Engine::Physics::Detail
