/*
 * Sweeps a cross-section along a path of points: a flat row for terrain, a ring for tubes. Both
 * check the path first, then set up forward, right and up at each point, lay a row of vertices
 * there and join neighbouring rows with quads. The frames differ: terrain takes each one afresh
 * from the world's up direction, so it stays level across apart from its bank, while a tube
 * carries its frame on from point to point.
 */
#include "engine/geometry/PathMeshes.h"

#include "engine/geometry/Limits.h"
#include "engine/geometry/Validate.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <string>

namespace Engine::Geometry::PathMeshes {

using Math::Vec2;
using Math::Vec3;

namespace {

// Direction of the path at point i: towards the next point at the start,
// from the previous at the end, the mean of both in between.
template <typename PointAt>
Vec3 Tangent(std::size_t count, std::size_t i, PointAt at)
{
    // In the middle this is the line between the two neighbours, so the longer segment counts for
    // more: from (0,0,0) over (0,0,1) to (3,0,1) the direction is that of (3,0,1).
    const Vec3 previous = at(i == 0 ? 0 : i - 1);
    const Vec3 next = at(i + 1 < count ? i + 1 : i);
    return glm::normalize(next - previous);
}

template <typename PointAt>
void CheckPath(const char* generator, std::size_t count, PointAt at)
{
    if (count < 2)
        throw std::invalid_argument(std::string(generator) + ": the path needs at least 2 points, got " +
                                    std::to_string(count));
    if (count > static_cast<std::size_t>(Limits::c_maxPathPoints))
        throw std::invalid_argument(std::string(generator) + ": the path may have at most " +
                                    std::to_string(Limits::c_maxPathPoints) + " points, got " + std::to_string(count));
    // Finiteness is checked before spacing, because a NaN distance compares false with the minimum
    // and would pass there.
    for (std::size_t i = 0; i < count; ++i)
        if (!std::isfinite(at(i).x) || !std::isfinite(at(i).y) || !std::isfinite(at(i).z))
            throw std::invalid_argument(std::string(generator) + ": path point " + std::to_string(i) +
                                        " is not finite");
    for (std::size_t i = 1; i < count; ++i)
        if (glm::length(at(i) - at(i - 1)) < 1e-5f)
            throw std::invalid_argument(std::string(generator) + ": path points " + std::to_string(i - 1) + " and " +
                                        std::to_string(i) + " are at the same place");
}

// The right-hand side vector of a path direction, horizontal; a vertical
// direction falls back to +X so the frame stays defined.
Vec3 RightOf(const Vec3& forward)
{
    // Up cross forward gives right: forward +Z yields +X.
    const Vec3 right = glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward);
    const float length = glm::length(right);
    return length > 1e-5f ? right / length : Vec3(1.0f, 0.0f, 0.0f);
}

} // namespace

MeshData TerrainStrip(const std::vector<StripPoint>& path, int across, float uvLength)
{
    auto at = [&](std::size_t i) { return path[i].Position; };
    CheckPath("TerrainStrip", path.size(), at);
    MeshCheck::Between("TerrainStrip", "across", across, 1, Limits::c_maxAcross);
    MeshCheck::Positive("TerrainStrip", "uvLength", uvLength);
    MeshData mesh;
    float distance = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const StripPoint& p = path[i];
        MeshCheck::Positive("TerrainStrip", ("path[" + std::to_string(i) + "].Width").c_str(), p.Width);
        if (i > 0)
            distance += glm::length(p.Position - path[i - 1].Position);
        const Vec3 forward = Tangent(path.size(), i, at);
        // A positive turn about forward takes right towards up, so positive bank
        // lifts the right edge.
        const Math::Quat roll = glm::angleAxis(glm::radians(p.Bank), forward);
        const Vec3 right = roll * RightOf(forward);
        const Vec3 up = glm::normalize(glm::cross(forward, right));
        for (int k = 0; k <= across; ++k) {
            // u runs from the left edge to the right: a width of 4 with 4 cells puts vertices at
            // -2, -1, 0, 1 and 2 along `right`. v counts repeats by distance, so 25 along the path
            // with a uvLength of 10 is 2.5.
            const float u = static_cast<float>(k) / static_cast<float>(across);
            mesh.AddVertex(p.Position + right * ((u - 0.5f) * p.Width), up, Vec2(u, distance / uvLength));
        }
    }
    const auto row = static_cast<std::uint32_t>(across + 1);
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(path.size()); ++i)
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(across); ++k) {
            // The corners go round the cell's edge: with 4 cells across a row has 5 vertices, so i
            // = 1, k = 2 gives 7, 8, 13, 12.
            const std::uint32_t a = i * row + k;
            mesh.AddQuadFacingNormals(a, a + 1, a + row + 1, a + row);
        }
    return mesh;
}

MeshData Tube(const std::vector<Vec3>& path, float radius, int sides, bool caps)
{
    auto at = [&](std::size_t i) { return path[i]; };
    CheckPath("Tube", path.size(), at);
    MeshCheck::Positive("Tube", "radius", radius);
    MeshCheck::Between("Tube", "sides", sides, 3, Limits::c_maxSegments);
    MeshData mesh;
    constexpr float c_pi = 3.14159265358979f;
    // One column more than there are sides: the last vertex lies on the first but has u = 1, so
    // the texture does not run backwards across the closing side.
    const auto columns = static_cast<std::uint32_t>(sides + 1);
    Vec3 forward = Tangent(path.size(), 0, at);
    // Only the first frame comes from RightOf; taking each one from it could twist the tube
    // sharply where the path passes through vertical.
    Vec3 right = RightOf(forward);
    float distance = 0.0f;
    std::vector<Vec3> rightAt;
    std::vector<Vec3> upAt;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (i > 0) {
            // Parallel transport: turn the previous frame by the smallest rotation
            // that takes the old direction to the new one.
            const Vec3 next = Tangent(path.size(), i, at);
            // Rounding can push the dot product of two unit vectors just past 1, where acos gives
            // NaN.
            const float cosine = glm::clamp(glm::dot(forward, next), -1.0f, 1.0f);
            const Vec3 axis = glm::cross(forward, next);
            if (glm::length(axis) > 1e-6f)
                right = glm::angleAxis(std::acos(cosine), glm::normalize(axis)) * right;
            forward = next;
            // Removes rounding drift, so `right` stays a unit vector square to `forward` and `up`
            // needs no normalising.
            right = glm::normalize(right - forward * glm::dot(right, forward));
            distance += glm::length(path[i] - path[i - 1]);
        }
        const Vec3 up = glm::cross(forward, right);
        rightAt.push_back(right);
        upAt.push_back(up);
        for (int k = 0; k <= sides; ++k) {
            // v is measured in circumferences, so the texture keeps the same scale along the tube
            // as around it.
            const float u = static_cast<float>(k) / static_cast<float>(sides);
            const float angle = u * 2.0f * c_pi;
            const Vec3 n = right * std::cos(angle) + up * std::sin(angle);
            mesh.AddVertex(path[i] + n * radius, n, Vec2(u, distance / (2.0f * c_pi * radius)));
        }
    }
    for (std::uint32_t i = 0; i + 1 < static_cast<std::uint32_t>(path.size()); ++i)
        for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k) {
            const std::uint32_t a = i * columns + k;
            mesh.AddQuadFacingNormals(a, a + 1, a + columns + 1, a + columns);
        }
    if (caps) {
        for (int end = 0; end < 2; ++end) {
            const std::size_t i = end == 0 ? 0 : path.size() - 1;
            // The start cap faces back against the path, the end cap along it. Caps get vertices
            // of their own, because the side vertices have outward normals and sharing them would
            // shade the rim as if it were rounded.
            const Vec3 n = Tangent(path.size(), i, at) * (end == 0 ? -1.0f : 1.0f);
            const std::uint32_t centre = mesh.AddVertex(path[i], n, Vec2(0.5f, 0.5f));
            const std::uint32_t first = static_cast<std::uint32_t>(mesh.VertexCount());
            for (int k = 0; k <= sides; ++k) {
                const float angle = static_cast<float>(k) / static_cast<float>(sides) * 2.0f * c_pi;
                // Uses the frame stored for that end, so the rim meets the side vertices. The uv
                // circle fills the texture square: angle 0 maps to (1, 0.5).
                const Vec2 c(std::cos(angle), std::sin(angle));
                mesh.AddVertex(path[i] + (rightAt[i] * c.x + upAt[i] * c.y) * radius, n, c * 0.5f + 0.5f);
            }
            for (std::uint32_t k = 0; k < static_cast<std::uint32_t>(sides); ++k)
                mesh.AddTriangleFacingNormals(centre, first + k, first + k + 1);
        }
    }
    return mesh;
}

} // namespace Engine::Geometry::PathMeshes
