#pragma once
// Engine::Render::TextureGenerator — patterned images made from parameters:
// outfit prints (stripes, dots), gradients, and the snow's soft grain.
//
// Images wrap seamlessly when their size is a multiple of the pattern period,
// so they can be tiled with a repeating texture. Pure functions of their
// parameters (the noise is seeded, not random): the same call gives the same
// pixels on every platform. Safe on any thread.
#include "engine/render/texture/Image.h"

#include <cstdint>

namespace Engine::Render::TextureGenerator {

/// The largest generated texture side, in pixels (16 MB of RGBA): data files
/// name sizes directly, and the shipped ones stay at 128 or below.
inline constexpr int c_maxSize = 2048;
/// The most noise cells along a side.
inline constexpr int c_maxCells = 1024;

/// Parallel stripes of two colours, each `stripeWidth` pixels wide, turned by
/// `angleDegrees` (0: vertical stripes, 90: horizontal).
Image Stripes(int width, int height, const glm::vec4& first, const glm::vec4& second, float stripeWidth,
              float angleDegrees = 0.0f);

/// Round dots of `radius` pixels on a square grid of `spacing` pixels, every
/// other row shifted by half a cell when `staggered`; edges are anti-aliased.
Image Dots(int width, int height, const glm::vec4& background, const glm::vec4& dot, float spacing, float radius,
           bool staggered = true);

/// A linear blend from `from` to `to`: top to bottom when vertical, else left to right.
Image Gradient(int width, int height, const glm::vec4& from, const glm::vec4& to, bool vertical = true);

/// Smooth value noise around `base`, each channel varied by up to ±`variation`;
/// `cells` noise cells across the image (it tiles). For the snow's grain.
Image Noise(int width, int height, const glm::vec4& base, float variation, int cells, std::uint32_t seed);

/// Snow up close: several octaves of tiling noise read as a height field and
/// lit from the upper left, so the grain has relief; hollows lean towards
/// `shadow`. `relief` scales the bumps (0.1 is soft), `cells` is the coarsest
/// octave's count across. `grooveWidth` > 0 adds a groomer's corduroy: ridges
/// `grooveWidth` pixels apart running down the image (along v). `sparkles`
/// (0..1) scatters 2x2-pixel ice crystals into the alpha channel, each with an
/// id in 0.3..1 (0 elsewhere): the lit shader's glint lights the ids that
/// match the view, so they twinkle as the rider moves, and they fade out in the
/// coarser mipmaps instead of shimmering far away. The size must be a multiple
/// of 4 for the crystals to line up with the mipmaps.
Image Snow(int width, int height, const glm::vec4& base, const glm::vec4& shadow, float relief, int cells,
           float grooveWidth, float sparkles, std::uint32_t seed);

/// A tiling cloud layer for the sky: white in RGB, cover in alpha (0 clear
/// sky), soft-edged puffs from several octaves of noise; `cover` (0..1) is the
/// share of sky they hide, `cells` the size of the largest clouds (fewer is bigger).
Image Clouds(int size, float cover, int cells, std::uint32_t seed);

/// Distant mountain ranges as seen from the middle of the scene, one column
/// per direction around the horizon (u = azimuth, wrapping): R and G the far
/// and the near range's ridge height (0..1 of the sky band the ranges may
/// fill), B and A how much each ridge's slope faces the sun there (0.5 flat).
/// `peaks` is about how many peaks the near range has around the circle.
Image Ranges(int width, int peaks, std::uint32_t seed);

} // namespace Engine::Render::TextureGenerator
