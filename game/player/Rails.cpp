/*
 * Turns a rail's authored points into a world-space path that is addressed by distance from its
 * start. Awake samples a smooth curve through the points and hands the result to RailPath, which
 * keeps a running length beside each point. ClosestDistance turns a position into a distance, and
 * the other queries turn a distance into a point, direction or rotation. The path is built once,
 * so moving the transform later does not move it.
 */
#include "game/player/Rails.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include <limits>

namespace Game::Player {

using Engine::Math::Vec3;
namespace Math = Engine::Math;

namespace {

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the bend. Evenly spaced values 0, 1,
// 2, 3 give 1.5 at t = 0.5.
Vec3 CatmullRom(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float t)
{
    const float t2 = t * t;
    const float t3 = t2 * t;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t3);
}

} // namespace

// _length[i] is the distance from the start to point i, so both vectors have the same size and the
// last entry is the total.
RailPath::RailPath(std::vector<Vec3> points) : _points(std::move(points))
{
    _length.reserve(_points.size());
    float total = 0.0f;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (i > 0) {
            total += Math::Distance(_points[i - 1], _points[i]);
        }
        _length.push_back(total);
    }
}

// With lengths 0, 3, 7, distance 3 gives segment 1, and 7 is clamped from 2 back to 1. Given two
// or more points, index + 1 is therefore valid.
std::size_t RailPath::SegmentAt(float distance) const
{
    const auto it = std::upper_bound(_length.begin(), _length.end(), distance);
    const std::size_t index = static_cast<std::size_t>(it - _length.begin());
    return std::clamp<std::size_t>(index == 0 ? 0 : index - 1, 0, _points.size() >= 2 ? _points.size() - 2 : 0);
}

float RailPath::ClosestDistance(const Vec3& p) const
{
    if (_points.size() < 2) {
        return 0.0f;
    }
    float best = 0.0f;
    float bestSquared = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i + 1 < _points.size(); ++i) {
        const Vec3 a = _points[i];
        const Vec3 ab = _points[i + 1] - a;
        const float lengthSquared = Math::Dot(ab, ab);
        // A segment of zero length counts as its start point, which avoids dividing by zero.
        const float t = lengthSquared > 0.0f ? Math::Clamp01(Math::Dot(p - a, ab) / lengthSquared) : 0.0f;
        const Vec3 q = a + ab * t;
        const float squared = Math::SqrMagnitude(p - q);
        // The strict comparison lets the earlier segment win a tie, for example where a rail
        // crosses itself.
        if (squared < bestSquared) {
            bestSquared = squared;
            best = _length[i] + (_length[i + 1] - _length[i]) * t;
        }
    }
    return best;
}

Vec3 RailPath::PointAt(float distance) const
{
    if (_points.empty()) {
        return Vec3(0.0f);
    }
    if (_points.size() == 1) {
        return _points.front();
    }
    const float d = Math::Clamp(distance, 0.0f, Length());
    const std::size_t i = SegmentAt(d);
    const float span = _length[i + 1] - _length[i];
    const float t = span > 0.0f ? (d - _length[i]) / span : 0.0f;
    return Math::Lerp(_points[i], _points[i + 1], t);
}

Vec3 RailPath::DirectionAt(float distance) const
{
    if (_points.size() < 2) {
        return Vec3(0.0f, 0.0f, 1.0f);
    }
    // The direction is constant within a segment and changes in steps at the points, so more
    // samples give a smoother turn.
    const std::size_t i = SegmentAt(Math::Clamp(distance, 0.0f, Length()));
    return Math::Normalize(_points[i + 1] - _points[i]);
}

Math::Quat RailPath::RotationAt(float distance) const { return Math::LookRotation(DirectionAt(distance)); }

void Rails::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<Rails>("Rails")
        .Field("colliders", &Rails::_collders)
        .Field("path", &Rails::_path)
        .Field("samplesPerSegment", &Rails::_samplesPerSegment)
        .Field("type", &Rails::_type);
}

void Rails::Awake()
{
    // Colliders listed in the data take precedence; the children are searched only when the list
    // is empty.
    if (_collders.empty()) {
        for (Engine::Physics::Collider* collider : GetComponentsInChildren<Engine::Physics::Collider>(true)) {
            _collders.emplace_back(*collider);
        }
    }
    const Engine::Core::Transform& t = GetTransform();
    std::vector<Vec3> world;
    // At least one sample keeps the division below valid; exactly one gives straight lines between
    // the authored points.
    const int samples = std::max(1, _samplesPerSegment);
    for (std::size_t i = 0; i + 1 < _path.size(); ++i) {
        // At either end of the path the missing neighbour is replaced by the end point itself.
        const Vec3 p0 = _path[i == 0 ? 0 : i - 1];
        const Vec3 p3 = _path[std::min(i + 2, _path.size() - 1)];
        // Stops short of t = 1, which is the next segment's first sample; the last point is added
        // after the loop. Three points with 4 samples give 9.
        for (int s = 0; s < samples; ++s) {
            world.push_back(t.TransformPoint(
                CatmullRom(p0, _path[i], _path[i + 1], p3, static_cast<float>(s) / static_cast<float>(samples))));
        }
    }
    if (!_path.empty()) {
        world.push_back(t.TransformPoint(_path.back()));
    }
    _vPath = RailPath(std::move(world));
    SetNormalAngle(90.0f);
}

void Rails::ActivateColliders()
{
    for (auto& collider : _collders) {
        if (collider) {
            collider->SetTrigger(false);
        }
    }
}

// As triggers the colliders still report contacts but no longer block the rider.
void Rails::DeactivateColliders()
{
    for (auto& collider : _collders) {
        if (collider) {
            collider->SetTrigger(true);
        }
    }
}

} // namespace Game::Player
