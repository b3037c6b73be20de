#pragma once
// Engine::Render::TextureDesc — a generated texture described as data (outfit
// prints, the snow), for scene files and settings. BuildTexture runs the
// TextureGenerator pattern it names; throws std::invalid_argument for bad
// parameters. Pure: safe on any thread.
#include "engine/render/texture/Image.h"

#include <cstdint>

namespace Engine::Render {

enum class TexturePattern : std::uint8_t { None, Stripes, Dots, Gradient, Noise };

struct TextureDesc {
    TexturePattern Pattern = TexturePattern::None;
    int Width = 64;
    int Height = 64;
    glm::vec4 First{1.0f};                    ///< Stripes: first; Dots: background; Gradient: from; Noise: base.
    glm::vec4 Second{0.0f, 0.0f, 0.0f, 1.0f}; ///< Stripes: second; Dots: dot; Gradient: to.
    float Period = 8.0f;                      ///< Stripes: stripe width; Dots: spacing (pixels).
    float Radius = 3.0f;                      ///< Dots.
    float Angle = 0.0f;                       ///< Stripes, degrees.
    bool Vertical = true;                     ///< Gradient.
    bool Staggered = true;                    ///< Dots.
    float Variation = 0.05f;                  ///< Noise.
    int Cells = 8;                            ///< Noise.
    std::uint32_t Seed = 1;                   ///< Noise.
};

/// The pixels it describes; an empty image for Pattern None.
Image BuildTexture(const TextureDesc& desc);

} // namespace Engine::Render
