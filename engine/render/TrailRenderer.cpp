/*
 * Lays timed points along the object's path and turns them into a camera-dependent ribbon.
 * LateUpdate expires old points, then adds or moves the newest one; AppendGeometry only reads the
 * points and appends quads to the shared stream arrays.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Engine::Render {

void TrailRenderer::OnEnable()
{
    // A trail re-shown elsewhere must not draw a streak from where it was hidden.
    _points.clear();
}

void TrailRenderer::LateUpdate()
{
    const double now = Core::Time::Now();
    // A lifetime of zero or less expires every point already laid, as no age is below zero.
    const double lifetime = std::max(Lifetime, 0.0f);
    // Points are in birth order: drop the expired ones from the front.
    const auto alive =
        std::find_if(_points.begin(), _points.end(), [&](const Point& p) { return now - p.Birth < lifetime; });
    _points.erase(_points.begin(), alive);

    if (Emitting) {
        const Core::Transform& t = GetTransform();
        const Point head{t.Position(), t.Up(), now};
        // Measured from the second-newest point, because the newest one travels with the object.
        // With a spacing of 0.1 and samples at 0, 0.04, 0.08 and 0.12, the second point slides to
        // 0.08 and stays there when 0.12 adds a third.
        if (_points.size() < 2 ||
            glm::length(head.Position - _points[_points.size() - 2].Position) >= MinVertexDistance) {
            _points.push_back(head);
        } else {
            // Keep the newest point on the object so the ribbon never lags behind it.
            _points.back().Position = head.Position;
            _points.back().Up = head.Up;
        }
        _hadPoints = true;
    }
    // _hadPoints spares a trail that has not emitted yet, which would otherwise be destroyed on
    // its first update.
    if (AutoDestruct && !Emitting && _hadPoints && _points.empty())
        GetWorld().Destroy(GetGameObject());
}

void TrailRenderer::AppendGeometry(const Math::Vec3& cameraPosition, StreamGeometry& out) const
{
    if (_points.size() < 2)
        return;
    const double now = Core::Time::Now();
    const float lifetime = std::max(Lifetime, 1e-4f);
    const float headWidth = Width * WidthMultiplier;
    if (headWidth <= 0.0f)
        return;
    auto edge = [&](std::size_t i, Math::Vec3& left, Math::Vec3& right, std::uint32_t& colour, float& v) {
        const Point& p = _points[i];
        // The direction runs between both neighbours, clamped at the ends, so the ribbon bends
        // smoothly at inner points.
        const std::size_t a = i == 0 ? 0 : i - 1;
        const std::size_t b = std::min(i + 1, _points.size() - 1);
        Math::Vec3 along = _points[b].Position - _points[a].Position;
        if (glm::length(along) < 1e-6f)
            along = Math::Vec3(0.0f, 0.0f, 1.0f);
        const Math::Vec3 facing = Alignment == Align::Flat ? p.Up : cameraPosition - p.Position;
        Math::Vec3 side = glm::cross(along, facing);
        const float length = glm::length(side);
        // Falls back to the X axis when the ribbon points straight along the facing direction and
        // the cross product vanishes.
        side = length > 1e-6f ? side / length : Math::Vec3(1.0f, 0.0f, 0.0f);
        const float age = std::clamp(static_cast<float>(now - p.Birth) / lifetime, 0.0f, 1.0f);
        const float halfWidth = 0.5f * headWidth * glm::mix(1.0f, EndWidthFraction, age);
        left = p.Position - side * halfWidth;
        right = p.Position + side * halfWidth;
        colour = StreamVertex::Pack(glm::mix(StartColour, EndColour, age));
        v = age;
    };
    Math::Vec3 l0, r0;
    std::uint32_t c0 = 0;
    float v0 = 0.0f;
    edge(0, l0, r0, c0, v0);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        Math::Vec3 l1, r1;
        std::uint32_t c1 = 0;
        float v1 = 0.0f;
        edge(i, l1, r1, c1, v1);
        out.AddQuad({l0, {0.0f, v0}, c0}, {r0, {1.0f, v0}, c0}, {r1, {1.0f, v1}, c1}, {l1, {0.0f, v1}, c1});
        // The next quad starts on this edge, so neighbouring quads meet without gaps.
        l0 = l1;
        r0 = r1;
        c0 = c1;
        v0 = v1;
    }
}

} // namespace Engine::Render
