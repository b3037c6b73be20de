#pragma once
// Engine::Render::TrailRenderer — a ribbon left behind a moving object: the
// snow streak behind the board and the air trails of tricks.
//
// While Emitting, the object's position is sampled every frame (a new point
// once it moved MinVertexDistance); each point lives Lifetime seconds of
// scaled game time and fades from StartColour at the head to EndColour at its
// end of life, so a paused game freezes the trail. Changing Lifetime applies
// to the points already laid. With AutoDestruct the object destroys itself
// once emission has stopped and the last point has faded.
//
// Alignment: View ribbons turn to face the camera (air trails); Flat ribbons
// lie in the plane of the object's up axis at the time each point was laid
// (the snow trail lies on the snow).
//
// The simulation runs in LateUpdate, with or without a renderer, so
// auto-destruction also happens headless. Main thread.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/StreamVertex.h"

#include <memory>
#include <vector>

namespace Engine::Render {

class TrailRenderer final : public Core::Component {
public:
    enum class Align : std::uint8_t { View, Flat };

    bool Emitting = true;
    /// Seconds a point lives.
    float Lifetime = 1.0f;
    /// Full width at the head, metres, times WidthMultiplier.
    float Width = 0.3f;
    float WidthMultiplier = 1.0f;
    /// Width at the end of life, as a fraction of the head width.
    float EndWidthFraction = 1.0f;
    Math::Vec4 StartColour{1.0f, 1.0f, 1.0f, 1.0f};
    Math::Vec4 EndColour{1.0f, 1.0f, 1.0f, 0.0f};
    float MinVertexDistance = 0.1f;
    bool AutoDestruct = false;
    Align Alignment = Align::View;
    /// Texture and blend; nullptr draws untextured, alpha blended.
    std::shared_ptr<Material> TrailMaterial;

    /// Forgets every point.
    void Clear() { _points.clear(); }
    /// Number of live points.
    std::size_t PointCount() const { return _points.size(); }

    /// Appends the ribbon's triangles for a camera at cameraPosition.
    void AppendGeometry(const Math::Vec3& cameraPosition, StreamGeometry& out) const;

    void OnEnable() override;
    void LateUpdate() override;

private:
    struct Point {
        Math::Vec3 Position;
        Math::Vec3 Up;
        double Birth;
    };
    std::vector<Point> _points;
    bool _hadPoints = false;
};

} // namespace Engine::Render
