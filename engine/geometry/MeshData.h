#pragma once
// Engine::Geometry::MeshData — triangle geometry as plain arrays, with no GL.
//
// Every procedural generator in this folder returns one. The renderer uploads
// it; the physics layer builds collision shapes from the very same arrays, so
// what the rider sees is what the rider hits.
//
// Conventions (the game's left-handed space: X right, Y up, Z forward):
// - all arrays but Indices have one entry per vertex;
// - a triangle (a, b, c) faces the side of cross(b - a, c - a), which is
//   clockwise when seen from the front; generated normals point out of solids;
// - uv (0, 0) is the top-left of a texture image; colours are linear RGBA 0..1
//   and default to white, so the material colour shows unchanged.
// Pure functions and a value type: safe on any thread.
#include "engine/math/Types.h"

#include <cstdint>
#include <vector>

namespace Engine::Geometry {

struct MeshData {
    std::vector<Math::Vec3> Positions;
    std::vector<Math::Vec3> Normals;
    std::vector<Math::Vec4> Colours;
    std::vector<Math::Vec2> Uvs;
    std::vector<std::uint32_t> Indices; ///< Three per triangle.

    /// Number of vertices.
    std::size_t VertexCount() const { return Positions.size(); }
    /// Number of triangles.
    std::size_t TriangleCount() const { return Indices.size() / 3; }

    /// Adds a vertex; returns its index.
    std::uint32_t AddVertex(const Math::Vec3& position, const Math::Vec3& normal, const Math::Vec2& uv,
                            const Math::Vec4& colour = Math::Vec4(1.0f));
    /// Adds a triangle wound so that it faces along the mean of its vertex
    /// normals; degenerate triangles (no area) are dropped, which lets the
    /// generators emit pole and apex quads without special cases.
    void AddTriangleFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    /// Adds the quad a-b-c-d (in order around its edge) as two facing triangles.
    void AddQuadFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

    /// Appends another mesh, transformed by `transform` (normals by its inverse transpose).
    void Append(const MeshData& other, const Math::Mat4& transform = Math::Mat4(1.0f));
    /// Transforms every position and normal in place.
    void Transform(const Math::Mat4& transform);
    /// Multiplies every vertex colour by `colour`.
    void Tint(const Math::Vec4& colour);
    /// Recomputes smooth normals from the triangles (area-weighted).
    void RecomputeNormals();

    /// Smallest and largest corner of the positions; both zero when empty.
    Math::Vec3 BoundsMin() const;
    Math::Vec3 BoundsMax() const;
};

} // namespace Engine::Geometry
