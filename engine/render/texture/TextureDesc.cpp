/*
 * Turns a texture description into pixels by passing the fields its pattern uses to the matching
 * TextureGenerator function. The comparison operator gives descriptions an order, so they can
 * serve as keys in sorted containers.
 */
#include "engine/render/texture/TextureDesc.h"

#include "engine/render/texture/TextureGenerator.h"

#include <tuple>

namespace Engine::Render {

Image BuildTexture(const TextureDesc& s)
{
    switch (s.Pattern) {
    case TexturePattern::None:
        return {};
    case TexturePattern::Stripes:
        return TextureGenerator::Stripes(s.Width, s.Height, s.First, s.Second, s.Period, s.Angle);
    case TexturePattern::Dots:
        return TextureGenerator::Dots(s.Width, s.Height, s.First, s.Second, s.Period, s.Radius, s.Staggered);
    case TexturePattern::Gradient:
        return TextureGenerator::Gradient(s.Width, s.Height, s.First, s.Second, s.Vertical);
    case TexturePattern::Noise:
        return TextureGenerator::Noise(s.Width, s.Height, s.First, s.Variation, s.Cells, s.Seed);
    case TexturePattern::Snow:
        return TextureGenerator::Snow(s.Width, s.Height, s.First, s.Second, s.Relief, s.Cells, s.Period, s.Sparkles,
                                      s.Seed);
    }
    // Reached only when Pattern holds a value outside the enum, for example one cast from a
    // number; it gives the same empty image as None.
    return {};
}

bool HasSparkles(const TextureDesc& desc) { return desc.Pattern == TexturePattern::Snow && desc.Sparkles > 0.0f; }

bool operator<(const TextureDesc& a, const TextureDesc& b)
{
    // Fields the pattern ignores count too: two Stripes descriptions that differ only in Seed
    // compare as different.
    auto key = [](const TextureDesc& d) {
        return std::tie(d.Pattern, d.Width, d.Height, d.First.r, d.First.g, d.First.b, d.First.a, d.Second.r,
                        d.Second.g, d.Second.b, d.Second.a, d.Period, d.Radius, d.Angle, d.Vertical, d.Staggered,
                        d.Variation, d.Cells, d.Relief, d.Sparkles, d.Seed);
    };
    return key(a) < key(b);
}

} // namespace Engine::Render
