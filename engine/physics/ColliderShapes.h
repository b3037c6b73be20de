#pragma once
// The collider components, one per shape. Sizes are in the object's frame and
// scale with the object's world scale when the collider is created (or its size
// is set again). See Collider for everything they share.
#include "engine/physics/Collider.h"

#include <memory>

namespace Engine::Geometry {
struct MeshData;
}

namespace Engine::Physics {

/// A box of the given full size around Center.
class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    static void Register(Core::TypeRegistry& types);
    /// Full size along the object's axes; setting it rebuilds the shape.
    const Math::Vec3& Size() const { return _size; }
    void SetSize(const Math::Vec3& size);

protected:
    ShapeDesc BuildShape(const Math::Vec3& scale) const override;

private:
    Math::Vec3 _size{1.0f};
};

/// A sphere around Center.
class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    static void Register(Core::TypeRegistry& types);
    /// Radius; setting it rebuilds the shape.
    float Radius() const { return _radius; }
    void SetRadius(float radius);

protected:
    ShapeDesc BuildShape(const Math::Vec3& scale) const override;

private:
    float _radius = 0.5f;
};

/// A capsule around Center; Height includes the caps, Direction is the local axis (0 X, 1 Y, 2 Z).
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    static void Register(Core::TypeRegistry& types);
    float Radius() const { return _radius; }
    float Height() const { return _height; }
    int Direction() const { return _direction; }
    void SetShape(float radius, float height, int direction);

protected:
    ShapeDesc BuildShape(const Math::Vec3& scale) const override;

private:
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

/// Triangles (static objects only) or, when convex, their hull (bodies too).
/// Give it the geometry with SetMesh, typically from the render mesh generators.
class MeshCollider final : public Collider {
public:
    MeshCollider() = default;
    /// Use the hull of the mesh instead of its triangles (needed on bodies).
    bool Convex() const { return _convex; }
    void SetConvex(bool convex);
    /// The geometry, in the object's frame; rebuilt at once.
    void SetMesh(std::shared_ptr<const MeshGeometry> mesh);
    /// The same, from a render mesh.
    void SetMesh(const Geometry::MeshData& mesh);
    const std::shared_ptr<const MeshGeometry>& Mesh() const { return _mesh; }

protected:
    ShapeDesc BuildShape(const Math::Vec3& scale) const override;
    bool CanBuildShape() const override;

private:
    std::shared_ptr<const MeshGeometry> _mesh;
    bool _convex = false;
};

} // namespace Engine::Physics
