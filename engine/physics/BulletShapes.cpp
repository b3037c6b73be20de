/*
 * Builds the collision shapes of one collider, with BuildLeaves choosing the path by shape type
 * and BuildPrimitive making the box, sphere, capsule and hull leaves. Hulls copy their points into
 * Bullet, but a triangle mesh is only referenced, so the description's MeshGeometry has to outlive
 * the returned leaves. Shapes and Poses grow together: entry i of one belongs to entry i of the
 * other.
 */
#include "engine/physics/BulletShapes.h"

#include "engine/physics/BulletConvert.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <BulletCollision/CollisionShapes/btConvexHullShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

namespace Engine::Physics::Detail {

namespace {

// Bullet's default margin (0.04) grows a hull outwards; at the rider's scale that
// is visible, so hulls keep a thin one. Boxes, spheres and capsules keep their
// margin inside their surface anyway.
constexpr float c_hullMargin = 0.01f;

std::unique_ptr<btCollisionShape> BuildPrimitive(const ShapeDesc& desc)
{
    switch (desc.Type) {
    case ShapeType::Box:
        return std::make_unique<btBoxShape>(ToBt(desc.HalfExtents));
    case ShapeType::Sphere:
        return std::make_unique<btSphereShape>(desc.Radius);
    case ShapeType::Capsule: {
        // Bullet wants the distance between the cap centres, not the full height: height 2 with
        // radius 0.5 gives 1, and a height of exactly two radii gives 0, a sphere.
        const float cylinder = desc.Height - 2.0f * desc.Radius;
        if (desc.Axis == 0) {
            return std::make_unique<btCapsuleShapeX>(desc.Radius, cylinder);
        }
        if (desc.Axis == 2) {
            return std::make_unique<btCapsuleShapeZ>(desc.Radius, cylinder);
        }
        return std::make_unique<btCapsuleShape>(desc.Radius, cylinder);
    }
    case ShapeType::ConvexHull: {
        const std::vector<Math::Vec3>& points = desc.Mesh->Positions;
        // Reads the points in place, using the size of Vec3 as the stride; points[0] needs at
        // least one point.
        auto hull = std::make_unique<btConvexHullShape>(&points[0].x, static_cast<int>(points.size()),
                                                        static_cast<int>(sizeof(Math::Vec3)));
        hull->setMargin(c_hullMargin);
        // Drops the points that are not corners of the hull, so the support searches of later
        // collision tests walk a shorter list.
        hull->optimizeConvexHull();
        return hull;
    }
    // Neither is a single convex leaf. BuildLeaves handles both itself, and since it writes to
    // every shape it receives, a compound's children must be primitives.
    case ShapeType::TriangleMesh:
    case ShapeType::Compound:
        break;
    }
    return nullptr;
}

} // namespace

BulletLeaves BuildLeaves(const ShapeDesc& desc, void* userPointer)
{
    BulletLeaves leaves;
    if (desc.Type == ShapeType::TriangleMesh) {
        const MeshGeometry& mesh = *desc.Mesh;
        btIndexedMesh part;
        // Three indices make a triangle, so 36 indices give 12.
        part.m_numTriangles = static_cast<int>(mesh.Indices.size() / 3);
        part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(mesh.Indices.data());
        part.m_triangleIndexStride = static_cast<int>(3 * sizeof(std::uint32_t));
        part.m_numVertices = static_cast<int>(mesh.Positions.size());
        part.m_vertexBase = reinterpret_cast<const unsigned char*>(mesh.Positions.data());
        part.m_vertexStride = static_cast<int>(sizeof(Math::Vec3));
        part.m_indexType = PHY_INTEGER;
        part.m_vertexType = PHY_FLOAT;
        // Held on the heap because the shape keeps its raw address, which must stay the same when
        // the leaves are moved to their owner.
        leaves.MeshInterface = std::make_unique<btTriangleIndexVertexArray>();
        // The index type is passed again because addIndexedMesh overwrites the part's own value
        // with its argument; it has to match the 32-bit indices.
        leaves.MeshInterface->addIndexedMesh(part, PHY_INTEGER);
        // The constructor builds the bounding tree from the vertices as they are now, so editing
        // the mesh afterwards would leave the tree out of date.
        auto shape = std::make_unique<btBvhTriangleMeshShape>(leaves.MeshInterface.get(), true);
        // A box sliding over a mesh otherwise catches on the edges between its
        // triangles; the edge map lets contacts there use the face normal.
        leaves.EdgeInfo = std::make_unique<btTriangleInfoMap>();
        // Walks the finished shape's triangles and also stores the map's address in the shape, so
        // EdgeInfo must live as long as the shape does.
        btGenerateInternalEdgeInfo(shape.get(), leaves.EdgeInfo.get());
        leaves.Shapes.push_back(std::move(shape));
        leaves.Poses.emplace_back();
    } else if (desc.Type == ShapeType::Compound) {
        for (const ShapeDesc::Child& child : desc.Children) {
            leaves.Shapes.push_back(BuildPrimitive(child.Shape));
            leaves.Poses.push_back(child.LocalPose);
        }
    } else {
        leaves.Shapes.push_back(BuildPrimitive(desc));
        leaves.Poses.emplace_back();
    }
    for (const auto& shape : leaves.Shapes) {
        shape->setUserPointer(userPointer);
    }
    return leaves;
}

} // namespace Engine::Physics::Detail
