#pragma once
// Rails — the view of one rail of the level geometry: its colliders, its path
// and its type. The rail's object name is the key by which the board and the
// level find it.
//
// The path is authored as control points in the rail's own frame and sampled
// on creation into VPath, a world-space polyline (a Catmull-Rom curve through
// the points, so a curved rail slides smoothly); the rail component follows
// it: closest distance to a point, point, direction and rotation at a
// distance, total length, all clamped at the ends. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "game/tricks/TrickVocabulary.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Physics {
class Collider;
}

namespace Game::Player {

/// A polyline sampled from a rail's path, measured by distance along it.
class RailPath {
public:
    RailPath() = default;
    explicit RailPath(std::vector<Engine::Math::Vec3> points);

    float Length() const { return _length.empty() ? 0.0f : _length.back(); }
    const std::vector<Engine::Math::Vec3>& Points() const { return _points; }
    /// The distance along the path of the path point nearest to p.
    float ClosestDistance(const Engine::Math::Vec3& p) const;
    Engine::Math::Vec3 PointAt(float distance) const;
    /// The unit direction of travel at a distance.
    Engine::Math::Vec3 DirectionAt(float distance) const;
    /// The rotation facing along the path at a distance, up kept as near world up as the path allows.
    Engine::Math::Quat RotationAt(float distance) const;

private:
    std::size_t SegmentAt(float distance) const;

    std::vector<Engine::Math::Vec3> _points;
    std::vector<float> _length;
};

class Rails final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    Tricks::RailType Type() const { return _type; }
    /// The sampled path, world space (taken on creation).
    const RailPath& VPath() const { return _vPath; }
    /// The spline's normals angle, degrees (90 on creation).
    float NormalAngle() const { return _normalAngle; }
    void SetNormalAngle(float degree) { _normalAngle = degree; }
    /// Makes every collider solid again.
    void ActivateColliders();
    /// Makes every collider a trigger volume (the rider slides through while hopping on).
    void DeactivateColliders();

protected:
    void Awake() override;

private:
    std::vector<Engine::Core::Handle<Engine::Physics::Collider>> _collders;
    std::vector<Engine::Math::Vec3> _path;
    int _samplesPerSegment = 8;
    Tricks::RailType _type = Tricks::RailType::Forward;
    RailPath _vPath;
    float _normalAngle = 0.0f;
};

} // namespace Game::Player
