/*
 * Builds collider descriptions and checks them before use. Each factory starts from a default
 * description and sets the type plus the fields that type uses; none of them rejects bad input.
 * Validate is the separate gate: it switches on the type, looks only at that type's fields and
 * throws at the first problem it finds. A compound runs the same check on its parts.
 */
#include "engine/physics/ShapeDesc.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Physics {

namespace {

bool Finite(float v) { return std::isfinite(v); }
bool Finite(const Math::Vec3& v) { return Finite(v.x) && Finite(v.y) && Finite(v.z); }

} // namespace

ShapeDesc ShapeDesc::Box(const Math::Vec3& halfExtents)
{
    ShapeDesc d;
    d.Type = ShapeType::Box;
    d.HalfExtents = halfExtents;
    return d;
}

ShapeDesc ShapeDesc::Sphere(float radius)
{
    ShapeDesc d;
    d.Type = ShapeType::Sphere;
    d.Radius = radius;
    return d;
}

ShapeDesc ShapeDesc::Capsule(float radius, float height, int axis)
{
    ShapeDesc d;
    d.Type = ShapeType::Capsule;
    d.Radius = radius;
    // Raised so that both caps fit: radius 0.5 with height 0.6 gives 1.0, a capsule with no
    // straight part. A NaN height fails the comparison and is stored unchanged, for Validate to
    // reject.
    d.Height = height < 2.0f * radius ? 2.0f * radius : height;
    d.Axis = axis;
    return d;
}

ShapeDesc ShapeDesc::ConvexHull(std::shared_ptr<const MeshGeometry> points)
{
    ShapeDesc d;
    d.Type = ShapeType::ConvexHull;
    d.Mesh = std::move(points);
    return d;
}

ShapeDesc ShapeDesc::TriangleMesh(std::shared_ptr<const MeshGeometry> mesh)
{
    ShapeDesc d;
    d.Type = ShapeType::TriangleMesh;
    d.Mesh = std::move(mesh);
    return d;
}

ShapeDesc ShapeDesc::Compound(std::vector<Child> children)
{
    ShapeDesc d;
    d.Type = ShapeType::Compound;
    d.Children = std::move(children);
    return d;
}

void ShapeDesc::Validate() const
{
    switch (Type) {
    case ShapeType::Box:
        // The finite test is needed beside the sign test: NaN <= 0.0f is false, and infinity
        // counts as positive.
        if (!Finite(HalfExtents) || HalfExtents.x <= 0.0f || HalfExtents.y <= 0.0f || HalfExtents.z <= 0.0f) {
            throw std::invalid_argument("box collider needs positive half extents");
        }
        return;
    case ShapeType::Sphere:
        if (!Finite(Radius) || Radius <= 0.0f) {
            throw std::invalid_argument("sphere collider needs a positive radius");
        }
        return;
    case ShapeType::Capsule:
        if (!Finite(Radius) || Radius <= 0.0f || !Finite(Height)) {
            throw std::invalid_argument("capsule collider needs a positive radius and a finite height");
        }
        if (Axis < 0 || Axis > 2) {
            throw std::invalid_argument("capsule axis must be 0 (X), 1 (Y) or 2 (Z), not " + std::to_string(Axis));
        }
        return;
    case ShapeType::ConvexHull:
        // Four points are the fewest that can enclose a volume.
        if (!Mesh || Mesh->Positions.size() < 4) {
            throw std::invalid_argument("convex hull collider needs at least 4 points");
        }
        for (const Math::Vec3& p : Mesh->Positions) {
            if (!Finite(p)) {
                throw std::invalid_argument("convex hull collider has a point that is not finite");
            }
        }
        return;
    case ShapeType::TriangleMesh: {
        // Zero is a multiple of 3, so an empty index list needs its own test; 7 indices fail
        // because 7 % 3 is 1.
        if (!Mesh || Mesh->Indices.empty() || Mesh->Indices.size() % 3 != 0) {
            throw std::invalid_argument("triangle mesh collider needs a whole number of triangles (3 indices each)");
        }
        const std::size_t count = Mesh->Positions.size();
        for (std::uint32_t index : Mesh->Indices) {
            // With 4 vertices, index 3 passes and index 4 throws.
            if (index >= count) {
                throw std::invalid_argument("triangle mesh collider index " + std::to_string(index) + " is past its " +
                                            std::to_string(count) + " vertices");
            }
        }
        for (const Math::Vec3& p : Mesh->Positions) {
            if (!Finite(p)) {
                throw std::invalid_argument("triangle mesh collider has a vertex that is not finite");
            }
        }
        return;
    }
    case ShapeType::Compound:
        if (Children.empty()) {
            throw std::invalid_argument("compound collider needs at least one part");
        }
        for (const Child& child : Children) {
            // Refusing nested compounds before the call below also keeps the recursion to one
            // level.
            if (child.Shape.Type == ShapeType::Compound || child.Shape.Type == ShapeType::TriangleMesh) {
                throw std::invalid_argument("compound collider parts must be primitives or convex hulls");
            }
            child.Shape.Validate();
        }
        return;
    }
    // Reached only when Type holds a value outside the enum, since each case above returns or
    // throws.
    throw std::invalid_argument("unknown collider shape type");
}

} // namespace Engine::Physics
