#pragma once
// Engine::Render::SkyLayers — the textures the sky shader paints from: a
// tiling cloud layer and the silhouettes of the distant ranges, generated
// from the scene's Atmosphere (seeded, so the same sky every run) and made
// again only when those settings change.
//
// Why baked: the sky covers a third of the screen, and on a software
// rasteriser noise worked out per pixel would cost more than all the snow;
// a texture read costs little. Main thread, context current.
#include "engine/render/Lighting.h"
#include "engine/render/gl/Texture.h"

#include <memory>
#include <tuple>

namespace Engine::Render {

class SkyLayers {
public:
    SkyLayers();

    /// Makes the textures match `air` (cheap when nothing changed).
    void Prepare(const AtmosphereSettings& air);

    /// RGB cloud colour, alpha cover; transparent when the sky has no clouds.
    const Gl::Texture& Clouds() const { return *_clouds; }
    /// One row around the horizon: R, G far and near ridge heights, B, A their sun-facing.
    const Gl::Texture& Ranges() const { return *_ranges; }

private:
    std::shared_ptr<Gl::Texture> _clouds;
    std::shared_ptr<Gl::Texture> _ranges;
    std::tuple<float, int> _cloudKey{-1.0f, 0};
    std::tuple<int, int> _rangeKey{-1, 0};
};

} // namespace Engine::Render
