#include "engine/render/texture/TextureDesc.h"

#include "engine/render/texture/TextureGenerator.h"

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
    }
    return {};
}

} // namespace Engine::Render
