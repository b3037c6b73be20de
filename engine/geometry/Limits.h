#pragma once
// Engine::Geometry limits — the most a data file may ask of a mesh generator.
//
// A scene names generator parameters directly, so a typo such as
// "segments": 2147483647 would otherwise ask for gigabytes and get the game
// killed on a phone. The limits sit far above anything the game's content
// uses (the shipped scenes stay below 30 segments, 16 rings, 10 steps, 10
// across, 4 tiers and rock detail 1) and keep the largest single mesh around
// a million triangles. They are listed for content authors in
// docs/data-limits.md. BuildMesh and the generators throw
// std::invalid_argument naming the generator and parameter.
namespace Engine::Geometry::Limits {

/// Around an axis (spheres, capsules, cylinders, cones, tori, tube sides) and plane cells along x.
inline constexpr int c_maxSegments = 512;
/// Sphere and capsule rings, torus minor segments, plane cells along z.
inline constexpr int c_maxRings = 512;
/// Curve facets of kickers and halfpipes, and halfpipe segments along.
inline constexpr int c_maxSteps = 256;
/// Terrain strip cells across.
inline constexpr int c_maxAcross = 256;
/// Points of a terrain strip or tube path.
inline constexpr int c_maxPathPoints = 4096;
/// Tree tiers.
inline constexpr int c_maxTiers = 64;
/// Rock subdivision levels (each one multiplies the triangles by four: 6 gives 81,920).
inline constexpr int c_maxRockDetail = 6;
/// Block grid rows, and cells in a row.
inline constexpr int c_maxGridCells = 64;

} // namespace Engine::Geometry::Limits
