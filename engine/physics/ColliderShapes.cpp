/*
 * Supplies the geometry of the box, sphere, capsule and mesh colliders. Each BuildShape folds the
 * object's world scale into the dimensions, because the pose used to place the shape has none. The
 * size setters store their values and call ShapeChanged, which calls BuildShape again if a shape
 * exists and otherwise leaves the values for the first build.
 */
#include "engine/physics/ColliderShapes.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/MeshShapes.h"

#include <algorithm>
#include <cmath>

namespace Engine::Physics {

namespace {

// Mirrored objects have negative scale, which would turn sizes negative: -2 counts as 2.
Math::Vec3 Magnitude(const Math::Vec3& scale)
{
    return Math::Vec3(std::abs(scale.x), std::abs(scale.y), std::abs(scale.z));
}

float Largest(const Math::Vec3& v) { return std::max({v.x, v.y, v.z}); }

} // namespace

// --- Box --------------------------------------------------------------------------

void BoxCollider::Register(Core::TypeRegistry& types)
{
    auto builder = types.Component<BoxCollider>("BoxCollider");
    RegisterCommon(builder);
    builder.Field("size", &BoxCollider::_size, Core::Checks::PositiveVector());
}

void BoxCollider::SetSize(const Math::Vec3& size)
{
    _size = size;
    ShapeChanged();
}

ShapeDesc BoxCollider::BuildShape(const Math::Vec3& scale) const
{
    // ShapeDesc::Box takes half extents: size (2, 1, 1) at scale (1, 3, 1) gives (1, 1.5, 0.5).
    return ShapeDesc::Box(0.5f * _size * Magnitude(scale));
}

// --- Sphere -----------------------------------------------------------------------

void SphereCollider::Register(Core::TypeRegistry& types)
{
    auto builder = types.Component<SphereCollider>("SphereCollider");
    RegisterCommon(builder);
    builder.Field("radius", &SphereCollider::_radius, Core::Checks::Positive());
}

void SphereCollider::SetRadius(float radius)
{
    _radius = radius;
    ShapeChanged();
}

ShapeDesc SphereCollider::BuildShape(const Math::Vec3& scale) const
{
    // A sphere cannot stretch along one axis, so the largest factor wins: radius 0.5 at scale (1,
    // 3, 2) becomes 1.5 and encloses the stretched form.
    return ShapeDesc::Sphere(_radius * Largest(Magnitude(scale)));
}

// --- Capsule ----------------------------------------------------------------------

void CapsuleCollider::Register(Core::TypeRegistry& types)
{
    auto builder = types.Component<CapsuleCollider>("CapsuleCollider");
    RegisterCommon(builder);
    builder.Field("radius", &CapsuleCollider::_radius, Core::Checks::Positive())
        .Field("height", &CapsuleCollider::_height, Core::Checks::AtLeast(0.0f))
        .Field("direction", &CapsuleCollider::_direction, Core::Checks::Between(0, 2));
}

// Takes all three values together so that there is one rebuild and no shape is made from a mix of
// old and new values.
void CapsuleCollider::SetShape(float radius, float height, int direction)
{
    _radius = radius;
    _height = height;
    _direction = direction;
    ShapeChanged();
}

ShapeDesc CapsuleCollider::BuildShape(const Math::Vec3& scale) const
{
    const Math::Vec3 s = Magnitude(scale);
    const int axis = std::clamp(_direction, 0, 2);
    Math::Vec3 across = s;
    // Magnitudes are never negative, so zeroing the long axis leaves Largest to choose between the
    // other two. Radius 0.5 and height 2 along Y at scale (1, 3, 2) give radius 1 and height 6.
    across[axis] = 0.0f;
    return ShapeDesc::Capsule(_radius * Largest(across), _height * s[axis], _direction);
}

// --- Mesh -------------------------------------------------------------------------

bool MeshCollider::CanBuildShape() const { return _mesh != nullptr; }

void MeshCollider::SetConvex(bool convex)
{
    _convex = convex;
    ShapeChanged();
}

void MeshCollider::SetMesh(std::shared_ptr<const MeshGeometry> mesh)
{
    _mesh = std::move(mesh);
    // There are three cases: an existing shape is rebuilt, an awake collider that was waiting for
    // its mesh gets its first shape, and before Awake the mesh is only stored.
    if (Shape() != nullptr) {
        ShapeChanged();
    } else if (Awoken() && _mesh) {
        EnsureShape();
    }
}

void MeshCollider::SetMesh(const Geometry::MeshData& mesh) { SetMesh(GeometryOf(mesh)); }

ShapeDesc MeshCollider::BuildShape(const Math::Vec3& scale) const
{
    std::shared_ptr<const MeshGeometry> mesh = _mesh;
    if (Magnitude(scale) != Math::Vec3(1.0f)) {
        // The geometry is const and may be shared with other holders, so scaling works on a copy,
        // which the description then keeps alive. At unit scale the original is shared without
        // copying.
        auto scaled = std::make_shared<MeshGeometry>(*_mesh);
        for (Math::Vec3& p : scaled->Positions) {
            p *= scale;
        }
        mesh = std::move(scaled);
    }
    return _convex ? ShapeDesc::ConvexHull(mesh) : ShapeDesc::TriangleMesh(mesh);
}

} // namespace Engine::Physics
