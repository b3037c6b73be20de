#pragma once
// Engine::Geometry::MeshDesc — one procedural mesh described as data: which
// generator and its parameters. Scene files give meshes this way, and the
// physics layer builds a collider from the same description, so both always agree.
//
// Only the parameters of the chosen Shape are read; the others keep their
// defaults. BuildMesh throws std::invalid_argument for bad parameters (the
// scene loader turns that into an error naming the file and field).
// Pure: safe on any thread.
#include "engine/geometry/MeshData.h"
#include "engine/geometry/PathMeshes.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine::Geometry {

enum class MeshShape : std::uint8_t {
    Box,
    Sphere,
    Capsule,
    Cylinder,
    Cone,
    Torus,
    Plane,
    TerrainStrip,
    Tube,
    Kicker,
    Halfpipe,
    Tree,
    Rock,
    BlockGrid
};

struct MeshDesc {
    MeshShape Shape = MeshShape::Box;
    Math::Vec3 Size{1.0f};    ///< Box; Plane uses x and z; Kicker: width, height, length; BlockGrid: one cell.
    float Radius = 0.5f;      ///< Sphere, Capsule, Cylinder, Cone, Torus (major), Tube, Rock; Halfpipe's wall radius.
    float MinorRadius = 0.2f; ///< Torus.
    float Height = 1.0f;      ///< Capsule, Cylinder, Cone, Tree.
    float Length = 10.0f;     ///< Halfpipe.
    float FlatWidth = 4.0f;   ///< Halfpipe.
    float DeckWidth = 1.0f;   ///< Halfpipe.
    int Segments = 16;        ///< Around the axis; Plane: cells along x; Tube: sides.
    int Rings = 8;            ///< Sphere, Capsule; Plane: cells along z; Torus: minor segments.
    int Steps = 8;            ///< Kicker and Halfpipe curve facets.
    int Across = 4;           ///< TerrainStrip cells across.
    int Tiers = 3;            ///< Tree.
    int Detail = 1;           ///< Rock.
    std::uint32_t Seed = 0;   ///< Tree, Rock.
    float Snow = 0.0f;        ///< Tree, Rock: how much snow lies on them (0..1).
    float UvLength = 10.0f;   ///< TerrainStrip: metres per texture repeat along the path.
    bool Caps = true;         ///< Tube ends.
    std::vector<PathMeshes::StripPoint> Path; ///< TerrainStrip; Tube uses the positions.
    std::vector<std::string> Rows;            ///< BlockGrid: top row first, '1' filled, '0' empty.
};

/// Runs the generator the description names.
MeshData BuildMesh(const MeshDesc& desc);
/// A cheaper version of the shape for distant views, where one is worth it:
/// trees (the most numerous props) and rocks above the plainest detail;
/// nullopt for the others.
std::optional<MeshData> BuildFarMesh(const MeshDesc& desc);

} // namespace Engine::Geometry
