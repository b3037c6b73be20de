// Procedural meshes: solids must be watertight with outward faces, because the
// physics layer turns the same data into collision shapes and a hole or an
// inverted face there lets the rider fall through the snow.
#include "engine/geometry/MeshDesc.h"
#include "engine/geometry/PathMeshes.h"
#include "engine/geometry/Primitives.h"
#include "engine/geometry/Props.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

using Engine::Geometry::BuildFarMesh;
using Engine::Geometry::BuildMesh;
using Engine::Geometry::MeshData;
using Engine::Geometry::MeshDesc;
using Engine::Geometry::MeshShape;
using Engine::Math::Vec3;
namespace Primitives = Engine::Geometry::Primitives;
namespace PathMeshes = Engine::Geometry::PathMeshes;
namespace Props = Engine::Geometry::Props;

constexpr float c_pi = 3.14159265358979f;

using Key = std::tuple<long, long, long>;
Key Quantise(const Vec3& p) { return {std::lround(p.x * 1e4), std::lround(p.y * 1e4), std::lround(p.z * 1e4)}; }

// Counts directed edges by welded position: in a closed, consistently wound
// mesh every edge a->b appears once and b->a once.
int OpenOrInconsistentEdges(const MeshData& mesh)
{
    std::map<std::pair<Key, Key>, int> edges;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3)
        for (int k = 0; k < 3; ++k) {
            const Key a = Quantise(mesh.Positions[mesh.Indices[i + k]]);
            const Key b = Quantise(mesh.Positions[mesh.Indices[i + (k + 1) % 3]]);
            ++edges[{a, b}];
        }
    int bad = 0;
    for (const auto& [edge, count] : edges) {
        const auto reverse = edges.find({edge.second, edge.first});
        if (count != 1 || reverse == edges.end() || reverse->second != 1)
            ++bad;
    }
    return bad;
}

// Positive for outward-wound closed meshes (divergence theorem).
float SignedVolume(const MeshData& mesh)
{
    float volume = 0.0f;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const Vec3& a = mesh.Positions[mesh.Indices[i]];
        const Vec3& b = mesh.Positions[mesh.Indices[i + 1]];
        const Vec3& c = mesh.Positions[mesh.Indices[i + 2]];
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    return volume;
}

// Triangles whose winding disagrees with their vertex normals.
int FacesAgainstNormals(const MeshData& mesh)
{
    int bad = 0;
    for (std::size_t i = 0; i < mesh.Indices.size(); i += 3) {
        const auto a = mesh.Indices[i], b = mesh.Indices[i + 1], c = mesh.Indices[i + 2];
        const Vec3 face = glm::cross(mesh.Positions[b] - mesh.Positions[a], mesh.Positions[c] - mesh.Positions[a]);
        if (glm::dot(face, mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c]) <= 0.0f)
            ++bad;
    }
    return bad;
}

void ExpectConsistentArrays(const MeshData& mesh)
{
    EXPECT_EQ(mesh.Normals.size(), mesh.VertexCount());
    EXPECT_EQ(mesh.Colours.size(), mesh.VertexCount());
    EXPECT_EQ(mesh.Uvs.size(), mesh.VertexCount());
    EXPECT_EQ(mesh.Indices.size() % 3, 0u);
    for (auto index : mesh.Indices)
        ASSERT_LT(index, mesh.VertexCount());
    for (const auto& n : mesh.Normals)
        ASSERT_NEAR(glm::length(n), 1.0f, 1e-3f);
}

struct SolidCase {
    const char* Name;
    std::function<MeshData()> Make;
    float Volume;    ///< Exact volume of the ideal solid.
    float Tolerance; ///< Relative; faceted solids are a little smaller.
};

class ClosedSolid : public ::testing::TestWithParam<SolidCase> {};

TEST_P(ClosedSolid, IsWatertightOutwardAndOfTheRightVolume)
{
    const SolidCase& c = GetParam();
    const MeshData mesh = c.Make();
    ExpectConsistentArrays(mesh);
    EXPECT_GT(mesh.TriangleCount(), 0u);
    EXPECT_EQ(OpenOrInconsistentEdges(mesh), 0);
    EXPECT_EQ(FacesAgainstNormals(mesh), 0);
    if (c.Volume > 0.0f)
        EXPECT_NEAR(SignedVolume(mesh), c.Volume, c.Volume * c.Tolerance);
    else
        EXPECT_GT(SignedVolume(mesh), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Generators, ClosedSolid,
    ::testing::Values(
        SolidCase{"Box", [] { return Primitives::Box(Vec3(1, 2, 3)); }, 6.0f, 1e-4f},
        SolidCase{"Sphere", [] { return Primitives::Sphere(1.0f, 48, 32); }, 4.0f / 3.0f * c_pi, 0.02f},
        SolidCase{"Capsule", [] { return Primitives::Capsule(0.5f, 3.0f, 48, 16); },
                  c_pi * 0.25f * 2.0f + 4.0f / 3.0f * c_pi * 0.125f, 0.02f},
        SolidCase{"FlatCapsule", [] { return Primitives::Capsule(0.5f, 1.0f, 12, 4); }, 0.0f, 0.0f},
        SolidCase{"Cylinder", [] { return Primitives::Cylinder(1.0f, 2.0f, 64); }, 2.0f * c_pi, 0.01f},
        SolidCase{"Cone", [] { return Primitives::Cone(1.0f, 3.0f, 64); }, c_pi, 0.01f},
        SolidCase{"Torus", [] { return Primitives::Torus(2.0f, 0.5f, 64, 32); }, 2.0f * c_pi* c_pi * 2.0f * 0.25f,
                  0.01f},
        SolidCase{"Tube",
                  [] {
                      return PathMeshes::Tube({Vec3(0, 0, 0), Vec3(0, 0, 2), Vec3(0, 0, 4)}, 0.5f, 48);
                  },
                  c_pi * 0.25f * 4.0f, 0.01f},
        SolidCase{"BentTube",
                  [] {
                      return PathMeshes::Tube({Vec3(0, 0, 0), Vec3(0, 1, 3), Vec3(2, 1, 6), Vec3(2, 3, 8)}, 0.1f);
                  },
                  0.0f, 0.0f},
        SolidCase{"Kicker", [] { return Props::Kicker(2.0f, 3.0f, 1.0f, 6); }, 0.0f, 0.0f},
        SolidCase{"Tree", [] { return Props::Tree(5.0f, 3, 7); }, 0.0f, 0.0f},
        SolidCase{"ManyTieredTree", [] { return Props::Tree(8.0f, 9, 2); }, 0.0f, 0.0f},
        SolidCase{"SnowyTree", [] { return Props::Tree(6.0f, 4, 3, 0.5f); }, 0.0f, 0.0f},
        SolidCase{"SnowyRock", [] { return Props::Rock(1.0f, 3, 1, 0.6f); }, 0.0f, 0.0f},
        SolidCase{"Rock", [] { return Props::Rock(1.0f, 3, 1); }, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(MeshGenerators, BlockGridIsOneBoxPerRunCentredOnTheGrid)
{
    // Two runs in the top row, one across the bottom: three boxes, five cells.
    const MeshData mesh = Props::BlockGrid({"101", "111"}, Vec3(1.0f, 2.0f, 0.5f));
    ExpectConsistentArrays(mesh);
    EXPECT_EQ(mesh.TriangleCount(), 3u * 12u);
    EXPECT_EQ(FacesAgainstNormals(mesh), 0);
    EXPECT_NEAR(SignedVolume(mesh), 5.0f * 1.0f * 2.0f * 0.5f, 1e-4f);
    const Vec3 low = mesh.BoundsMin();
    const Vec3 high = mesh.BoundsMax();
    EXPECT_NEAR(low.x, -1.5f, 1e-5f);
    EXPECT_NEAR(high.x, 1.5f, 1e-5f);
    EXPECT_NEAR(low.y, -2.0f, 1e-5f);
    EXPECT_NEAR(high.y, 2.0f, 1e-5f);
    EXPECT_NEAR(low.z, -0.25f, 1e-5f);
    EXPECT_NEAR(high.z, 0.25f, 1e-5f);
    // The top row is at +Y: no cell fills the middle of the top row.
    for (const Vec3& p : mesh.Positions)
        EXPECT_FALSE(p.y > 0.5f && std::abs(p.x) < 0.49f) << p.x << ", " << p.y;
}

TEST(MeshGenerators, TreeIsAClosedTrunkPlusClosedTiersStandingOnItsOrigin)
{
    // The tiers overlap the trunk, so the tree is a union of closed parts rather
    // than one closed surface; each part being closed is what the case above
    // checks. Here: it stands on y = 0 and is coloured from its vertices.
    const MeshData tree = Props::Tree(5.0f, 3, 1);
    EXPECT_NEAR(tree.BoundsMin().y, 0.0f, 1e-4f);
    EXPECT_NEAR(tree.BoundsMax().y, 5.0f, 0.05f);
    EXPECT_NE(tree.Colours.front(), tree.Colours.back()) << "trunk and foliage share a colour";
}

// Snow lies on top: the highest vertex of a snowy tree or rock is white, the
// lowest is not; without snow nothing is white.
TEST(MeshGenerators, SnowLiesOnTopOfTreesAndRocks)
{
    auto whiteAtTopOnly = [](const MeshData& mesh) {
        std::size_t top = 0;
        std::size_t bottom = 0;
        for (std::size_t i = 0; i < mesh.VertexCount(); ++i) {
            top = mesh.Positions[i].y > mesh.Positions[top].y ? i : top;
            bottom = mesh.Positions[i].y < mesh.Positions[bottom].y ? i : bottom;
        }
        auto white = [&](std::size_t i) { return mesh.Colours[i].r > 0.85f && mesh.Colours[i].g > 0.85f; };
        return white(top) && !white(bottom);
    };
    EXPECT_TRUE(whiteAtTopOnly(Props::Tree(6.0f, 4, 3, 0.5f)));
    EXPECT_TRUE(whiteAtTopOnly(Props::Rock(1.0f, 3, 1, 0.6f)));
    for (const Engine::Math::Vec4& c : Props::Tree(6.0f, 4, 3).Colours)
        EXPECT_LT(c.r, 0.85f) << "snow on a tree without snow";
    EXPECT_THROW(Props::Tree(6.0f, 4, 3, 1.5f), std::invalid_argument);
    EXPECT_THROW(Props::Rock(1.0f, 3, 1, -0.1f), std::invalid_argument);
}

// A distant tree stands in for the near one: the same height and spread, the
// same snow on top, faces pointing out, far fewer triangles. A rock's far
// shape is its next plainer detail; shapes without one have none.
TEST(MeshGenerators, FarShapesKeepTheSilhouetteWithFewerFaces)
{
    struct Case {
        float Height;
        int Tiers;
        std::uint32_t Seed;
        float Snow;
    };
    for (const Case& c : {Case{5.0f, 3, 7, 0.0f}, Case{6.0f, 4, 3, 0.5f}, Case{8.0f, 9, 2, 0.3f}}) {
        const MeshData tree = Props::Tree(c.Height, c.Tiers, c.Seed, c.Snow);
        const MeshData far = Props::FarTree(c.Height, c.Tiers, c.Seed, c.Snow);
        ExpectConsistentArrays(far);
        EXPECT_EQ(FacesAgainstNormals(far), 0);
        // A third of the faces, about half with snow.
        const double share = static_cast<double>(far.TriangleCount()) / static_cast<double>(tree.TriangleCount());
        EXPECT_LE(share, c.Snow > 0.0f ? 0.55 : 0.34) << c.Tiers << " tiers";
        EXPECT_NEAR(far.BoundsMin().y, tree.BoundsMin().y, 1e-4f);
        EXPECT_NEAR(far.BoundsMax().y, tree.BoundsMax().y, 1e-3f);
        const float spread = tree.BoundsMax().x - tree.BoundsMin().x;
        EXPECT_NEAR(far.BoundsMax().x - far.BoundsMin().x, spread, spread * 0.15f) << c.Tiers << " tiers";
        bool white = false;
        for (const Engine::Math::Vec4& colour : far.Colours)
            white = white || (colour.r > 0.85f && colour.g > 0.85f);
        EXPECT_EQ(white, c.Snow > 0.0f) << "snow " << c.Snow;
    }

    MeshDesc rock;
    rock.Shape = MeshShape::Rock;
    rock.Detail = 2;
    const std::optional<MeshData> farRock = BuildFarMesh(rock);
    ASSERT_TRUE(farRock);
    EXPECT_EQ(farRock->TriangleCount() * 4, BuildMesh(rock).TriangleCount());
    rock.Detail = 0;
    EXPECT_FALSE(BuildFarMesh(rock)) << "the plainest rock has nothing plainer";
    MeshDesc tree;
    tree.Shape = MeshShape::Tree;
    EXPECT_TRUE(BuildFarMesh(tree));
    MeshDesc box;
    EXPECT_FALSE(BuildFarMesh(box));
}

TEST(MeshGenerators, KickerRisesTowardsPlusZToItsHeight)
{
    const MeshData kicker = Props::Kicker(2.0f, 3.0f, 1.0f, 6);
    EXPECT_NEAR(kicker.BoundsMax().y, 1.0f, 1e-4f);
    EXPECT_NEAR(kicker.BoundsMin().z, 0.0f, 1e-4f);
    EXPECT_NEAR(kicker.BoundsMax().z, 3.0f, 1e-4f);
    // The top at the lip is steeper than at the run-in: its normal leans to -Z.
    for (std::size_t i = 0; i < kicker.VertexCount(); ++i)
        if (kicker.Positions[i].z > 2.999f && kicker.Positions[i].y > 0.999f && kicker.Normals[i].y > 0.0f) {
            EXPECT_LT(kicker.Normals[i].z, -0.3f);
        }
}

TEST(MeshGenerators, TerrainStripFacesUpAndBanksItsRightEdgeUp)
{
    std::vector<PathMeshes::StripPoint> path = {
        {Vec3(0, 0, 0), 10.0f, 0.0f}, {Vec3(0, -2, 10), 10.0f, 30.0f}, {Vec3(0, -4, 20), 10.0f, 30.0f}};
    const MeshData strip = PathMeshes::TerrainStrip(path, 4, 5.0f);
    ExpectConsistentArrays(strip);
    EXPECT_EQ(strip.VertexCount(), 15u);
    EXPECT_EQ(strip.TriangleCount(), 16u);
    EXPECT_EQ(FacesAgainstNormals(strip), 0);
    for (const auto& n : strip.Normals)
        EXPECT_GT(n.y, 0.5f);
    // Last row: index 10 is the left edge, 14 the right edge.
    EXPECT_GT(strip.Positions[14].y, strip.Positions[10].y + 4.0f);
    EXPECT_GT(strip.Positions[14].x, strip.Positions[10].x);
    EXPECT_NEAR(glm::length(strip.Positions[14] - strip.Positions[10]), 10.0f, 1e-3f);
    // v counts metres along the path in uvLength units.
    EXPECT_NEAR(strip.Uvs[12].y, 2.0f * std::sqrt(104.0f) / 5.0f, 1e-3f);
}

TEST(MeshGenerators, HalfpipeFacesTheRiderAndReachesItsDecks)
{
    const MeshData pipe = Props::Halfpipe(20.0f, 4.0f, 3.0f, 1.0f, 8, 2);
    ExpectConsistentArrays(pipe);
    EXPECT_EQ(FacesAgainstNormals(pipe), 0);
    EXPECT_NEAR(pipe.BoundsMax().y, 3.0f, 1e-4f);
    EXPECT_NEAR(pipe.BoundsMax().x, 6.0f, 1e-4f);
    for (std::size_t i = 0; i < pipe.VertexCount(); ++i) {
        // Walls look inwards: the left wall's normals point to +X, the right one's to -X.
        const Vec3& p = pipe.Positions[i];
        const Vec3& n = pipe.Normals[i];
        EXPECT_GE(n.y, -1e-4f);
        if (p.x < -2.01f && p.x > -4.99f) {
            EXPECT_GT(n.x, 0.0f);
        }
        if (p.x > 2.01f && p.x < 4.99f) {
            EXPECT_LT(n.x, 0.0f);
        }
    }
}

TEST(MeshGenerators, SeedsMakeTheSameShapeAndDifferentSeedsDiffer)
{
    EXPECT_EQ(Props::Rock(1.0f, 5).Positions, Props::Rock(1.0f, 5).Positions);
    EXPECT_NE(Props::Rock(1.0f, 5).Positions, Props::Rock(1.0f, 6).Positions);
}

TEST(MeshGenerators, AppendWithAMirrorKeepsFacesOutward)
{
    MeshData mesh;
    mesh.Append(Primitives::Box(Vec3(1.0f)),
                glm::mat4(glm::vec4(-1, 0, 0, 0), glm::vec4(0, 1, 0, 0), glm::vec4(0, 0, 1, 0), glm::vec4(3, 0, 0, 1)));
    EXPECT_EQ(FacesAgainstNormals(mesh), 0);
    EXPECT_NEAR(SignedVolume(mesh), 1.0f, 1e-4f);
}

struct BadCase {
    const char* Name;
    std::function<void()> Make;
    const char* Message;
};

class BadParameters : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadParameters, ThrowNamingTheGeneratorAndParameter)
{
    try {
        GetParam().Make();
        FAIL() << "no error";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find(GetParam().Message), std::string::npos) << e.what();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Generators, BadParameters,
    ::testing::Values(
        BadCase{"NegativeBox", [] { Primitives::Box(Vec3(1, -1, 1)); }, "Box: size.y"},
        BadCase{"TwoSegmentSphere", [] { Primitives::Sphere(1.0f, 2); }, "Sphere: segments"},
        BadCase{"ShortCapsule", [] { Primitives::Capsule(1.0f, 1.0f); }, "Capsule: height"},
        BadCase{"OnePointTube", [] { PathMeshes::Tube({Vec3(0)}, 1.0f); }, "Tube: the path needs at least 2"},
        BadCase{"RepeatedPoint",
                [] {
                    PathMeshes::Tube({Vec3(0), Vec3(0)}, 1.0f);
                },
                "at the same place"},
        BadCase{"ZeroWidthStrip",
                [] {
                    PathMeshes::TerrainStrip({{Vec3(0), 1.0f, 0.0f}, {Vec3(0, 0, 1), 0.0f, 0.0f}});
                },
                "TerrainStrip: path[1].Width"},
        BadCase{"FatTorus", [] { Primitives::Torus(1.0f, 1.0f); }, "Torus: minorRadius"},
        BadCase{"NoGridRows", [] { Props::BlockGrid({}, Vec3(1.0f)); }, "BlockGrid: rows"},
        BadCase{"RaggedGrid",
                [] {
                    Props::BlockGrid({"10", "1"}, Vec3(1.0f));
                },
                "BlockGrid: rows[1] has 1 cells"},
        BadCase{"GridCellNotABit", [] { Props::BlockGrid({"1x"}, Vec3(1.0f)); }, "BlockGrid: rows[0] holds 'x' at 1"},
        BadCase{"HugeGrid", [] { Props::BlockGrid({std::string(65, '1')}, Vec3(1.0f)); },
                "BlockGrid: row length must be at most 64"}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
