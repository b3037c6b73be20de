/*
 * Builds up indexed triangles, keeping the vertex arrays in step and the winding in line with the
 * normals. Vertices are added first, and the returned indices then go to the triangle and quad
 * calls, which look up positions and normals through them without a bounds check. Append carries a
 * whole mesh over, and Transform is built on it.
 */
#include "engine/geometry/MeshData.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Engine::Geometry {

using Math::Vec3;

std::uint32_t MeshData::AddVertex(const Vec3& position, const Vec3& normal, const Math::Vec2& uv,
                                  const Math::Vec4& colour)
{
    Positions.push_back(position);
    Normals.push_back(normal);
    Uvs.push_back(uv);
    Colours.push_back(colour);
    return static_cast<std::uint32_t>(Positions.size() - 1);
}

void MeshData::AddTriangleFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const Vec3 face = glm::cross(Positions[b] - Positions[a], Positions[c] - Positions[a]);
    // Relative to the edge lengths, so tiny meshes are not dropped as degenerate.
    const float scale = glm::length(Positions[b] - Positions[a]) * glm::length(Positions[c] - Positions[a]);
    if (scale <= 0.0f || glm::length(face) <= 1e-6f * scale)
        return;
    const Vec3 mean = Normals[a] + Normals[b] + Normals[c];
    // For a (0,0,0), b (1,0,0), c (0,0,1) the face is (0,-1,0); with three normals straight up the
    // dot product is -3, so b and c change places.
    if (glm::dot(face, mean) < 0.0f)
        std::swap(b, c);
    Indices.insert(Indices.end(), {a, b, c});
}

void MeshData::AddQuadFacingNormals(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    AddTriangleFacingNormals(a, b, c);
    AddTriangleFacingNormals(a, c, d);
}

void MeshData::Append(const MeshData& other, const Math::Mat4& transform)
{
    // Taken before any vertex is added: appended to 4 vertices, index 2 of the other mesh becomes
    // 6.
    const auto base = static_cast<std::uint32_t>(Positions.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling. The
    // transform must be invertible, so no axis may be scaled to zero.
    const Math::Mat3 normalMatrix = glm::transpose(glm::inverse(Math::Mat3(transform)));
    for (std::size_t i = 0; i < other.Positions.size(); ++i) {
        Positions.push_back(Vec3(transform * Math::Vec4(other.Positions[i], 1.0f)));
        Normals.push_back(glm::normalize(normalMatrix * other.Normals[i]));
        Uvs.push_back(other.Uvs[i]);
        Colours.push_back(other.Colours[i]);
    }
    // A mirroring transform turns the winding inside out; undo that.
    const bool mirrored = glm::determinant(Math::Mat3(transform)) < 0.0f;
    for (std::size_t i = 0; i + 2 < other.Indices.size(); i += 3) {
        const std::uint32_t a = other.Indices[i] + base;
        std::uint32_t b = other.Indices[i + 1] + base;
        std::uint32_t c = other.Indices[i + 2] + base;
        if (mirrored)
            std::swap(b, c);
        Indices.insert(Indices.end(), {a, b, c});
    }
}

void MeshData::Transform(const Math::Mat4& transform)
{
    MeshData moved;
    moved.Append(*this, transform);
    *this = std::move(moved);
}

void MeshData::Tint(const Math::Vec4& colour)
{
    for (auto& c : Colours)
        c *= colour;
}

void MeshData::RecomputeNormals()
{
    // A cross product is as long as twice the triangle's area, so adding them unscaled gives large
    // triangles more weight. Vertices that share a position but not an index are summed apart,
    // which keeps hard edges.
    std::vector<Vec3> sums(Positions.size(), Vec3(0.0f));
    for (std::size_t i = 0; i + 2 < Indices.size(); i += 3) {
        const Vec3& a = Positions[Indices[i]];
        const Vec3 face = glm::cross(Positions[Indices[i + 1]] - a, Positions[Indices[i + 2]] - a);
        for (int k = 0; k < 3; ++k)
            sums[Indices[i + k]] += face;
    }
    Normals.resize(Positions.size());
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const float length = glm::length(sums[i]);
        // A vertex in no triangle, or one whose faces cancel out, gets straight up instead of a
        // division by zero.
        Normals[i] = length > 0.0f ? sums[i] / length : Vec3(0.0f, 1.0f, 0.0f);
    }
}

Vec3 MeshData::BoundsMin() const
{
    if (Positions.empty())
        return Vec3(0.0f);
    // Starting from a real point keeps the origin out of the result: x values 5 and 7 give 5, not
    // 0.
    Vec3 result = Positions.front();
    for (const auto& p : Positions)
        result = glm::min(result, p);
    return result;
}

Vec3 MeshData::BoundsMax() const
{
    if (Positions.empty())
        return Vec3(0.0f);
    Vec3 result = Positions.front();
    for (const auto& p : Positions)
        result = glm::max(result, p);
    return result;
}

} // namespace Engine::Geometry
