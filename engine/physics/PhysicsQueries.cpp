// Ray casts and sphere sweeps of PhysicsWorld.
//
// Bullet reports a query that starts inside or touching a collider as a hit at
// fraction 0 (sweeps) or not at all (rays from inside convex shapes). The game's
// probes start inside or beside the rider's own colliders, and the usual engine
// skips colliders a query starts in, so every hit is collected and a collider
// with a hit at distance 0 is skipped as a whole; the nearest remaining hit wins.
#include "engine/physics/PhysicsWorld.h"

#include "engine/physics/BulletCallbacks.h"
#include "engine/physics/BulletConvert.h"

#include "engine/physics/BulletWorldParts.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Engine::Physics {

using Detail::FromBt;
using Detail::ToBt;

namespace {

// Hits closer than this count as "started inside".
constexpr float c_startInsideDistance = 1e-4f;

/// Collects every acceptable hit and the colliders the query started in.
class HitCollector {
public:
    HitCollector(const QueryFilter& filter, float length) : _filter(filter), _length(length) {}

    bool AcceptsObject(const btCollisionObject& object) const
    {
        const int kind = object.getUserIndex();
        if (kind == Detail::c_kindNone) {
            return false;
        }
        if (kind == Detail::c_kindBodyTriggers && !_filter.HitTriggers) {
            return false;
        }
        const PhysicsBody* body = Detail::BodyOf(object);
        return body == nullptr || body != _filter.IgnoreBody;
    }

    void Add(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info, float fraction,
             const Math::Vec3& point, const Math::Vec3& normal)
    {
        PhysicsCollider* collider = Detail::ColliderOfHit(object, info);
        if (collider == nullptr || !collider->IsEnabled()) {
            return;
        }
        if ((LayerBit(collider->Layer()) & _filter.Layers) == 0 || (collider->IsTrigger() && !_filter.HitTriggers)) {
            return;
        }
        const float distance = fraction * _length;
        if (distance <= c_startInsideDistance) {
            _startedInside.push_back(collider);
            return;
        }
        const float len = glm::length(normal);
        _hits.push_back(QueryHit{point, len > 0.0f ? normal / len : normal, distance, collider});
    }

    std::optional<QueryHit> Nearest() const
    {
        std::optional<QueryHit> best;
        for (const QueryHit& hit : _hits) {
            if (std::find(_startedInside.begin(), _startedInside.end(), hit.Collider) != _startedInside.end()) {
                continue;
            }
            // Ties go to the older collider, so the answer never depends on Bullet's visiting order.
            if (!best || hit.Distance < best->Distance ||
                (hit.Distance == best->Distance && hit.Collider->Serial() < best->Collider->Serial())) {
                best = hit;
            }
        }
        return best;
    }

private:
    const QueryFilter& _filter;
    float _length;
    std::vector<QueryHit> _hits;
    std::vector<const PhysicsCollider*> _startedInside;
};

btVector3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject& object)
{
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(HitCollector& collector, const btVector3& from, const btVector3& to)
        : _collector(collector), _from(from), _to(to)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return _collector.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_collisionObject);
        const btVector3 point = _from.lerp(_to, result.m_hitFraction);
        _collector.Add(*result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction, FromBt(point),
                       FromBt(normal));
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction; // keep collecting: a later start-inside hit may rule this collider out
    }

    HitCollector& _collector;
    btVector3 _from;
    btVector3 _to;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(HitCollector& collector) : _collector(collector) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override
    {
        return _collector.AcceptsObject(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_hitCollisionObject);
        // Bullet gives the convex hit point in world space despite the field's name.
        _collector.Add(*result.m_hitCollisionObject, result.m_localShapeInfo, result.m_hitFraction,
                       FromBt(result.m_hitPointLocal), FromBt(normal));
        return m_closestHitFraction;
    }

    HitCollector& _collector;
};

void CheckQuery(const Math::Vec3& origin, const Math::Vec3& direction, float maxDistance)
{
    if (!std::isfinite(origin.x) || !std::isfinite(origin.y) || !std::isfinite(origin.z)) {
        throw std::invalid_argument("query origin must be finite");
    }
    const float len = glm::length(direction);
    if (!(std::abs(len - 1.0f) < 1e-3f)) {
        throw std::invalid_argument("query direction must be a unit vector");
    }
    if (!std::isfinite(maxDistance) || maxDistance < 0.0f) {
        throw std::invalid_argument("query distance must be finite and >= 0");
    }
}

} // namespace

std::optional<QueryHit> PhysicsWorld::RayCast(const Math::Vec3& origin, const Math::Vec3& direction,
                                              float maxDistance, const QueryFilter& filter) const
{
    CheckQuery(origin, direction, maxDistance);
    if (maxDistance == 0.0f) {
        return std::nullopt;
    }
    HitCollector collector(filter, maxDistance);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * maxDistance);
    RayCallback callback(collector, from, to);
    _bullet->world.rayTest(from, to, callback);
    return collector.Nearest();
}

std::optional<QueryHit> PhysicsWorld::SphereCast(const Math::Vec3& origin, float radius, const Math::Vec3& direction,
                                                 float maxDistance, const QueryFilter& filter) const
{
    CheckQuery(origin, direction, maxDistance);
    if (!std::isfinite(radius) || radius <= 0.0f) {
        throw std::invalid_argument("sphere cast radius must be > 0");
    }
    if (maxDistance == 0.0f) {
        return std::nullopt;
    }
    HitCollector collector(filter, maxDistance);
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    SweepCallback callback(collector);
    _bullet->world.convexSweepTest(&sphere, from, to, callback, 0.0f);
    return collector.Nearest();
}

} // namespace Engine::Physics
