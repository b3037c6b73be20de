/*
 * Builds the objects placed on a snow slope: kickers, halfpipes, near and distant trees, rocks,
 * and walls of blocks read from text rows. The halfpipe sweeps a profile along Z, the trees stack
 * tiers on a trunk through BuildTree, the rock pushes the points of a subdivided icosahedron in
 * and out, and the block grid joins boxes. Variation comes from Random01, which depends on just
 * the seed and an index, so equal arguments give equal meshes. Parameters are checked first, and
 * faces are oriented by normals that must already be set on their vertices.
 */
#include "engine/geometry/Props.h"

#include "engine/geometry/Primitives.h"
#include "engine/geometry/Limits.h"
#include "engine/geometry/Validate.h"

#include "engine/math/Hash32.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Engine::Geometry::Props {

using Math::Vec2;
using Math::Vec3;
using Math::Vec4;

namespace {

constexpr float c_pi = 3.14159265358979f;

// Each use picks its own index instead of drawing the next number, so the order of calls does not
// matter. Changing an index or the formula changes the look of every tree or rock built from an
// existing seed.
float Random01(std::uint32_t seed, std::uint32_t index)
{
    // Keeps 24 bits, which a float holds exactly, and divides by the largest such value, so the
    // result runs from 0 to 1 with both ends possible. The unsigned product and sum may wrap,
    // which is well defined.
    return static_cast<float>(Math::Hash32(seed * 0x9E3779B9U + index) & 0xFFFFFFU) / static_cast<float>(0xFFFFFF);
}

// A surface swept along Z from a profile in the XY plane. Each profile point
// has its own normal; `BreakAfter` leaves a hard edge between two points.
struct ProfilePoint {
    Vec2 Position;
    Vec2 Normal;
    bool BreakAfter = false;
};

// Puts a copy of the profile at segments + 1 places along Z, centred on 0, and joins neighbouring
// copies with quads. The profile needs at least two points, because u divides by rows - 1.
MeshData SweepAlongZ(const std::vector<ProfilePoint>& profile, float length, int segments)
{
    MeshData mesh;
    const auto rows = static_cast<std::uint32_t>(profile.size());
    for (int s = 0; s <= segments; ++s) {
        const float t = static_cast<float>(s) / static_cast<float>(segments);
        const float z = (t - 0.5f) * length;
        for (std::uint32_t i = 0; i < rows; ++i) {
            const ProfilePoint& p = profile[i];
            // u counts profile points, not distance, so it is even only where the points are
            // evenly spaced. v is measured in length and grows by 1 every 10 units.
            mesh.AddVertex(Vec3(p.Position, z), Vec3(p.Normal, 0.0f),
                           Vec2(static_cast<float>(i) / static_cast<float>(rows - 1), t * length / 10.0f));
        }
    }
    for (std::uint32_t s = 0; s < static_cast<std::uint32_t>(segments); ++s)
        for (std::uint32_t i = 0; i + 1 < rows; ++i) {
            if (profile[i].BreakAfter)
                continue;
            // Copies lie one after another, so a + rows is the same profile point one step further
            // along Z.
            const std::uint32_t a = s * rows + i;
            mesh.AddQuadFacingNormals(a, a + 1, a + rows + 1, a + rows);
        }
    return mesh;
}

// One tier of a snowy fir: a cone of `segments` faces whose upper part is
// white down to a ragged ring `snow` of the way down the slant, closed
// underneath. Separate vertices per face band keep the colours crisp.
MeshData SnowyTier(float radius, float height, int segments, float snow, const Vec4& green, std::uint32_t seed)
{
    // Each side gets a white triangle at the top, a green quad below it and a darker triangle
    // underneath, 4 triangles in all. Seven sides make 28 triangles and 70 vertices.
    MeshData mesh;
    const Vec4 white(0.93f, 0.95f, 1.0f, 1.0f);
    const Vec4 under = green * Vec4(0.6f, 0.6f, 0.6f, 1.0f);
    const float bottom = -height * 0.5f;
    const Vec3 apex(0.0f, height * 0.5f, 0.0f);
    std::vector<Vec3> ring;
    std::vector<Vec3> edge;
    for (int i = 0; i < segments; ++i) {
        const float angle = 2.0f * c_pi * static_cast<float>(i) / static_cast<float>(segments);
        const Vec3 out(std::cos(angle), 0.0f, std::sin(angle));
        // snow sets how far the white reaches along the slant, before jitter of up to 10 percent
        // either way. With snow = 0.5 an even point lands between 0.5175 and 0.6325, an odd one
        // between 0.36 and 0.44. The clamp keeps some white and some green on each edge, even at
        // snow = 1.
        ring.push_back(out * radius + Vec3(0.0f, bottom, 0.0f));
        // Every other point of the snow's edge hangs lower: the ragged line of a snow load.
        const float t = std::clamp(snow * (i % 2 == 0 ? 1.15f : 0.8f) *
                                       (0.9f + 0.2f * Random01(seed, static_cast<std::uint32_t>(i) + 40U)),
                                   0.05f, 0.95f);
        // Lies on the straight line from the apex to the ring point, so the white and green parts
        // stay in one plane per side.
        edge.push_back(apex + (ring.back() - apex) * t);
    }
    // The upward part is a fixed share of the radius and not derived from the height, so tiers of
    // different steepness are lit alike.
    auto outward = [&](const Vec3& p) {
        return glm::normalize(Vec3(p.x, radius * 0.6f, p.z) + Vec3(0.0f, 1e-4f, 0.0f));
    };
    for (int i = 0; i < segments; ++i) {
        // Wraps to 0 on the last side, so it ends on exactly the points the first side started
        // from.
        const auto j = static_cast<std::size_t>((i + 1) % segments);
        const auto k = static_cast<std::size_t>(i);
        const Vec3 mid = (ring[k] + ring[j]) * 0.5f;
        const Vec3 n = outward(mid);
        // All vertices of a side share the normal of its middle, which makes the facets flat. The
        // edge points are added twice, in white and in green, so that the colours do not blend
        // across the snow line.
        std::uint32_t a = mesh.AddVertex(apex, n, Vec2(0.5f, 1.0f), white);
        std::uint32_t b = mesh.AddVertex(edge[k], n, Vec2(0.0f, 0.5f), white);
        std::uint32_t c = mesh.AddVertex(edge[j], n, Vec2(1.0f, 0.5f), white);
        mesh.AddTriangleFacingNormals(a, b, c);
        a = mesh.AddVertex(edge[k], n, Vec2(0.0f, 0.5f), green);
        b = mesh.AddVertex(edge[j], n, Vec2(1.0f, 0.5f), green);
        c = mesh.AddVertex(ring[j], n, Vec2(1.0f, 0.0f), green);
        const std::uint32_t d = mesh.AddVertex(ring[k], n, Vec2(0.0f, 0.0f), green);
        mesh.AddQuadFacingNormals(a, b, c, d);
        const Vec3 down(0.0f, -1.0f, 0.0f);
        a = mesh.AddVertex(Vec3(0.0f, bottom, 0.0f), down, Vec2(0.5f, 0.5f), under);
        b = mesh.AddVertex(ring[k], down, Vec2(0.0f, 0.0f), under);
        c = mesh.AddVertex(ring[j], down, Vec2(1.0f, 0.0f), under);
        mesh.AddTriangleFacingNormals(a, b, c);
    }
    return mesh;
}

} // namespace

MeshData Kicker(float width, float length, float height, int steps)
{
    MeshCheck::Positive("Kicker", "width", width);
    MeshCheck::Positive("Kicker", "length", length);
    MeshCheck::Positive("Kicker", "height", height);
    MeshCheck::Between("Kicker", "steps", steps, 1, Limits::c_maxSteps);
    // The top follows the inside of a circle through (0, 0) and (length, height)
    // that is level at the start: a constant-radius transition like a built kicker.
    const float radius = (length * length + height * height) / (2.0f * height);
    // Length 4 and height 2 give a radius of (16 + 4) / 4 = 5; at z = 4 the curve is then at 5 -
    // sqrt(25 - 16) = 2, the full height.
    std::vector<Vec2> top; // (z, y)
    std::vector<Vec2> topNormal;
    for (int i = 0; i <= steps; ++i) {
        const float z = length * static_cast<float>(i) / static_cast<float>(steps);
        // When length equals height the radius equals the length too, so the last step takes the
        // root of about 0; the max stops rounding from making it negative and y NaN.
        const float y = radius - std::sqrt(std::max(radius * radius - z * z, 0.0f));
        top.emplace_back(z, y);
        // Points from the curve to the circle's centre at (0, radius), in the same (z, y) order as
        // top. At the end of the 4 by 2 example it is (-0.8, 0.6).
        topNormal.push_back(glm::normalize(Vec2(-z, radius - y)));
    }
    MeshData mesh;
    const float hw = width * 0.5f;
    // Top surface.
    for (std::size_t i = 0; i < top.size(); ++i) {
        const Vec3 n(0.0f, topNormal[i].y, topNormal[i].x);
        const float v = static_cast<float>(i) / static_cast<float>(steps);
        // Left and right vertices alternate, so step i owns 2 * i and 2 * i + 1. The quads below
        // rely on these being the first vertices in the mesh.
        mesh.AddVertex(Vec3(-hw, top[i].y, top[i].x), n, Vec2(0.0f, v));
        mesh.AddVertex(Vec3(hw, top[i].y, top[i].x), n, Vec2(1.0f, v));
    }
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(steps); ++i)
        mesh.AddQuadFacingNormals(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    // Adds a flat face with four vertices of its own, so the walls do not share normals with the
    // curved top. The corners must be given in order round the face.
    auto quad = [&](const std::array<Vec3, 4>& corners, const Vec3& n) {
        const std::uint32_t first = static_cast<std::uint32_t>(mesh.VertexCount());
        const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        for (int k = 0; k < 4; ++k)
            mesh.AddVertex(corners[static_cast<std::size_t>(k)], n, uvs[k]);
        mesh.AddQuadFacingNormals(first, first + 1, first + 2, first + 3);
    };
    // Back wall, and the bottom cut at the same steps as the sides so that the
    // edges meet without T-junctions (which would leave slivers of gap).
    quad({Vec3(-hw, 0, length), Vec3(hw, 0, length), Vec3(hw, height, length), Vec3(-hw, height, length)},
         Vec3(0, 0, 1));
    for (std::size_t i = 0; i + 1 < top.size(); ++i)
        quad({Vec3(-hw, 0, top[i].x), Vec3(hw, 0, top[i].x), Vec3(hw, 0, top[i + 1].x), Vec3(-hw, 0, top[i + 1].x)},
             Vec3(0, -1, 0));
    // Sides: one column per facet, from the ground up to the top.
    for (int side = 0; side < 2; ++side) {
        // The first column starts at height 0, so its two corners at z = 0 coincide and the quad
        // narrows to a triangle.
        const float x = side == 0 ? -hw : hw;
        const Vec3 n(side == 0 ? -1.0f : 1.0f, 0.0f, 0.0f);
        for (std::size_t i = 0; i + 1 < top.size(); ++i)
            quad({Vec3(x, 0, top[i].x), Vec3(x, 0, top[i + 1].x), Vec3(x, top[i + 1].y, top[i + 1].x),
                  Vec3(x, top[i].y, top[i].x)},
                 n);
    }
    return mesh;
}

MeshData Halfpipe(float length, float flatWidth, float radius, float deckWidth, int steps, int segmentsAlong)
{
    MeshCheck::Positive("Halfpipe", "length", length);
    MeshCheck::Positive("Halfpipe", "radius", radius);
    MeshCheck::Between("Halfpipe", "steps", steps, 1, Limits::c_maxSteps);
    MeshCheck::Between("Halfpipe", "segmentsAlong", segmentsAlong, 1, Limits::c_maxSteps);
    // Zero is allowed for both: without a flat the two walls meet at the bottom, and without decks
    // the profile starts and ends at the lips.
    if (flatWidth < 0.0f || deckWidth < 0.0f)
        throw std::invalid_argument("Halfpipe: flatWidth and deckWidth must not be negative");
    // The flat lies at y = 0 and the lips at y = radius. With flatWidth 4, radius 3 and deckWidth
    // 2, the left deck runs from x = -7 to -5 and the left wall from (-5, 3) down to (-2, 0).
    const float inner = flatWidth * 0.5f;
    std::vector<ProfilePoint> profile;
    const Vec2 up(0.0f, 1.0f);
    // Left deck, then the left wall from the lip down to the flat, the flat,
    // the right wall up to its lip and the right deck. The lips are hard edges.
    if (deckWidth > 0.0f) {
        profile.push_back({Vec2(-inner - radius - deckWidth, radius), up});
        // Same position as the first point of the wall, but with the deck's normal; the break
        // keeps the two from being joined.
        profile.push_back({Vec2(-inner - radius, radius), up, true});
    }
    for (int i = 0; i <= steps; ++i) {
        // Goes from 180 to 270 degrees about the centre at (-inner, radius), that is from the lip
        // to the bottom. The normal is -out because the ridden side faces the centre.
        const float angle = c_pi + 0.5f * c_pi * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 out(std::cos(angle), std::sin(angle));
        profile.push_back({Vec2(-inner, radius) + out * radius, -out});
    }
    for (int i = 0; i <= steps; ++i) {
        // Goes on from 270 to 360 degrees about the other centre. The first point here and the
        // last one above both face up with no break between them, so SweepAlongZ fills in the flat
        // by itself.
        const float angle = 1.5f * c_pi + 0.5f * c_pi * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 out(std::cos(angle), std::sin(angle));
        // The break parts the lip from the right deck. Without a deck this is the last point and
        // the flag is not read.
        profile.push_back({Vec2(inner, radius) + out * radius, -out, i == steps});
    }
    if (deckWidth > 0.0f) {
        profile.push_back({Vec2(inner + radius, radius), up});
        profile.push_back({Vec2(inner + radius + deckWidth, radius), up});
    }
    return SweepAlongZ(profile, length, segmentsAlong);
}

namespace {

// One tier of a distant tree: a cone of `segments` slanted faces and no
// underside (seen from the slope above, nobody sees it), snow as a white top
// down to a level edge: a third of a near tier's triangles without snow,
// about half with it.
MeshData FarTier(float radius, float height, int segments, float snow, const Vec4& green)
{
    // Five sides give 5 triangles without snow and 15 with it. Unlike SnowyTier, the snow line
    // takes snow as it is, without jitter.
    MeshData mesh;
    const Vec4 white(0.93f, 0.95f, 1.0f, 1.0f);
    const Vec3 apex(0.0f, height * 0.5f, 0.0f);
    for (int i = 0; i < segments; ++i) {
        const float a0 = 2.0f * c_pi * static_cast<float>(i) / static_cast<float>(segments);
        const float a1 = 2.0f * c_pi * static_cast<float>(i + 1) / static_cast<float>(segments);
        const Vec3 r0 = Vec3(std::cos(a0) * radius, -height * 0.5f, std::sin(a0) * radius);
        const Vec3 r1 = Vec3(std::cos(a1) * radius, -height * 0.5f, std::sin(a1) * radius);
        const Vec3 mid = (r0 + r1) * 0.5f;
        const Vec3 n = glm::normalize(Vec3(mid.x, radius * 0.6f, mid.z));
        if (snow <= 0.0f) {
            // C++ leaves the order in which arguments are evaluated open, so the vertices may be
            // numbered differently between compilers. Each index still refers to its own corner.
            mesh.AddTriangleFacingNormals(mesh.AddVertex(apex, n, Vec2(0.5f, 1.0f), green),
                                          mesh.AddVertex(r0, n, Vec2(0.0f, 0.0f), green),
                                          mesh.AddVertex(r1, n, Vec2(1.0f, 0.0f), green));
            continue;
        }
        const Vec3 e0 = apex + (r0 - apex) * snow;
        const Vec3 e1 = apex + (r1 - apex) * snow;
        mesh.AddTriangleFacingNormals(mesh.AddVertex(apex, n, Vec2(0.5f, 1.0f), white),
                                      mesh.AddVertex(e0, n, Vec2(0.0f, 0.5f), white),
                                      mesh.AddVertex(e1, n, Vec2(1.0f, 0.5f), white));
        mesh.AddQuadFacingNormals(
            mesh.AddVertex(e0, n, Vec2(0.0f, 0.5f), green), mesh.AddVertex(e1, n, Vec2(1.0f, 0.5f), green),
            mesh.AddVertex(r1, n, Vec2(1.0f, 0.0f), green), mesh.AddVertex(r0, n, Vec2(0.0f, 0.0f), green));
    }
    return mesh;
}

// A distant trunk: three sides and no ends (one stands in the snow, the
// other inside the lowest tier).
MeshData FarTrunk(float radius, float height)
{
    MeshData mesh;
    for (int i = 0; i < 3; ++i) {
        const float a0 = 2.0f * c_pi * static_cast<float>(i) / 3.0f;
        const float a1 = 2.0f * c_pi * static_cast<float>(i + 1) / 3.0f;
        const Vec3 d0(std::cos(a0), 0.0f, std::sin(a0));
        const Vec3 d1(std::cos(a1), 0.0f, std::sin(a1));
        // The directions are 120 degrees apart, so their sum has length 1 and points straight out
        // from the middle of the side.
        const Vec3 n = glm::normalize(d0 + d1);
        const Vec3 low(0.0f, -height * 0.5f, 0.0f);
        const Vec3 high(0.0f, height * 0.5f, 0.0f);
        mesh.AddQuadFacingNormals(mesh.AddVertex(low + d0 * radius, n, Vec2(0.0f, 0.0f)),
                                  mesh.AddVertex(high + d0 * radius, n, Vec2(0.0f, 1.0f)),
                                  mesh.AddVertex(high + d1 * radius, n, Vec2(1.0f, 1.0f)),
                                  mesh.AddVertex(low + d1 * radius, n, Vec2(1.0f, 0.0f)));
    }
    return mesh;
}

// The near and the far tree share everything but the tiers' and the trunk's
// detail, so a grove keeps its shapes and colours when it changes detail.
MeshData BuildTree(float height, int tiers, std::uint32_t seed, float snow, bool far)
{
    MeshCheck::Positive("Tree", "height", height);
    MeshCheck::Between("Tree", "tiers", tiers, 1, Limits::c_maxTiers);
    // Written as a negated range so that NaN, which fails both comparisons, is rejected too.
    if (!(snow >= 0.0f && snow <= 1.0f))
        throw std::invalid_argument("Tree: snow must be 0 to 1");
    MeshData mesh;
    const float trunkHeight = height * 0.3f;
    MeshData trunk = far ? FarTrunk(height * 0.05f, trunkHeight) : Primitives::Cylinder(height * 0.05f, trunkHeight, 6);
    // Neither trunk generator is given a colour, so the brown is applied here, before the trunk
    // joins the mesh.
    trunk.Tint(Vec4(0.42f, 0.29f, 0.18f, 1.0f));
    mesh.Append(trunk, glm::translate(Math::Mat4(1.0f), Vec3(0.0f, trunkHeight * 0.5f, 0.0f)));
    // One brightness for the whole tree, from 0.85 to 1.15. It depends on the seed alone, so the
    // near and far versions agree.
    const float shade = 0.85f + 0.3f * Random01(seed, 0);
    Vec4 green(0.16f * shade, 0.40f * shade, 0.24f * shade, 1.0f);
    if (snow > 0.0f) {
        // Snowy forests mix blue-green spruces with warmer firs.
        const float hue = Random01(seed, 50);
        green = Vec4(glm::mix(Vec3(0.10f, 0.30f, 0.27f), Vec3(0.20f, 0.40f, 0.18f), hue) * shade, 1.0f);
    }
    // The lowest tier starts at 60 percent of the trunk's height and hides the trunk's top. The
    // crown is what remains up to the tip: 8.2 for a tree of height 10.
    const float crown = height - trunkHeight * 0.6f;
    // Each tier starts 0.6 of a tier above the one below, so the stack is 0.6 * tiers + 0.4 tiers
    // high. At height 10 with 3 tiers, a tier is 8.2 / 2.2 = 3.73 high, the bottoms are at 1.8,
    // 4.04 and 6.27, and the top one ends at 10.
    const float tierHeight = crown / (0.6f * static_cast<float>(tiers) + 0.4f);
    for (int k = 0; k < tiers; ++k) {
        const float bottom = trunkHeight * 0.6f + static_cast<float>(k) * tierHeight * 0.6f;
        // Upper tiers narrow towards the tip, whatever the number of tiers.
        const float shrink = 1.0f - 0.7f * static_cast<float>(k) / static_cast<float>(tiers);
        const float radius =
            height * 0.28f * shrink * (0.9f + 0.2f * Random01(seed, static_cast<std::uint32_t>(k) + 1));
        MeshData cone;
        if (far) {
            cone = FarTier(radius, tierHeight, 5, snow, green);
        } else if (snow > 0.0f) {
            // The seed is shifted for each tier so that the ragged snow lines differ; the far tier
            // has no jitter and needs no seed.
            cone = SnowyTier(radius, tierHeight, 7, snow, green, seed + static_cast<std::uint32_t>(k) * 7U);
        } else {
            cone = Primitives::Cone(radius, tierHeight, 7);
            cone.Tint(green);
        }
        // Without the twist, the facets of all tiers would line up. It turns about the trunk's own
        // axis, so no tier moves sideways.
        const float twist = 360.0f * Random01(seed, static_cast<std::uint32_t>(k) + 11);
        Math::Mat4 place = glm::translate(Math::Mat4(1.0f), Vec3(0.0f, bottom + tierHeight * 0.5f, 0.0f));
        place = glm::rotate(place, glm::radians(twist), Vec3(0.0f, 1.0f, 0.0f));
        mesh.Append(cone, place);
    }
    return mesh;
}

} // namespace

MeshData Tree(float height, int tiers, std::uint32_t seed, float snow)
{
    return BuildTree(height, tiers, seed, snow, false);
}

// Takes the same arguments as Tree; passing the same ones gives the same height, tier radii,
// twists and green, so one can replace the other at a distance.
MeshData FarTree(float height, int tiers, std::uint32_t seed, float snow)
{
    return BuildTree(height, tiers, seed, snow, true);
}

MeshData Rock(float radius, std::uint32_t seed, int detail, float snow)
{
    MeshCheck::Positive("Rock", "radius", radius);
    MeshCheck::Between("Rock", "detail", detail, 0, Limits::c_maxRockDetail);
    if (!(snow >= 0.0f && snow <= 1.0f))
        throw std::invalid_argument("Rock: snow must be 0 to 1");
    // An icosahedron, subdivided with shared midpoints so the rock stays welded.
    const float t = (1.0f + std::sqrt(5.0f)) * 0.5f;
    // The 12 corners of an icosahedron, put on the unit sphere below. Each level splits a face
    // into four: 20 faces and 12 points become 80 and 42, then 320 and 162.
    std::vector<Vec3> points = {{-1, t, 0},  {1, t, 0},  {-1, -t, 0}, {1, -t, 0}, {0, -1, t},  {0, 1, t},
                                {0, -1, -t}, {0, 1, -t}, {t, 0, -1},  {t, 0, 1},  {-t, 0, -1}, {-t, 0, 1}};
    for (auto& p : points)
        p = glm::normalize(p);
    std::vector<std::array<std::uint32_t, 3>> faces = {
        {0, 11, 5},  {0, 5, 1},  {0, 1, 7},  {0, 7, 10}, {0, 10, 11}, {1, 5, 9}, {5, 11, 4},
        {11, 10, 2}, {10, 7, 6}, {7, 1, 8},  {3, 9, 4},  {3, 4, 2},   {3, 2, 6}, {3, 6, 8},
        {3, 8, 9},   {4, 9, 5},  {2, 4, 11}, {6, 2, 10}, {8, 6, 7},   {9, 8, 1},
    };
    for (int level = 0; level < detail; ++level) {
        // Starts empty at each level, because the edges are new ones after every split.
        std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> midpoints;
        auto midpoint = [&](std::uint32_t a, std::uint32_t b) {
            // Sorting the pair lets the two faces that share an edge, which walk it in opposite
            // directions, find the same midpoint. The key holds references to a and b, so it must
            // not outlive the call; the map stores copies.
            const auto key = std::minmax(a, b);
            const auto found = midpoints.find(key);
            if (found != midpoints.end())
                return found->second;
            points.push_back(glm::normalize(points[a] + points[b]));
            const auto index = static_cast<std::uint32_t>(points.size() - 1);
            midpoints.emplace(key, index);
            return index;
        };
        std::vector<std::array<std::uint32_t, 3>> finer;
        for (const auto& f : faces) {
            const std::uint32_t ab = midpoint(f[0], f[1]);
            const std::uint32_t bc = midpoint(f[1], f[2]);
            const std::uint32_t ca = midpoint(f[2], f[0]);
            // Three corner triangles and the middle one, each in the same turning direction as f.
            finer.push_back({f[0], ab, ca});
            finer.push_back({f[1], bc, ab});
            finer.push_back({f[2], ca, bc});
            finer.push_back({ab, bc, ca});
        }
        faces = std::move(finer);
    }
    MeshData mesh;
    const float grey = 0.45f + 0.15f * Random01(seed, 1000);
    // Flattens the rock to 0.65 of its height and widens it by up to 30 percent in x and z. With
    // the largest bump, a point of a rock of radius 1 reaches at most 1.495 sideways and 0.7475 up
    // or down.
    const Vec3 stretch(1.0f + 0.3f * Random01(seed, 1001), 0.65f, 1.0f + 0.3f * Random01(seed, 1002));
    for (std::uint32_t i = 0; i < points.size(); ++i) {
        // One bump per point, from 0.8 to 1.15. The faces share the point, so moving it opens no
        // gap between them.
        const float bump = 0.8f + 0.35f * Random01(seed, i + 1);
        const Vec3 p = points[i] * bump * stretch * radius;
        mesh.AddVertex(p, points[i], Vec2(points[i].x * 0.5f + 0.5f, 0.5f - points[i].z * 0.5f),
                       Vec4(grey, grey, grey * 1.04f, 1.0f));
    }
    // The normals are the sphere's until recomputed, which is enough to orient
    // the faces outwards; then the true normals follow the bumps.
    for (const auto& f : faces)
        mesh.AddTriangleFacingNormals(f[0], f[1], f[2]);
    // Must come before the snow, which reads how far each final normal points up.
    mesh.RecomputeNormals();
    if (snow > 0.0f) {
        // Snow settles where the surface looks up: a cap, ragged where the bumps tilt.
        const float warm = Random01(seed, 1003) * 0.06f;
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            Vec4& c = mesh.Colours[i];
            c = Vec4(c.r + warm, c.g + warm * 0.5f, c.b, 1.0f);
            // The jitter shifts the normal's y by up to 0.125 either way. With snow = 0.5 the
            // limit is 0.625, so vertices above 0.75 turn white, those below 0.5 stay rock and
            // those between depend on the seed.
            const float up = mesh.Normals[i].y + 0.25f * (Random01(seed, static_cast<std::uint32_t>(i) + 2000U) - 0.5f);
            if (up > 1.0f - snow * 0.75f)
                c = Vec4(0.92f, 0.94f, 0.99f, 1.0f);
        }
    }
    return mesh;
}

MeshData BlockGrid(const std::vector<std::string>& rows, const Math::Vec3& cell)
{
    MeshCheck::Positive("BlockGrid", "size.x", cell.x);
    MeshCheck::Positive("BlockGrid", "size.y", cell.y);
    MeshCheck::Positive("BlockGrid", "size.z", cell.z);
    // Capping the size before the cast keeps a huge count from overflowing int. This check must
    // also come before rows.front(), which is undefined on an empty vector.
    MeshCheck::Between("BlockGrid", "rows", static_cast<int>(std::min<std::size_t>(rows.size(), 1u << 30)), 1,
                       Limits::c_maxGridCells);
    const std::size_t columns = rows.front().size();
    MeshCheck::Between("BlockGrid", "row length", static_cast<int>(std::min<std::size_t>(columns, 1u << 30)), 1,
                       Limits::c_maxGridCells);
    MeshData mesh;
    // Centres the grid on the origin. Row 0 ends up at the top, since y falls as the row number
    // grows.
    const float middleRow = static_cast<float>(rows.size() - 1) * 0.5f;
    const float middleColumn = static_cast<float>(columns - 1) * 0.5f;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        const std::string& cells = rows[row];
        const std::string where = "rows[" + std::to_string(row) + "]";
        // Only the first row's length was checked against the limits; equal lengths extend that
        // check to the others.
        if (cells.size() != columns)
            throw std::invalid_argument("BlockGrid: " + where + " has " + std::to_string(cells.size()) +
                                        " cells, the first row " + std::to_string(columns));
        const std::size_t bad = cells.find_first_not_of("01");
        if (bad != std::string::npos)
            throw std::invalid_argument("BlockGrid: " + where + " holds '" + std::string(1, cells[bad]) + "' at " +
                                        std::to_string(bad) + " (cells are '0' or '1')");
        for (std::size_t column = 0; column < columns;) {
            if (cells[column] == '0') {
                ++column;
                continue;
            }
            // Joins neighbouring '1' cells of a row into one box, so there are no hidden walls
            // inside a run. Runs in different rows stay separate boxes.
            std::size_t end = column;
            while (end < columns && cells[end] == '1')
                ++end;
            // For the row "1011" the second run covers columns 2 and 3: its middle is 2.5, the
            // grid's is 1.5, so the box sits 1 cell to the right and is 2 cells wide.
            const float middle = (static_cast<float>(column) + static_cast<float>(end - 1)) * 0.5f;
            const Math::Vec3 centre((middle - middleColumn) * cell.x, (middleRow - static_cast<float>(row)) * cell.y,
                                    0.0f);
            const Math::Vec3 size(static_cast<float>(end - column) * cell.x, cell.y, cell.z);
            mesh.Append(Primitives::Box(size), glm::translate(Math::Mat4(1.0f), centre));
            column = end;
        }
    }
    // A grid of only '0' cells is accepted and gives a mesh with no boxes.
    return mesh;
}

} // namespace Engine::Geometry::Props
