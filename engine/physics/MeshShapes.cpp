#include "engine/physics/MeshShapes.h"

namespace Engine::Physics {

std::shared_ptr<const MeshGeometry> GeometryOf(const Render::MeshData& mesh)
{
    auto geometry = std::make_shared<MeshGeometry>();
    geometry->Positions = mesh.Positions;
    geometry->Indices = mesh.Indices;
    return geometry;
}

ShapeDesc TriangleMeshOf(const Render::MeshData& mesh)
{
    return ShapeDesc::TriangleMesh(GeometryOf(mesh));
}

ShapeDesc ConvexHullOf(const Render::MeshData& mesh)
{
    return ShapeDesc::ConvexHull(GeometryOf(mesh));
}

} // namespace Engine::Physics
