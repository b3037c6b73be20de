/*
 * Small helpers and records shared by the renderer's passes: fallback air settings, the fog and
 * layer tests, and the two list entries from which DrawStreams builds its draws.
 */
#pragma once
// Pieces shared by the renderer's passes (Renderer*.cpp); internal to engine/render.
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

#include <memory>

namespace Engine::Render {

inline const AtmosphereSettings& DefaultAtmosphere()
{
    static const AtmosphereSettings air;
    return air;
}

// Packs fog as start and inverse length, so a shader gets its amount from (distance - x) * y,
// clamped to 0..1. Fog from 50 to 250 gives {50, 0.005}, which is 0.5 at distance 150. The test
// also keeps the division from a zero or negative length; a zero factor means no fog.
inline Math::Vec2 FogRange(const AtmosphereSettings& air)
{
    if (!air.Fog || air.FogEnd <= air.FogStart)
        return {1e9f, 0.0f};
    return {air.FogStart, 1.0f / (air.FogEnd - air.FogStart)};
}

inline bool OnLayer(const Camera& camera, const Core::GameObject& object)
{
    return (camera.CullingMask & (1u << static_cast<unsigned>(object.Layer()))) != 0;
}

struct Renderer::StreamRange {
    TextureSource* Texture; ///< Kept alive by the effect's material during the frame.
    bool SoftDot;
    BlendMode Blend;
    // Counted in indices, not bytes; DrawStreams multiplies by the index size.
    std::size_t FirstIndex;
    std::size_t IndexCount;
};

struct Renderer::Effect {
    TextureSource* Texture;
    bool SoftDot;
    BlendMode Blend;
    // Just one of Trail and Particles is set; DrawStreams tests Trail to choose.
    const TrailRenderer* Trail;
    const ParticleSystem* Particles;
};

} // namespace Engine::Render
