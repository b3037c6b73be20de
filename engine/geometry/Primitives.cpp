/*
 * Generates the basic solids and a flat grid as triangle meshes. The round shapes list the points
 * of an outline, from bottom to top or, for the torus, once round the tube, and Lathe turns that
 * list about the Y axis; the box and the plane place their vertices directly. Parameters are
 * checked before anything is built, because the loops divide by the counts. Winding is left to
 * AddQuadFacingNormals, so vertices must carry their outward normals before the faces are added.
 * No state is kept between calls.
 */
#include "engine/geometry/Primitives.h"

#include "engine/geometry/Limits.h"
#include "engine/geometry/Validate.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <cmath>
#include <vector>

namespace Engine::Geometry::Primitives {

using Math::Vec2;
using Math::Vec3;

namespace {

constexpr float c_pi = 3.14159265358979f;

// One point of a profile that is turned around the Y axis. Radius 0 marks a
// pole; `BreakAfter` leaves the surface open between this point and the next,
// which is how hard edges (cylinder rims, cone base) are made from duplicated
// points with different normals.
struct ProfilePoint {
    float Radius;
    float Y;
    Vec2 Normal; ///< (radial, vertical), unit length.
    // Texture v for the whole row; Lathe supplies u. The two points of a cap share one v.
    float V;
    // Has no effect on the last point of a profile, since Lathe makes no band after it.
    bool BreakAfter = false;
};

// Turns a profile around Y. Seam vertices are duplicated so that u runs 0..1.
MeshData Lathe(const std::vector<ProfilePoint>& profile, int segments)
{
    // Each profile point becomes a row of vertices and each pair of neighbouring rows a band of
    // quads. With 16 segments a row has 17 vertices: the last lies where the first does but
    // carries u = 1 instead of 0.
    MeshData mesh;
    const int columns = segments + 1;
    for (const auto& p : profile) {
        for (int j = 0; j <= segments; ++j) {
            const float u = static_cast<float>(j) / static_cast<float>(segments);
            const float angle = u * 2.0f * c_pi;
            const float s = std::sin(angle);
            const float c = std::cos(angle);
            // Angle 0 points along +Z and grows towards +X. The normal's radial part is turned by
            // the same sine and cosine, so a unit profile normal stays unit length.
            mesh.AddVertex(Vec3(p.Radius * s, p.Y, p.Radius * c), Vec3(p.Normal.x * s, p.Normal.y, p.Normal.x * c),
                           Vec2(u, p.V));
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        if (profile[i].BreakAfter)
            continue;
        // Point i starts at vertex i * columns: with 17 columns, point 2 starts at 34. This relies
        // on the loop above adding a full row for each point, poles and breaks included.
        const auto row = static_cast<std::uint32_t>(i * static_cast<std::size_t>(columns));
        const auto next = row + static_cast<std::uint32_t>(columns);
        for (std::uint32_t j = 0; j < static_cast<std::uint32_t>(segments); ++j)
            mesh.AddQuadFacingNormals(row + j, next + j, next + j + 1, row + j + 1);
    }
    return mesh;
}

// A flat disc cap of the profile, as two points: centre and rim, facing `ny`.
void AddCap(std::vector<ProfilePoint>& profile, float radius, float y, float ny, float v, bool breakAfter)
{
    // The two points follow the outline upwards: a bottom cap runs from the centre out to the rim,
    // a top cap from the rim in to the centre. The flag goes on whichever is pushed last, so the
    // break falls between the cap and the next point.
    if (ny < 0.0f) {
        profile.push_back({0.0f, y, Vec2(0.0f, ny), v});
        profile.push_back({radius, y, Vec2(0.0f, ny), v, breakAfter});
    } else {
        profile.push_back({radius, y, Vec2(0.0f, ny), v});
        profile.push_back({0.0f, y, Vec2(0.0f, ny), v, breakAfter});
    }
}

} // namespace

MeshData Box(const Vec3& size)
{
    MeshCheck::Positive("Box", "size.x", size.x);
    MeshCheck::Positive("Box", "size.y", size.y);
    MeshCheck::Positive("Box", "size.z", size.z);
    const Vec3 h = size * 0.5f;
    MeshData mesh;
    // Each face: its normal and the two in-plane axes (u to the right, v down
    // when the face is looked at from outside).
    const Vec3 faces[6][3] = {
        {{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}, {{-1, 0, 0}, {0, 0, -1}, {0, -1, 0}}, {{0, 1, 0}, {1, 0, 0}, {0, 0, -1}},
        {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}}, {{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}},  {{0, 0, -1}, {1, 0, 0}, {0, -1, 0}},
    };
    // Every face gets four vertices of its own, 24 in all; shared corners could hold just one
    // normal for three faces.
    for (const auto& face : faces) {
        const Vec3 n = face[0];
        const Vec3 u = face[1];
        const Vec3 v = face[2];
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.VertexCount());
        const Vec2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (const auto& uv : corners) {
            // Maps uv from 0..1 to -1..1, which gives a corner of the cube from -1 to 1;
            // multiplying by h then fits it to the box. With size.x = 4, h.x is 2 and x becomes -2
            // or 2.
            const Vec3 p = n + u * (uv.x * 2.0f - 1.0f) + v * (uv.y * 2.0f - 1.0f);
            mesh.AddVertex(p * h, n, uv);
        }
        mesh.AddQuadFacingNormals(first, first + 1, first + 2, first + 3);
    }
    return mesh;
}

MeshData Sphere(float radius, int segments, int rings)
{
    MeshCheck::Positive("Sphere", "radius", radius);
    MeshCheck::Between("Sphere", "segments", segments, 3, Limits::c_maxSegments);
    // A single ring would leave only the two poles, with no surface between them.
    MeshCheck::Between("Sphere", "rings", rings, 2, Limits::c_maxRings);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings);
        // Runs from -90 degrees at the bottom pole to +90 at the top. With rings = 2, i = 1 gives
        // angle 0 and n = (1, 0), a point on the equator.
        const float angle = -0.5f * c_pi + t * c_pi;
        // The poles are set exactly: cos(±90°) in floats is not quite 0, which
        // would leave a pinhole of slivers at each pole.
        const bool pole = i == 0 || i == rings;
        const Vec2 n = pole ? Vec2(0.0f, i == 0 ? -1.0f : 1.0f) : Vec2(std::cos(angle), std::sin(angle));
        profile.push_back({radius * n.x, radius * n.y, n, 1.0f - t});
    }
    return Lathe(profile, segments);
}

MeshData Capsule(float radius, float height, int segments, int rings)
{
    MeshCheck::Positive("Capsule", "radius", radius);
    MeshCheck::Between("Capsule", "segments", segments, 3, Limits::c_maxSegments);
    MeshCheck::Between("Capsule", "rings", rings, 1, Limits::c_maxRings);
    if (height < 2.0f * radius)
        throw std::invalid_argument("Capsule: height must be at least twice the radius, got " + std::to_string(height));
    // Distance from the middle to the centre of each half sphere; the check above keeps it from
    // going negative. Radius 1 and height 4 give 1.
    const float half = height * 0.5f - radius;
    std::vector<ProfilePoint> profile;
    // Quarter circles: the bottom one from the pole to the equator, then the top one.
    for (int cap = 0; cap < 2; ++cap) {
        for (int i = 0; i <= rings; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(rings);
            const float angle = (cap == 0 ? -0.5f * c_pi : 0.0f) + t * 0.5f * c_pi;
            const bool pole = (cap == 0 && i == 0) || (cap == 1 && i == rings);
            const Vec2 n = pole ? Vec2(0.0f, cap == 0 ? -1.0f : 1.0f) : Vec2(std::cos(angle), std::sin(angle));
            const float y = radius * n.y + (cap == 0 ? -half : half);
            // v follows the height, not the arc: with radius 1 and height 4 the bottom tip at y =
            // -2 gets 1, the lower equator at y = -1 gets 0.75 and the top tip gets 0. Both
            // equators are in the profile with the same sideways normal, so the band between them
            // is the straight wall.
            profile.push_back({radius * n.x, y, n, 0.5f - y / height});
        }
    }
    return Lathe(profile, segments);
}

MeshData Cylinder(float radius, float height, int segments)
{
    MeshCheck::Positive("Cylinder", "radius", radius);
    MeshCheck::Positive("Cylinder", "height", height);
    MeshCheck::Between("Cylinder", "segments", segments, 3, Limits::c_maxSegments);
    const float h = height * 0.5f;
    std::vector<ProfilePoint> profile;
    // Each rim is listed twice, once with the cap's normal and once with the wall's, and the break
    // keeps Lathe from joining the two copies.
    AddCap(profile, radius, -h, -1.0f, 1.0f, true);
    profile.push_back({radius, -h, Vec2(1.0f, 0.0f), 1.0f});
    profile.push_back({radius, h, Vec2(1.0f, 0.0f), 0.0f, true});
    AddCap(profile, radius, h, 1.0f, 0.0f, false);
    return Lathe(profile, segments);
}

MeshData Cone(float radius, float height, int segments)
{
    MeshCheck::Positive("Cone", "radius", radius);
    MeshCheck::Positive("Cone", "height", height);
    MeshCheck::Between("Cone", "segments", segments, 3, Limits::c_maxSegments);
    const float h = height * 0.5f;
    // Perpendicular to the side, which runs along (-radius, height). Radius 3 and height 4 give
    // (0.8, 0.6).
    const Vec2 slant = glm::normalize(Vec2(height, radius));
    std::vector<ProfilePoint> profile;
    AddCap(profile, radius, -h, -1.0f, 1.0f, true);
    profile.push_back({radius, -h, slant, 1.0f});
    // The apex is a whole row at radius 0, so each column keeps its own slanted normal there.
    profile.push_back({0.0f, h, slant, 0.0f});
    return Lathe(profile, segments);
}

MeshData Torus(float majorRadius, float minorRadius, int majorSegments, int minorSegments)
{
    MeshCheck::Positive("Torus", "majorRadius", majorRadius);
    MeshCheck::Positive("Torus", "minorRadius", minorRadius);
    MeshCheck::Between("Torus", "majorSegments", majorSegments, 3, Limits::c_maxSegments);
    MeshCheck::Between("Torus", "minorSegments", minorSegments, 3, Limits::c_maxRings);
    // The tube comes within majorRadius - minorRadius of the axis; at 0 or below it would run into
    // itself.
    if (minorRadius >= majorRadius)
        throw std::invalid_argument("Torus: minorRadius must be smaller than majorRadius");
    std::vector<ProfilePoint> profile;
    // The last point repeats the first with t = 1, so the final band closes the tube and v covers
    // the full 0..1.
    for (int i = 0; i <= minorSegments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(minorSegments);
        const float angle = t * 2.0f * c_pi;
        const Vec2 n(std::cos(angle), std::sin(angle));
        profile.push_back({majorRadius + minorRadius * n.x, minorRadius * n.y, n, t});
    }
    return Lathe(profile, majorSegments);
}

MeshData Plane(float width, float depth, int subdivisionsX, int subdivisionsZ)
{
    MeshCheck::Positive("Plane", "width", width);
    MeshCheck::Positive("Plane", "depth", depth);
    MeshCheck::Between("Plane", "subdivisionsX", subdivisionsX, 1, Limits::c_maxSegments);
    MeshCheck::Between("Plane", "subdivisionsZ", subdivisionsZ, 1, Limits::c_maxRings);
    MeshData mesh;
    const Vec3 up(0.0f, 1.0f, 0.0f);
    for (int z = 0; z <= subdivisionsZ; ++z) {
        for (int x = 0; x <= subdivisionsX; ++x) {
            const Vec2 uv(static_cast<float>(x) / static_cast<float>(subdivisionsX),
                          static_cast<float>(z) / static_cast<float>(subdivisionsZ));
            // v = 0 lies at +depth / 2 and grows towards -Z. A 10 by 4 plane has its corners at x
            // = -5 and 5, z = 2 and -2.
            mesh.AddVertex(Vec3((uv.x - 0.5f) * width, 0.0f, (0.5f - uv.y) * depth), up, uv);
        }
    }
    const auto row = static_cast<std::uint32_t>(subdivisionsX + 1);
    for (std::uint32_t z = 0; z < static_cast<std::uint32_t>(subdivisionsZ); ++z)
        for (std::uint32_t x = 0; x < static_cast<std::uint32_t>(subdivisionsX); ++x) {
            // With 3 cells across, a row holds 4 vertices, so the cell at x = 1, z = 2 starts at 2
            // * 4 + 1 = 9. The corners are passed in order round the cell.
            const std::uint32_t a = z * row + x;
            mesh.AddQuadFacingNormals(a, a + 1, a + row + 1, a + row);
        }
    return mesh;
}

} // namespace Engine::Geometry::Primitives
