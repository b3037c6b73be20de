/*
 * Turns a mesh's positions and indices into a triangle-mesh or convex-hull shape; each call
 * allocates a new geometry, so keep the result to reuse it.
 */
#include "engine/physics/MeshShapes.h"

namespace Engine::Physics {

std::shared_ptr<const MeshGeometry> GeometryOf(const Geometry::MeshData& mesh)
{
    auto geometry = std::make_shared<MeshGeometry>();
    geometry->Positions = mesh.Positions;
    geometry->Indices = mesh.Indices;
    return geometry;
}

ShapeDesc TriangleMeshOf(const Geometry::MeshData& mesh) { return ShapeDesc::TriangleMesh(GeometryOf(mesh)); }

ShapeDesc ConvexHullOf(const Geometry::MeshData& mesh) { return ShapeDesc::ConvexHull(GeometryOf(mesh)); }

} // namespace Engine::Physics
