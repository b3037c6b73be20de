#include "engine/render/SkyLayers.h"

#include "engine/render/texture/TextureGenerator.h"

#include <algorithm>

namespace Engine::Render {

namespace {
constexpr int c_cloudSize = 256;
constexpr int c_cloudCells = 4;
constexpr int c_rangeWidth = 2048;
} // namespace

SkyLayers::SkyLayers()
    : _clouds(Gl::Texture::Solid(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f))),
      _ranges(Gl::Texture::Solid(glm::vec4(0.0f, 0.0f, 0.5f, 0.5f)))
{
}

void SkyLayers::Prepare(const AtmosphereSettings& air)
{
    const float cover = std::clamp(air.Clouds, 0.0f, 1.0f);
    const auto seed = static_cast<std::uint32_t>(air.SkySeed);
    const std::tuple<float, int> cloudKey{cover, air.SkySeed};
    if (cloudKey != _cloudKey) {
        _cloudKey = cloudKey;
        _clouds = cover > 0.0f
                      ? Gl::Texture::FromImage(TextureGenerator::Clouds(c_cloudSize, cover, c_cloudCells, seed))
                      : Gl::Texture::Solid(glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    }
    const int peaks = std::clamp(air.Ranges, 0, 256);
    const std::tuple<int, int> rangeKey{peaks, air.SkySeed};
    if (rangeKey != _rangeKey) {
        _rangeKey = rangeKey;
        if (peaks > 0) {
            // No mipmaps: the row wraps where the azimuth jumps from +180 to
            // -180 degrees, and the jump would pick the smallest mipmap there.
            Gl::TextureParams params;
            params.Mipmaps = false;
            _ranges = Gl::Texture::FromImage(TextureGenerator::Ranges(c_rangeWidth, peaks, seed + 101U), params);
        } else {
            _ranges = Gl::Texture::Solid(glm::vec4(0.0f, 0.0f, 0.5f, 0.5f));
        }
    }
}

} // namespace Engine::Render
