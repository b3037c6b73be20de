// Ray casts and sphere sweeps of PhysicsWorld.
//
// Bullet reports a query that starts inside or touching a collider as a hit at
// fraction 0 (sweeps) or not at all (rays from inside convex shapes). The game's
// probes start inside or beside the rider's own colliders, and the usual engine
// skips colliders a query starts in, so a collider with a hit at distance 0 is
// skipped as a whole; the nearest remaining hit wins.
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

bool Contains(const std::vector<const PhysicsCollider*>& list, const PhysicsCollider* collider)
{
    return std::find(list.begin(), list.end(), collider) != list.end();
}

/// Keeps the nearest acceptable hit of one Bullet query, and the colliders the
/// query started in. The nearest hit so far bounds the query (Bullet skips what
/// lies beyond it), which keeps probes cheap; should that hit's collider turn out
/// to contain the start, the query runs again without it (see NearestHit).
class HitCollector {
public:
    HitCollector(const QueryFilter& filter, float length, const std::vector<const PhysicsCollider*>& excluded)
        : _filter(filter), _length(length), _excluded(excluded)
    {
    }

    bool AcceptsObject(const btBroadphaseProxy& proxy) const
    {
        // A proxy's filter group holds the layers of its colliders: whole objects
        // off the mask (the terrain, for a rail probe) are never swept at all.
        if ((static_cast<LayerMask>(proxy.m_collisionFilterGroup) & _filter.Layers) == 0) {
            return false;
        }
        const auto& object = *static_cast<const btCollisionObject*>(proxy.m_clientObject);
        const int kind = object.getUserIndex();
        if (kind == Detail::c_kindNone) {
            return false;
        }
        if (kind == Detail::c_kindBodyTriggers && !_filter.HitTriggers) {
            return false;
        }
        if (kind == Detail::c_kindStatic &&
            Contains(_excluded, static_cast<const PhysicsCollider*>(object.getUserPointer()))) {
            return false;
        }
        const PhysicsBody* body = Detail::BodyOf(object);
        return body == nullptr || body != _filter.IgnoreBody;
    }

    /// Takes one hit; returns the fraction beyond which nothing matters any more.
    float Add(const btCollisionObject& object, const btCollisionWorld::LocalShapeInfo* info, float fraction,
              const Math::Vec3& point, const Math::Vec3& normal)
    {
        PhysicsCollider* collider = Detail::ColliderOfHit(object, info);
        if (collider == nullptr || !collider->IsEnabled() || Contains(_excluded, collider)) {
            return _bound;
        }
        if ((LayerBit(collider->Layer()) & _filter.Layers) == 0 || (collider->IsTrigger() && !_filter.HitTriggers)) {
            return _bound;
        }
        const float distance = fraction * _length;
        if (distance <= c_startInsideDistance) {
            _startedInside.push_back(collider);
            return _bound;
        }
        // Ties go to the older collider, so the answer does not hang on Bullet's visiting order.
        if (!_best || distance < _best->Distance ||
            (distance == _best->Distance && collider->Serial() < _best->Collider->Serial())) {
            const float len = glm::length(normal);
            _best = QueryHit{point, len > 0.0f ? normal / len : normal, distance, collider};
            _bound = fraction;
        }
        return _bound;
    }

    const std::optional<QueryHit>& Best() const { return _best; }
    const std::vector<const PhysicsCollider*>& StartedInside() const { return _startedInside; }

private:
    const QueryFilter& _filter;
    float _length;
    const std::vector<const PhysicsCollider*>& _excluded;
    std::optional<QueryHit> _best;
    float _bound = 1.0f;
    std::vector<const PhysicsCollider*> _startedInside;
};

/// Runs a query until its nearest hit is on a collider it did not start in.
template <class Query>
std::optional<QueryHit> NearestHit(const QueryFilter& filter, float length, Query query)
{
    std::vector<const PhysicsCollider*> excluded;
    for (;;) {
        HitCollector collector(filter, length, excluded);
        query(collector);
        const std::optional<QueryHit>& best = collector.Best();
        if (!best || !Contains(collector.StartedInside(), best->Collider)) {
            return best;
        }
        excluded.insert(excluded.end(), collector.StartedInside().begin(), collector.StartedInside().end());
    }
}

btVector3 WorldNormal(const btVector3& normal, bool inWorldSpace, const btCollisionObject& object)
{
    return inWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
}

struct RayCallback : btCollisionWorld::RayResultCallback {
    RayCallback(HitCollector& collector, const btVector3& from, const btVector3& to)
        : _collector(collector), _from(from), _to(to)
    {
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _collector.AcceptsObject(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_collisionObject);
        const btVector3 point = _from.lerp(_to, result.m_hitFraction);
        m_closestHitFraction = _collector.Add(*result.m_collisionObject, result.m_localShapeInfo, result.m_hitFraction,
                                              FromBt(point), FromBt(normal));
        m_collisionObject = result.m_collisionObject;
        return m_closestHitFraction;
    }

    HitCollector& _collector;
    btVector3 _from;
    btVector3 _to;
};

struct SweepCallback : btCollisionWorld::ConvexResultCallback {
    explicit SweepCallback(HitCollector& collector) : _collector(collector) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override { return _collector.AcceptsObject(*proxy); }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override
    {
        const btVector3 normal = WorldNormal(result.m_hitNormalLocal, normalInWorldSpace, *result.m_hitCollisionObject);
        // Bullet gives the convex hit point in world space despite the field's name.
        m_closestHitFraction = _collector.Add(*result.m_hitCollisionObject, result.m_localShapeInfo,
                                              result.m_hitFraction, FromBt(result.m_hitPointLocal), FromBt(normal));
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

std::optional<QueryHit> PhysicsWorld::RayCast(const Math::Vec3& origin, const Math::Vec3& direction, float maxDistance,
                                              const QueryFilter& filter) const
{
    CheckQuery(origin, direction, maxDistance);
    if (maxDistance == 0.0f) {
        return std::nullopt;
    }
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * maxDistance);
    return NearestHit(filter, maxDistance, [&](HitCollector& collector) {
        RayCallback callback(collector, from, to);
        _bullet->world.rayTest(from, to, callback);
    });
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
    btSphereShape sphere(radius);
    const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
    const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
    return NearestHit(filter, maxDistance, [&](HitCollector& collector) {
        SweepCallback callback(collector);
        _bullet->world.convexSweepTest(&sphere, from, to, callback, 0.0f);
    });
}

} // namespace Engine::Physics
