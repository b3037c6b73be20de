#pragma once
// Engine::Geometry::PathMeshes — surfaces swept along a path of points: the
// snow slopes the rider runs on and the rails it slides on.
//
// A path is a polyline in the object's local space; at each point the sweep's
// frame is built from the direction to the neighbours, so a smooth path needs
// its points close enough together. Throws std::invalid_argument for bad
// parameters (fewer than 2 points, a non-positive width or radius, repeated
// points). Pure functions: safe on any thread; the physics layer calls them too.
#include "engine/geometry/MeshData.h"

#include <vector>

namespace Engine::Geometry::PathMeshes {

/// One point of a slope's centre line.
struct StripPoint {
    Math::Vec3 Position;
    float Width = 10.0f; ///< Full width across the path, metres.
    float Bank = 0.0f;   ///< Roll about the path direction, degrees; positive lifts the right edge.
};

/// A ground strip along the path, facing up: `across` cells from the left edge
/// to the right edge. u runs 0..1 across, v is the distance along the path
/// divided by `uvLength`, so a texture repeats every `uvLength` metres.
MeshData TerrainStrip(const std::vector<StripPoint>& path, int across = 4, float uvLength = 10.0f);

/// A round tube around the path (rails), closed at both ends by flat caps when
/// `caps` is set. The ring frames are carried along the path without twisting,
/// so a curved rail keeps its seam on one side.
MeshData Tube(const std::vector<Math::Vec3>& path, float radius, int sides = 8, bool caps = true);

} // namespace Engine::Geometry::PathMeshes
