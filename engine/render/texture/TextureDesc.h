#pragma once
// Engine::Render::TextureDesc — a generated texture described as data (outfit
// prints, the snow), for scene files and settings. BuildTexture runs the
// TextureGenerator pattern it names; throws std::invalid_argument for bad
// parameters. Pure: safe on any thread.
#include "engine/render/texture/Image.h"

#include <cstdint>

namespace Engine::Render {

enum class TexturePattern : std::uint8_t { None, Stripes, Dots, Gradient, Noise, Snow };

struct TextureDesc {
    TexturePattern Pattern = TexturePattern::None;
    int Width = 64;
    int Height = 64;
    glm::vec4 First{1.0f};                    ///< Stripes: first; Dots: background; Gradient: from; Noise, Snow: base.
    glm::vec4 Second{0.0f, 0.0f, 0.0f, 1.0f}; ///< Stripes: second; Dots: dot; Gradient: to; Snow: hollows.
    float Period = 8.0f;     ///< Stripes: stripe width; Dots: spacing; Snow: groove width, 0 none (pixels).
    float Radius = 3.0f;     ///< Dots.
    float Angle = 0.0f;      ///< Stripes, degrees.
    bool Vertical = true;    ///< Gradient.
    bool Staggered = true;   ///< Dots.
    float Variation = 0.05f; ///< Noise.
    int Cells = 8;           ///< Noise, Snow (the coarsest octave).
    float Relief = 0.2f;     ///< Snow: how deep the grain's bumps look.
    float Sparkles = 0.0f;   ///< Snow: ice crystals for the glint, 0..1 (in alpha).
    std::uint32_t Seed = 1;  ///< Noise.
};

/// The pixels it describes; an empty image for Pattern None.
Image BuildTexture(const TextureDesc& desc);

/// Whether its alpha channel is a sparkle mask for the glint (Snow with sparkles)
/// rather than coverage; such textures are for opaque surfaces.
bool HasSparkles(const TextureDesc& desc);

/// Whether two descriptions give the same pixels (generated textures are shared).
bool operator<(const TextureDesc& a, const TextureDesc& b);

} // namespace Engine::Render
