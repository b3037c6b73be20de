#pragma once
// Collision shapes from the render mesh generators (engine/render/mesh): the
// terrain strip, rail tubes, kickers and halfpipes collide exactly where they
// are drawn, because both come from the same vertex and index arrays.
//
// Only positions and indices are taken; normals, colours and uvs stay with the
// renderer. Pure functions, any thread.
#include "engine/physics/ShapeDesc.h"
#include "engine/geometry/MeshData.h"

#include <memory>

namespace Engine::Physics {

/// The positions and triangles of a render mesh, as shareable collision geometry.
std::shared_ptr<const MeshGeometry> GeometryOf(const Geometry::MeshData& mesh);
/// A static triangle-mesh shape with the mesh's triangles (terrain, halfpipes, kickers).
ShapeDesc TriangleMeshOf(const Geometry::MeshData& mesh);
/// The convex hull of the mesh's vertices (props carried by bodies).
ShapeDesc ConvexHullOf(const Geometry::MeshData& mesh);

} // namespace Engine::Physics
