#include "engine/render/RenderQuality.h"

#include <array>
#include <utility>

namespace Engine::Render {

RenderQuality RenderQuality::For(QualityLevel level)
{
    RenderQuality q;
    q.Level = level;
    switch (level) {
    case QualityLevel::Low:
        // 512 texels over 40 m is 8 cm a texel, compared once: the rider's
        // and the trees' shadows keep their shape, their edges get stair
        // steps, and a pixel's shadow costs one fetch instead of a filtered
        // four (a third of this preset's frame on two cores). The reach stays the
        // scene's: shortening it to 30 m took the trees' long shadows off the
        // banks of Mountain, which a player sees; the texels cost the time.
        q.ShadowMapSize = 512;
        q.Filter = ShadowFilter::Hard;
        q.ShadowDistanceScale = 1.0f;
        q.PerPixelLighting = false;
        // Bilinear between mip levels: about a sixth of this preset's frame on
        // two cores, for seams a player only finds on the far snow.
        q.Trilinear = false;
        q.CurvedSky = false;
        q.ParticleFraction = 0.5f;
        q.SmallPropDistance = 120.0f;
        break;
    case QualityLevel::Medium:
        q.ShadowMapSize = 768;
        q.Filter = ShadowFilter::Linear;
        q.ShadowDistanceScale = 1.0f;
        q.PerPixelLighting = false;
        q.Trilinear = false;
        q.CurvedSky = true;
        q.ParticleFraction = 0.75f;
        q.SmallPropDistance = 200.0f;
        break;
    case QualityLevel::High:
        break;
    }
    return q;
}

const char* QualityName(QualityLevel level)
{
    switch (level) {
    case QualityLevel::Low:
        return "low";
    case QualityLevel::Medium:
        return "medium";
    case QualityLevel::High:
        return "high";
    }
    return "high";
}

std::optional<QualityLevel> ParseQuality(std::string_view name)
{
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High})
        if (name == QualityName(level))
            return level;
    return std::nullopt;
}

QualityLevel DefaultQuality(int cores, int screenWidth, int screenHeight)
{
    // What fills the pixels is the cores (a software rasteriser, and a
    // phone's GPU scales with its CPU class alike): pixels per core decide.
    const double pixels = static_cast<double>(screenWidth) * static_cast<double>(screenHeight);
    if (cores <= 2)
        return QualityLevel::Low;
    const double perCore = pixels / static_cast<double>(cores);
    if (cores <= 4 || perCore > 600'000.0)
        return QualityLevel::Medium;
    return QualityLevel::High;
}

std::optional<std::uint32_t> ParsePasses(std::string_view list, std::string* error)
{
    static constexpr std::array<std::pair<std::string_view, std::uint32_t>, 5> c_names{{
        {"shadows", Passes::Shadows},
        {"opaque", Passes::Opaque},
        {"sky", Passes::Sky},
        {"transparent", Passes::Transparent},
        {"ui", Passes::Ui},
    }};
    std::uint32_t mask = 0;
    // Every piece between commas must name a pass, the last one too ("sky," is a typo).
    for (std::size_t start = 0;;) {
        const std::size_t comma = list.find(',', start);
        const std::string_view name = list.substr(start, comma == std::string_view::npos ? comma : comma - start);
        bool found = false;
        for (const auto& [known, bit] : c_names)
            if (name == known) {
                mask |= bit;
                found = true;
            }
        if (!found) {
            if (error != nullptr)
                *error = std::string(name);
            return std::nullopt;
        }
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    return mask;
}

} // namespace Engine::Render
