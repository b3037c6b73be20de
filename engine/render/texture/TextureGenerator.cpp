#include "engine/render/texture/TextureGenerator.h"

#include "engine/math/Hash32.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Render::TextureGenerator {

namespace {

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

} // namespace

Image Stripes(int width, int height, const glm::vec4& first, const glm::vec4& second, float stripeWidth,
              float angleDegrees)
{
    CheckSize("Stripes", width, height);
    if (!(stripeWidth > 0.0f) || !Finite(stripeWidth))
        throw std::invalid_argument("Stripes: stripeWidth must be greater than 0");
    Image image = Image::Filled(width, height, first);
    const float angle = glm::radians(angleDegrees);
    const glm::vec2 across(std::cos(angle), std::sin(angle));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float d = glm::dot(glm::vec2(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), across);
            const float phase = d / stripeWidth;
            // Box-filtered edge over one pixel, so thin stripes don't shimmer.
            const float f = phase - std::floor(phase * 0.5f) * 2.0f; // 0..2
            const float edge = 1.0f / stripeWidth;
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
            if (staggered && static_cast<long>(row) % 2 != 0)
                p.x += spacing * 0.5f;
            const glm::vec2 cell = p - glm::floor(p / spacing) * spacing - glm::vec2(spacing * 0.5f);
            const float coverage = std::clamp(radius - glm::length(cell) + 0.5f, 0.0f, 1.0f);
            image.Set(x, y, glm::mix(background, dot, coverage));
        }
    return image;
}

Image Gradient(int width, int height, const glm::vec4& from, const glm::vec4& to, bool vertical)
{
    CheckSize("Gradient", width, height);
    Image image = Image::Filled(width, height, from);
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
    auto lattice = [&](int cx, int cy) {
        const auto wx = static_cast<std::uint32_t>((cx % cells + cells) % cells);
        const auto wy = static_cast<std::uint32_t>((cy % cells + cells) % cells);
        return static_cast<float>(Math::Hash32(seed ^ Math::Hash32(wx * 73856093U ^ wy * 19349663U)) & 0xFFFF) /
                   65535.0f * 2.0f -
               1.0f;
    };
    Image image = Image::Filled(width, height, base);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(width) * static_cast<float>(cells);
            const float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height) * static_cast<float>(cells);
            const int ix = static_cast<int>(std::floor(fx));
            const int iy = static_cast<int>(std::floor(fy));
            float tx = fx - static_cast<float>(ix);
            float ty = fy - static_cast<float>(iy);
            tx = tx * tx * (3.0f - 2.0f * tx);
            ty = ty * ty * (3.0f - 2.0f * ty);
            const float top = glm::mix(lattice(ix, iy), lattice(ix + 1, iy), tx);
            const float bottom = glm::mix(lattice(ix, iy + 1), lattice(ix + 1, iy + 1), tx);
            const float n = glm::mix(top, bottom, ty) * variation;
            image.Set(x, y, glm::vec4(glm::vec3(base) + n, base.a));
        }
    return image;
}

} // namespace Engine::Render::TextureGenerator
