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

} // namespace Engine::Render::TextureGenerator
