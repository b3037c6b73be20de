#pragma once
// Engine::Render::RenderQuality — what the renderer spends on one frame, as
// three presets (low, medium, high) and the passes it draws.
//
// Why presets: a two-core phone and a desktop draw the same scene, and most
// of a small device's time goes to filling pixels. The presets trade what a
// player hardly sees first: shadow map resolution and filtering, how far
// shadows reach, per-pixel against per-vertex sunlight, the sky's gradient
// curve, how many particles are drawn and how far small props (rocks,
// stumps, flags) stay visible. Fog, the slope, the trees and the shadows near
// the rider are kept at every preset, so `low` is the same scene.
//
// The render scale of the 3D view (0.5-1.0, the UI always at native size) is
// chosen apart from the preset; see SceneTarget.h and DynamicResolution.h.
//
// Plain values, no GL; the renderer applies them (Renderer::SetQuality).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Render {

enum class QualityLevel : std::uint8_t { Low, Medium, High };

/// How the shadow map is sampled.
enum class ShadowFilter : std::uint8_t {
    Hard,   ///< one comparison: stair-stepped edges, the cheapest
    Linear, ///< the hardware's 2x2 comparison filter: soft by one texel
};

struct RenderQuality {
    QualityLevel Level = QualityLevel::High;
    /// Shadow map side in texels. 1024 at most: over the 40 m a scene's sun
    /// usually covers that is 4 cm a texel, enough for a rider, and a 2048 map
    /// cost a sixth of the frame in the frame benchmark.
    int ShadowMapSize = 1024;
    ShadowFilter Filter = ShadowFilter::Linear;
    /// Multiplies the sun's ShadowDistance: how far around the view shadows reach.
    float ShadowDistanceScale = 1.0f;
    /// Sunlight per pixel (true) or per vertex. Per vertex looks the same on our
    /// low-poly, flat-faced props; only large smooth faces show the difference.
    bool PerPixelLighting = true;
    /// Surface textures blend their two nearest mipmap levels (trilinear)
    /// or take the nearer one (Gl::Texture::SetTrilinear).
    bool Trilinear = true;
    /// The sky's curved gradient (true) or a straight blend, which costs no pow().
    bool CurvedSky = true;
    /// Fraction of live particles that are drawn (the simulation is the same
    /// at every preset, so a replayed ride sprays alike on every device).
    float ParticleFraction = 1.0f;
    /// Small props (their largest side under c_smallPropSize) are not drawn
    /// beyond this many metres; 0 keeps them to the fog's end.
    float SmallPropDistance = 0.0f;
    /// Beyond this many metres merged props that have a distant version
    /// (trees, rocks) draw it: a third to a half of the triangles, which at
    /// that distance are a few pixels each. Triangles are what the CPU pays for per draw (a
    /// software rasteriser shades and bins every vertex on the calling
    /// thread), and the many far trees were most of them. 0: never.
    float FarDetailDistance = 70.0f;
    /// The render scale a device starting at this preset gets (the player may change it).
    float RenderScale = 1.0f;

    /// Props whose bounding box's largest side is under this many metres count as small.
    static constexpr float c_smallPropSize = 2.5f;

    /// The preset's values.
    static RenderQuality For(QualityLevel level);
};

/// "low", "medium", "high".
const char* QualityName(QualityLevel level);
/// The level named; nullopt for anything else.
std::optional<QualityLevel> ParseQuality(std::string_view name);

/// The preset a device starts with: low on one or two cores, medium on three
/// or four, or when a small number of cores must fill a large screen; high
/// otherwise. `cores` is what the process may run on, not what the chip has.
QualityLevel DefaultQuality(int cores, int screenWidth, int screenHeight);

/// The passes of a frame, as bits; all on in a normal frame. Switching one
/// off is for profiling: what a frame costs without it is what it costs.
namespace Passes {
inline constexpr std::uint32_t Shadows = 1u << 0;
inline constexpr std::uint32_t Opaque = 1u << 1;
inline constexpr std::uint32_t Sky = 1u << 2;
inline constexpr std::uint32_t Transparent = 1u << 3; ///< blended meshes, trails, particles
inline constexpr std::uint32_t Ui = 1u << 4;
inline constexpr std::uint32_t All = Shadows | Opaque | Sky | Transparent | Ui;
} // namespace Passes

/// Parses a comma-separated list of pass names ("shadows,sky"); nullopt names
/// the first unknown one in `error`.
std::optional<std::uint32_t> ParsePasses(std::string_view list, std::string* error = nullptr);

} // namespace Engine::Render
