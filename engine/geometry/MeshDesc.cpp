/*
 * Turns a mesh description into geometry by passing the fields its shape uses to one generator.
 * BuildMesh makes the full mesh, and BuildFarMesh a lighter one from the same seed and snow, or
 * nothing where the shape has none. Parameters are not checked here, and what a generator throws
 * passes through to the caller.
 */
#include "engine/geometry/MeshDesc.h"

#include "engine/geometry/Primitives.h"
#include "engine/geometry/Props.h"

#include <stdexcept>

namespace Engine::Geometry {

MeshData BuildMesh(const MeshDesc& s)
{
    switch (s.Shape) {
    case MeshShape::Box:
        return Primitives::Box(s.Size);
    case MeshShape::Sphere:
        return Primitives::Sphere(s.Radius, s.Segments, s.Rings);
    case MeshShape::Capsule:
        return Primitives::Capsule(s.Radius, s.Height, s.Segments, s.Rings);
    case MeshShape::Cylinder:
        return Primitives::Cylinder(s.Radius, s.Height, s.Segments);
    case MeshShape::Cone:
        return Primitives::Cone(s.Radius, s.Height, s.Segments);
    case MeshShape::Torus:
        return Primitives::Torus(s.Radius, s.MinorRadius, s.Segments, s.Rings);
    case MeshShape::Plane:
        return Primitives::Plane(s.Size.x, s.Size.z, s.Segments, s.Rings);
    case MeshShape::TerrainStrip:
        return PathMeshes::TerrainStrip(s.Path, s.Across, s.UvLength);
    case MeshShape::Tube: {
        // Only the positions go on to the generator; the width and bank of the points have no
        // effect on a tube.
        std::vector<Math::Vec3> points;
        points.reserve(s.Path.size());
        for (const auto& p : s.Path)
            points.push_back(p.Position);
        return PathMeshes::Tube(points, s.Radius, s.Segments, s.Caps);
    }
    case MeshShape::Kicker:
        // Size holds the height before the length, hence the order x, z, y.
        return Props::Kicker(s.Size.x, s.Size.z, s.Size.y, s.Steps);
    case MeshShape::Halfpipe:
        return Props::Halfpipe(s.Length, s.FlatWidth, s.Radius, s.DeckWidth, s.Steps);
    case MeshShape::Tree:
        return Props::Tree(s.Height, s.Tiers, s.Seed, s.Snow);
    case MeshShape::Rock:
        return Props::Rock(s.Radius, s.Seed, s.Detail, s.Snow);
    case MeshShape::BlockGrid:
        return Props::BlockGrid(s.Rows, s.Size);
    }
    // Each named shape returns above, so this is reached only by a value outside the enum.
    throw std::invalid_argument("BuildMesh: unknown shape");
}

std::optional<MeshData> BuildFarMesh(const MeshDesc& s)
{
    if (s.Shape == MeshShape::Tree)
        return Props::FarTree(s.Height, s.Tiers, s.Seed, s.Snow);
    // A quarter of the faces; rocks share the trees' batches, so they follow them.
    if (s.Shape == MeshShape::Rock && s.Detail > 0)
        return Props::Rock(s.Radius, s.Seed, s.Detail - 1, s.Snow);
    // A rock of detail 0 also ends here, as it has no level left to drop.
    return std::nullopt;
}

} // namespace Engine::Geometry
