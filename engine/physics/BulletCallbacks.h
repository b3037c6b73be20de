#pragma once
// The hooks the physics layer puts into Bullet. Internal to engine/physics.
//
// - Every Bullet object we add is tagged with what it stands for (user index)
//   and its owner (user pointer): a body's rigid body, a body's trigger proxy, or
//   a static collider. Broadphase proxies carry layer bits as the filter group and
//   the layers they collide with as the filter mask, so Bullet's own group/mask
//   test is the layer matrix.
// - OverlapFilter adds what masks cannot say: a body never meets itself, and two
//   static colliders never meet.
// - The contact-added hook runs for every new contact point. It writes the two
//   colliders into the point (slot + 1 in partId, generation in index) so the
//   contact diff can name them, and sets the combined friction and bounciness
//   from the two colliders' materials. The child-pair hook applies the layer
//   matrix between the parts of compound bodies.
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

namespace Engine::Physics {
class PhysicsBody;
class PhysicsCollider;
} // namespace Engine::Physics

namespace Engine::Physics::Detail {

enum ObjectKind : int { c_kindNone = 0, c_kindBody = 1, c_kindBodyTriggers = 2, c_kindStatic = 3 };

/// Marks a Bullet object with its kind and owner and turns on the contact-added hook for it.
void TagObject(btCollisionObject& object, ObjectKind kind, void* owner);
/// The body behind a rigid body or trigger proxy, nullptr for static colliders.
PhysicsBody* BodyOf(const btCollisionObject& object);
/// The collider that a query hit or contact refers to.
PhysicsCollider* ColliderOfHit(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info);

class OverlapFilter : public btOverlapFilterCallback {
public:
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
};

/// Installs the contact-added and child-pair hooks (process-wide in Bullet; idempotent).
void InstallGlobalHooks();

} // namespace Engine::Physics::Detail
