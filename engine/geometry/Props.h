#pragma once
// Engine::Geometry::Props — level furniture generated from parameters: kickers,
// halfpipe sections, low-poly trees and rocks.
//
// Props stand on their origin (y = 0 is the ground they sit on) and face +Z:
// a kicker launches towards +Z, a halfpipe runs along Z. Trees and rocks carry
// their colours in the vertex colours, so one untextured material serves the
// whole forest and the renderer can merge it into one draw. Throws
// std::invalid_argument for bad parameters. Pure functions: safe on any
// thread; the physics layer builds the same shapes from them.
#include "engine/geometry/MeshData.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Geometry::Props {

/// A closed ramp: its top curves up from the ground at z = 0 to `height` at
/// z = `length` (a circular-like transition of `steps` facets), then drops
/// vertically.
MeshData Kicker(float width, float length, float height, int steps = 8);

/// A halfpipe section along Z (centred): a flat bottom of `flatWidth`, two
/// quarter-pipe walls of `radius`, and flat decks of `deckWidth` on top. Only
/// the riding surface, facing the rider (up and inwards).
MeshData Halfpipe(float length, float flatWidth, float radius, float deckWidth, int steps = 12, int segmentsAlong = 1);

/// A low-poly fir: a trunk and `tiers` stacked cones; `seed` varies the shape
/// and the green a little, the same seed giving the same tree. `snow` (0..1)
/// lays snow on each tier: white from the top down to a ragged edge that far
/// down its slope (0 none).
MeshData Tree(float height, int tiers = 3, std::uint32_t seed = 0, float snow = 0.0f);
/// The same tree for distant views: the same size, tiers, colours and snow
/// line, with five-sided tiers without undersides and a three-sided trunk:
/// a third of the triangles, about half for a snowy tree. What the renderer draws beyond its detail
/// distance (Mesh::FarData).
MeshData FarTree(float height, int tiers = 3, std::uint32_t seed = 0, float snow = 0.0f);

/// A low-poly rock of about `radius`, flattened, shaped by `seed`.
/// `detail` 0 gives 20 faces, each step four times as many. `snow` (0..1)
/// whitens the faces that look up, the more the higher.
MeshData Rock(float radius, std::uint32_t seed = 0, int detail = 1, float snow = 0.0f);

/// Blocks on a grid, as one mesh: `rows` top first, '1' a filled cell and '0'
/// an empty one, all rows the same length. Each run of filled cells in a row
/// is one box of `cell` height and depth; the grid is centred on the origin
/// in the XY plane, columns along +X and the top row at +Y. The
/// course's letters are built this way: a letter turns every frame, so it is
/// one draw instead of one per block.
MeshData BlockGrid(const std::vector<std::string>& rows, const Math::Vec3& cell);

} // namespace Engine::Geometry::Props
