#pragma once
// ShapeDesc — the geometry of one collider, as plain data: box, sphere,
// capsule, convex hull, triangle mesh or a compound of those.
//
// A value type; the world turns it into a Bullet shape when the collider is
// created. Triangle-mesh and hull data are shared, not copied, so many colliders
// can use one terrain mesh. Triangle meshes are for static colliders only (Bullet
// cannot give a concave mesh a useful inertia); bodies use hulls and primitives.
// Build meshes from the render mesh generators through MeshShapes.h, so what the
// rider sees is what it hits.
#include "engine/physics/PhysicsTypes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine::Physics {

/// Vertices and triangle indices (three per triangle) of a mesh or hull.
struct MeshGeometry {
    std::vector<Math::Vec3> Positions;
    std::vector<std::uint32_t> Indices; ///< Unused by convex hulls.
};

enum class ShapeType : std::uint8_t { Box, Sphere, Capsule, ConvexHull, TriangleMesh, Compound };

struct ShapeDesc {
    struct Child;

    ShapeType Type = ShapeType::Box;
    Math::Vec3 HalfExtents{0.5f};             ///< Box.
    float Radius = 0.5f;                      ///< Sphere, capsule.
    float Height = 2.0f;                      ///< Capsule: full length including both caps, along Axis.
    int Axis = 1;                             ///< Capsule: 0 = X, 1 = Y, 2 = Z (local).
    std::shared_ptr<const MeshGeometry> Mesh; ///< Hull points or mesh triangles.
    std::vector<Child> Children;              ///< Compound parts; compounds do not nest.

    // --- Construction ------------------------------------------------------------
    /// A box with the given half size along each local axis.
    static ShapeDesc Box(const Math::Vec3& halfExtents);
    /// A sphere around the local origin.
    static ShapeDesc Sphere(float radius);
    /// A capsule around the local origin; height includes the caps and is clamped to >= 2 radius.
    static ShapeDesc Capsule(float radius, float height, int axis = 1);
    /// The convex hull of the points (indices ignored).
    static ShapeDesc ConvexHull(std::shared_ptr<const MeshGeometry> points);
    /// A static triangle mesh; triangles are two-sided for contacts and queries.
    static ShapeDesc TriangleMesh(std::shared_ptr<const MeshGeometry> mesh);
    /// Several primitives or hulls placed in the collider's frame.
    static ShapeDesc Compound(std::vector<Child> children);

    /// Throws std::invalid_argument with a plain message when the description cannot make a shape.
    void Validate() const;
};

/// One part of a compound shape.
struct ShapeDesc::Child {
    Pose LocalPose;
    ShapeDesc Shape;
};

} // namespace Engine::Physics
