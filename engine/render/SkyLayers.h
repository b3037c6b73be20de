#pragma once
// Engine::Render::SkyLayers — the sky as the renderer draws it: painted once
// into a cube map from the scene's Atmosphere and sun (gradient, the sun's
// glow, a cloud layer and the distant ranges), then read along each pixel's
// view ray. Painted again only when those settings change.
//
// Why painted once: the sky covers a third of the screen, and on a software
// rasteriser (or a phone) working out clouds and ridges for every pixel of
// every frame costs more than the whole sky used to; one cube-map read costs
// less than the old gradient did. The clouds and ridges themselves come from
// seeded textures (TextureGenerator), so the same settings give the same sky.
//
// Main thread, context current.
#include "engine/math/Types.h"
#include "engine/render/Lighting.h"
#include "engine/render/gl/Texture.h"

#include <memory>
#include <tuple>

namespace Engine::Render {

struct SkyProgram;

class SkyLayers {
public:
    /// Cube face side, texels: about half a screen pixel a texel at 1280x720,
    /// soft enough for haze and ridges, 6 MB.
    static constexpr int c_faceSize = 512;

    SkyLayers();
    ~SkyLayers();
    SkyLayers(const SkyLayers&) = delete;
    SkyLayers& operator=(const SkyLayers&) = delete;

    /// Paints the cube map with `painter` unless it already shows this sky.
    /// Keeps the caller's framebuffer and viewport; leaves depth testing off.
    void Paint(const AtmosphereSettings& air, const Math::Vec3& toSun, const Math::Vec3& sunColour, SkyProgram& painter,
               bool curved);

    /// The painted sky (bind on a unit and sample with a world direction).
    GLuint Cube() const { return _cube; }
    /// How many times the sky was painted (tests: a steady scene paints once).
    int Paintings() const { return _paintings; }

private:
    void MakeLayers(const AtmosphereSettings& air);

    std::shared_ptr<Gl::Texture> _clouds;
    std::shared_ptr<Gl::Texture> _ranges;
    std::tuple<float, int> _cloudKey{-1.0f, 0};
    std::tuple<int, int> _rangeKey{-1, 0};
    GLuint _cube = 0;
    GLuint _framebuffer = 0;
    int _paintings = 0;
    /// What the cube shows: colours, sun, clouds, ranges, seed, curve.
    std::tuple<Math::Vec3, Math::Vec3, Math::Vec3, Math::Vec3, Math::Vec3, float, int, float, int, bool> _painted{};
    bool _hasPainting = false;
};

} // namespace Engine::Render
