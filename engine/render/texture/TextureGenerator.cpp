/*
 * Computes images pixel by pixel from closed formulas and seeded hash noise. Each public generator
 * first validates its arguments, throwing std::invalid_argument, and only then allocates and fills
 * an image. Noise and Ranges sample the wrapping lattice noise directly, while Snow and Clouds sum
 * octaves of it through precomputed tables. Pixels are mostly sampled at their centres (x + 0.5),
 * which keeps patterns symmetric and lets the noise meet itself at the image's edges. No state
 * outlives a call, so a result depends on the arguments alone.
 */
#include "engine/render/texture/TextureGenerator.h"

#include "engine/math/Hash32.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace Engine::Render::TextureGenerator {

namespace {

// Called before anything is allocated. The upper limit also keeps width * height within an int:
// 2048 * 2048 is 4194304.
void CheckSize(const char* generator, int width, int height)
{
    if (width <= 0 || height <= 0)
        throw std::invalid_argument(std::string(generator) + ": the size must be positive, got " +
                                    std::to_string(width) + "x" + std::to_string(height));
    if (width > c_maxSize || height > c_maxSize)
        throw std::invalid_argument(std::string(generator) + ": the size may be at most " + std::to_string(c_maxSize) +
                                    " on each side, got " + std::to_string(width) + "x" + std::to_string(height));
}

bool Finite(float value) { return std::isfinite(value); }

// Cubic ease for t in 0..1 with zero slope at both ends, so interpolated noise shows no creases
// where lattice cells meet; 0.25 gives 0.15625 and 0.5 stays 0.5.
float Smooth(float t) { return t * t * (3.0f - 2.0f * t); }

// Value noise on a lattice of `cells` that wraps, at (x, y) in cells; -1..1.
float TilingNoise(float x, float y, int cells, std::uint32_t seed)
{
    auto lattice = [&](int cx, int cy) {
        // The remainder of a negative number is negative in C++, hence the second step: with 8
        // cells, -1 becomes -1 + 8 = 7, and 8 becomes 0. This wrap is what makes the noise tile.
        const auto wx = static_cast<std::uint32_t>((cx % cells + cells) % cells);
        const auto wy = static_cast<std::uint32_t>((cy % cells + cells) % cells);
        // The low 16 bits of the hash, 0..65535, are mapped linearly to -1..1. The seed is mixed
        // in after the coordinates are hashed, so each seed gives its own lattice.
        return static_cast<float>(Math::Hash32(seed ^ Math::Hash32(wx * 73856093U ^ wy * 19349663U)) & 0xFFFF) /
                   65535.0f * 2.0f -
               1.0f;
    };
    const int ix = static_cast<int>(std::floor(x));
    const int iy = static_cast<int>(std::floor(y));
    const float tx = Smooth(x - static_cast<float>(ix));
    const float ty = Smooth(y - static_cast<float>(iy));
    // Bilinear blend of the four lattice corners around the point, with eased weights; the result
    // can't leave the corners' range of -1..1.
    const float top = glm::mix(lattice(ix, iy), lattice(ix + 1, iy), tx);
    const float bottom = glm::mix(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx);
    return glm::mix(top, bottom, ty);
}

// Octaves of tiling noise, each twice as fine and half as strong as the
// last; the lattices are worked out once, so a large texture costs a few
// table reads per pixel rather than hashes.
class Fractal {
public:
    // Expects cells of at least 1, which the callers check. The tables hold Cells * Cells floats
    // per octave, so the largest octave takes 1024 * 1024 of them.
    Fractal(int cells, int octaves, std::uint32_t seed)
    {
        float amplitude = 1.0f;
        for (int o = 0; o < octaves; ++o) {
            Octave octave;
            // Doubling stops at the cap: starting from 512 cells, the octaves have 512, 1024, 1024
            // and so on. The shift can't overflow, since cells is at most 1024 and there are at
            // most six octaves.
            octave.Cells = std::min(cells << o, c_maxCells);
            octave.Amplitude = amplitude;
            // Each octave gets its own seed, so octaves of equal size (after the cap) still differ
            // and features don't line up across scales.
            const std::uint32_t s = seed + static_cast<std::uint32_t>(o) * 0x9E3779B9U;
            octave.Values.resize(static_cast<std::size_t>(octave.Cells) * static_cast<std::size_t>(octave.Cells));
            // At whole coordinates the blend weights in TilingNoise are 0, so each call returns
            // the plain lattice value.
            for (int y = 0; y < octave.Cells; ++y)
                for (int x = 0; x < octave.Cells; ++x)
                    octave.Values[static_cast<std::size_t>(y * octave.Cells + x)] =
                        TilingNoise(static_cast<float>(x), static_cast<float>(y), octave.Cells, s);
            // The sum of the amplitudes, for example 1.9375 for five octaves; dividing by it
            // brings the total back to -1..1.
            _weight += amplitude;
            amplitude *= 0.5f;
            _octaves.push_back(std::move(octave));
        }
    }

    /// At (u, v) in 0..1 of the image (wrapping); -1..1.
    float operator()(float u, float v) const
    {
        float sum = 0.0f;
        for (const Octave& o : _octaves) {
            const float x = u * static_cast<float>(o.Cells);
            const float y = v * static_cast<float>(o.Cells);
            // u and v are within 0..1 (so truncating is flooring), and only the last cell wraps.
            const int ix = std::clamp(static_cast<int>(x), 0, o.Cells - 1);
            // At exactly 1 the truncated index would be one past the table. With 8 cells, v = 1
            // gives y = 8, row 7 and weight 1, which reads the wrapped row 0, the same value as v
            // = 0.
            const int iy = std::clamp(static_cast<int>(y), 0, o.Cells - 1);
            const float fx = static_cast<float>(ix);
            const float fy = static_cast<float>(iy);
            const int jx = ix + 1 == o.Cells ? 0 : ix + 1;
            const int jy = iy + 1 == o.Cells ? 0 : iy + 1;
            const float tx = Smooth(x - fx);
            const float ty = Smooth(y - fy);
            const auto at = [&](int cx, int cy) { return o.Values[static_cast<std::size_t>(cy * o.Cells + cx)]; };
            sum +=
                o.Amplitude * glm::mix(glm::mix(at(ix, iy), at(jx, iy), tx), glm::mix(at(ix, jy), at(jx, jy), tx), ty);
        }
        return sum / _weight;
    }

private:
    struct Octave {
        int Cells = 1;
        float Amplitude = 1.0f;
        std::vector<float> Values;
    };
    std::vector<Octave> _octaves;
    float _weight = 0.0f;
};

// Stateless: the same seed and index always give the same number, so callers reserve a separate
// index for each value they need. 24 bits convert to float exactly, and both 0 and 1 can come out,
// so a scaled result can reach its upper bound.
float Random01(std::uint32_t seed, std::uint32_t index)
{
    return static_cast<float>(Math::Hash32(seed * 0x9E3779B9U + index) & 0xFFFFFFU) / static_cast<float>(0xFFFFFF);
}

} // namespace

Image Stripes(int width, int height, const glm::vec4& first, const glm::vec4& second, float stripeWidth,
              float angleDegrees)
{
    CheckSize("Stripes", width, height);
    // Written as a negated comparison so that NaN, for which > is false, is rejected too.
    if (!(stripeWidth > 0.0f) || !Finite(stripeWidth))
        throw std::invalid_argument("Stripes: stripeWidth must be greater than 0");
    Image image = Image::Filled(width, height, first);
    const float angle = glm::radians(angleDegrees);
    // Unit vector at right angles to the stripes; the dot product with it below is the pixel's
    // distance across them, in pixels.
    const glm::vec2 across(std::cos(angle), std::sin(angle));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = glm::dot(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), across);
            // Distance counted in stripes. Reduced modulo 2 below, 0..1 is the first colour and
            // 1..2 the second.
            const float phase = d / stripeWidth;
            // Box-filtered edge over one pixel, so thin stripes don't shimmer.
            const float f = phase - std::floor(phase * 0.5f) * 2.0f; // 0..2
            const float edge = 1.0f / stripeWidth;
            // With 8-pixel stripes at angle 0, x = 7 has f = 0.9375 and t = 0, while x = 8 has f =
            // 1.0625 and t = 1, so the change falls exactly between the two pixels. A boundary
            // crossing a pixel gives a blend.
            const float t =
                std::clamp((f - 1.0f) / edge + 0.5f, 0.0f, 1.0f) * std::clamp((2.0f - f) / edge + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, glm::mix(first, second, t));
        }
    return image;
}

Image Dots(int width, int height, const glm::vec4& background, const glm::vec4& dot, float spacing, float radius,
           bool staggered)
{
    CheckSize("Dots", width, height);
    if (!(spacing > 0.0f) || !(radius > 0.0f) || !Finite(spacing) || !Finite(radius))
        throw std::invalid_argument("Dots: spacing and radius must be finite and greater than 0");
    Image image = Image::Filled(width, height, background);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            const float row = std::floor(p.y / spacing);
            // Odd rows move by half a cell, so a staggered pattern repeats vertically only every
            // two rows: to tile, the height must be a multiple of twice the spacing.
            if (staggered && static_cast<long>(row) % 2 != 0)
                p.x += spacing * 0.5f;
            // Offset of the pixel from the centre of its own grid cell, each component within half
            // a spacing of 0.
            const glm::vec2 cell = p - glm::floor(p / spacing) * spacing - glm::vec2(spacing * 0.5f);
            // The edge fades over one pixel. With spacing 8 and radius 3, the pixel at (4, 1) lies
            // 2.55 from the centre and gets 3 - 2.55 + 0.5 = 0.95 coverage.
            const float coverage = std::clamp(radius - glm::length(cell) + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, glm::mix(background, dot, coverage));
        }
    return image;
}

Image Gradient(int width, int height, const glm::vec4& from, const glm::vec4& to, bool vertical)
{
    CheckSize("Gradient", width, height);
    Image image = Image::Filled(width, height, from);
    // One less than the number of pixels, so the last row or column reaches `to` exactly. The
    // minimum of 1 avoids 0 / 0 on a single pixel, which then stays `from`.
    const int steps = std::max((vertical ? height : width) - 1, 1);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.Set(x, y, glm::mix(from, to, static_cast<float>(vertical ? y : x) / static_cast<float>(steps)));
    return image;
}

Image Noise(int width, int height, const glm::vec4& base, float variation, int cells, std::uint32_t seed)
{
    CheckSize("Noise", width, height);
    // The lattice wraps with cells added to a remainder, which overflows an
    // int near its maximum; no texture needs more cells than pixels anyway.
    if (cells < 1 || cells > c_maxCells)
        throw std::invalid_argument("Noise: cells must be 1 to " + std::to_string(c_maxCells) + ", got " +
                                    std::to_string(cells));
    Image image = Image::Filled(width, height, base);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Scales the pixel centre to lattice units: for 64 pixels and 8 cells, x runs from
            // 0.0625 to 7.9375, and the blend beyond lattice point 7 heads back to point 0.
            const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * static_cast<float>(cells);
            const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * static_cast<float>(cells);
            // One value is added to red, green and blue alike, so the grain changes brightness
            // rather than channels separately; alpha stays that of the base.
            const float n = TilingNoise(fx, fy, cells, seed) * variation;
            image.Set(x, y, glm::vec4(glm::vec3(base) + n, base.a));
        }
    return image;
}

// Works in three passes: a height field, its shading, then the crystals. The field has to be
// complete before shading, because each pixel's slope reads its neighbours, including those across
// the wrapped edges.
Image Snow(int width, int height, const glm::vec4& base, const glm::vec4& shadow, float relief, int cells,
           float grooveWidth, float sparkles, std::uint32_t seed)
{
    CheckSize("Snow", width, height);
    if (cells < 1 || cells > c_maxCells)
        throw std::invalid_argument("Snow: cells must be 1 to " + std::to_string(c_maxCells) + ", got " +
                                    std::to_string(cells));
    // NaN fails both < and >, so the range tests alone would let it through; hence the separate
    // finiteness checks.
    if (!Finite(relief) || relief < 0.0f || !Finite(grooveWidth) || grooveWidth < 0.0f || !Finite(sparkles) ||
        sparkles < 0.0f || sparkles > 1.0f)
        throw std::invalid_argument("Snow: relief and grooveWidth must not be negative, sparkles must be 0 to 1");
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<float> field(w * h);
    const Fractal grain(cells, 5, seed);
    // A coarse second noise with its own seed, so the ridges' wandering doesn't follow the grain.
    const Fractal wobble(4, 2, seed + 77U);
    // Whole grooves across the image, so the corduroy tiles.
    const int grooves = grooveWidth > 0.0f ? std::max(1, static_cast<int>(std::lround(width / grooveWidth))) : 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(height);
            float value = grain(u, v);
            if (grooves > 0) {
                // The groomer's ridges wander a little and fade in and out.
                const float wander = 0.35f * wobble(v, u);
                // A whole number of turns across u makes the left and right edges meet. A
                // 128-pixel image with 10-pixel grooves rounds 12.8 to 13 grooves, each about 9.85
                // pixels wide.
                const float phase = (u * static_cast<float>(grooves) + wander) * 6.2831853f;
                // Ranges from 0.2 to 1, so ridges grow faint but never vanish or invert. Swapping
                // u and v for the wander above draws a different pattern from the same noise.
                const float fade = 0.6f + 0.4f * wobble(u, v);
                value = value * 0.85f + 0.12f * fade * std::cos(phase);
            }
            field[static_cast<std::size_t>(y) * w + static_cast<std::size_t>(x)] = value;
        }
    Image image = Image::Filled(width, height, base);
    // Lit from the upper left: slopes facing it brighten, the others sink towards the shadow tint.
    const glm::vec2 light = glm::normalize(glm::vec2(-0.6f, -0.8f));
    // Neighbouring pixels differ less as an image grows, since the same field is spread over more
    // of them; multiplying by the size makes up for that. Relief 0.2 at 128 pixels gives 1.6.
    const float scale = relief * static_cast<float>(std::max(width, height)) / 16.0f;
    for (int y = 0; y < height; ++y) {
        const float* row = &field[static_cast<std::size_t>(y) * w];
        // Adding height before the remainder keeps the index from going negative in row 0, which
        // reads the last row.
        const float* up = &field[static_cast<std::size_t>((y + height - 1) % height) * w];
        const float* down = &field[static_cast<std::size_t>((y + 1) % height) * w];
        for (int x = 0; x < width; ++x) {
            const auto left = static_cast<std::size_t>(x == 0 ? width - 1 : x - 1);
            const auto right = static_cast<std::size_t>(x + 1 == width ? 0 : x + 1);
            const auto here = static_cast<std::size_t>(x);
            const glm::vec2 slope(row[right] - row[left], down[here] - up[here]);
            // Positive where the surface rises away from the light. A field rising to the right by
            // 0.1 gives 0.1 * 0.6 * 1.6 = 0.096 at scale 1.6.
            const float facing = std::clamp(-glm::dot(slope, light) * scale, -1.0f, 1.0f);
            // Hollows darken whichever way they face: height 1 adds nothing, height -1 adds relief
            // * 2. With relief 0 both this and the slope term vanish and the colour stays the
            // base.
            const float depth = std::clamp(0.5f - row[here] * 0.5f, 0.0f, 1.0f) * relief * 2.0f;
            const float dark = std::clamp(std::max(-facing, 0.0f) * 0.8f + depth, 0.0f, 1.0f);
            glm::vec3 colour = glm::mix(glm::vec3(base), glm::vec3(shadow), dark);
            colour *= 1.0f + 0.06f * std::max(facing, 0.0f);
            // Alpha starts at 0 because it holds the crystal mask, so the alphas of base and
            // shadow have no effect.
            image.Set(x, y, glm::vec4(colour, 0.0f));
        }
    }
    // Ice crystals on a 4-pixel grid, 2x2 each, so mipmap level 1 keeps them whole.
    const int spots = static_cast<int>(sparkles * static_cast<float>(width * height) / 16.0f);
    // One attempt for each 16 pixels at full sparkles, so 1024 for a 128x128 image. Crystals can
    // land on the same grid spot, where the later one replaces the earlier id.
    for (int i = 0; i < spots; ++i) {
        // Three consecutive indices per crystal: column, row and id.
        const auto index = static_cast<std::uint32_t>(i) * 3U;
        const int x = static_cast<int>(Random01(seed, index) * static_cast<float>(width / 4)) * 4;
        const int y = static_cast<int>(Random01(seed, index + 1U) * static_cast<float>(height / 4)) * 4;
        const float id = 0.3f + 0.7f * Random01(seed, index + 2U);
        for (int dy = 0; dy < 2; ++dy)
            for (int dx = 0; dx < 2; ++dx) {
                // Random01 can return exactly 1, which puts x at the width itself (1 * 32 * 4 =
                // 128); the clamp keeps such a crystal inside the image.
                const int px = std::min(x + dx, width - 1);
                const int py = std::min(y + dy, height - 1);
                glm::vec4 c = image.At(px, py);
                c.a = id;
                image.Set(px, py, c);
            }
    }
    return image;
}

Image Clouds(int size, float cover, int cells, std::uint32_t seed)
{
    CheckSize("Clouds", size, size);
    if (cells < 1 || cells > c_maxCells)
        throw std::invalid_argument("Clouds: cells must be 1 to " + std::to_string(c_maxCells));
    // std::clamp passes NaN through unchanged, so it has to be refused before the clamp.
    if (!Finite(cover))
        throw std::invalid_argument("Clouds: cover must be finite");
    cover = std::clamp(cover, 0.0f, 1.0f);
    Image image = Image::Filled(size, size, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    // More cover lowers the noise level at which cloud begins, from 0.72 at 0 to 0.27 at 1.
    const float threshold = 0.72f - cover * 0.45f;
    const Fractal puffs(cells, 6, seed);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(size);
            const float v = (static_cast<float>(y) + 0.5f) / static_cast<float>(size);
            // Puffs: the coarse octave decides where clouds are, the fine ones fray their edges.
            const float n = puffs(u, v) * 0.5f + 0.5f;
            // With cover 0.5 the threshold is 0.495; noise of 0.595 gives density 0.5 and a final
            // alpha of 0.5 * 0.92 = 0.46.
            const float density = std::clamp((n - threshold) / 0.2f, 0.0f, 1.0f);
            // Noise can exceed 0.72, so without the last factor a cover of 0 could still show a
            // few puffs.
            const float alpha = Smooth(density) * (cover > 0.0f ? 1.0f : 0.0f);
            // Thick middles are greyer underneath, thin edges take the sunlight.
            const glm::vec3 colour = glm::mix(glm::vec3(1.0f), glm::vec3(0.80f, 0.84f, 0.92f), Smooth(density) * 0.8f);
            image.Set(x, y, glm::vec4(colour, alpha * 0.92f));
        }
    return image;
}

// Builds each range as the upper outline of many peaks, roughens it, then packs the two heights
// and two slopes into one row of texels. Distances and noise both wrap, so the first and last
// columns join.
Image Ranges(int width, int peaks, std::uint32_t seed)
{
    CheckSize("Ranges", width, 1);
    if (peaks < 1 || peaks > 256)
        throw std::invalid_argument("Ranges: peaks must be 1 to 256, got " + std::to_string(peaks));
    Image image = Image::Filled(width, 1, glm::vec4(0.0f));
    std::vector<float> ridges[2];
    std::vector<float> shapes[2]; // the ridges before their roughness: the faces' slopes come from these
    for (int layer = 0; layer < 2; ++layer) {
        // The far range has more, lower and softer peaks; each peak a jagged
        // pyramid seen side on, the ridge the highest of them.
        const int count = layer == 0 ? peaks * 2 : peaks;
        const std::uint32_t s = seed + static_cast<std::uint32_t>(layer) * 1013U;
        std::vector<float>& ridge = ridges[layer];
        ridge.assign(static_cast<std::size_t>(width), 0.0f);
        for (int p = 0; p < count; ++p) {
            // Four random values per peak: centre, height, steepness and lean.
            const auto k = static_cast<std::uint32_t>(p) * 4U;
            const float centre = Random01(s, k);
            const float top = (layer == 0 ? 0.35f : 0.45f) + (layer == 0 ? 0.4f : 0.55f) * Random01(s, k + 1U);
            const float steep = (layer == 0 ? 4.5f : 5.0f) * (0.5f + 0.7f * Random01(s, k + 2U));
            const float lean = 0.6f + 0.8f * Random01(s, k + 3U);
            for (int x = 0; x < width; ++x) {
                float d = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) - centre;
                // Takes the shorter way round the circle: a distance of 0.9 becomes -0.1, so a
                // peak near one edge continues at the other.
                d -= std::round(d);
                // The two factors add up to 2, so a lean of 0.6 makes one flank gentler and the
                // other, at 1.4, steeper.
                const float side = d < 0.0f ? lean : 2.0f - lean;
                ridge[static_cast<std::size_t>(x)] =
                    std::max(ridge[static_cast<std::size_t>(x)], top - std::abs(d) * steep * side * 8.0f);
            }
        }
        // Must be copied before the roughness is added, or the fine jags would dominate the
        // slopes.
        shapes[layer] = ridge;
        for (int x = 0; x < width; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / static_cast<float>(width);
            // Each frequency equals its lattice's cell count, so the roughness wraps as u does.
            // The weights add up to 1, which bounds it by 0.04 for the far range and 0.08 for the
            // near one.
            const float rough =
                (TilingNoise(u * 48.0f, 0.0f, 48, s + 5U) * 0.5f + TilingNoise(u * 160.0f, 0.0f, 160, s + 6U) * 0.3f +
                 TilingNoise(u * 512.0f, 0.0f, 512, s + 7U) * 0.2f) *
                (layer == 0 ? 0.04f : 0.08f);
            float& r = ridge[static_cast<std::size_t>(x)];
            r = std::clamp(r * 0.9f + 0.1f + rough, 0.02f, 1.0f);
        }
    }
    for (int x = 0; x < width; ++x) {
        glm::vec4 texel(ridges[0][static_cast<std::size_t>(x)], ridges[1][static_cast<std::size_t>(x)], 0.5f, 0.5f);
        for (int layer = 0; layer < 2; ++layer) {
            const std::vector<float>& r = shapes[layer];
            const float rise =
                r[static_cast<std::size_t>((x + 2) % width)] - r[static_cast<std::size_t>((x + width - 2) % width)];
            // Height change over four columns, scaled by the width so that the result doesn't
            // depend on resolution: a rise of 0.02 at width 1024 gives 0.5 + 0.2048, about 0.70.
            texel[2 + layer] = std::clamp(0.5f + rise * static_cast<float>(width) * 0.01f, 0.0f, 1.0f);
        }
        image.Set(x, 0, texel);
    }
    return image;
}

} // namespace Engine::Render::TextureGenerator
