#pragma once
// Engine::Render::DirectionalLight and Atmosphere — the sun, the sky and the
// air of a scene.
//
// One sun lights the scene: the first enabled DirectionalLight, shining along
// its object's +Z. Its shadow map covers ShadowDistance metres around the
// main camera's view, enough for the rider and what is near it; farther
// objects go unshadowed, which fog hides. Ambient light is a hemisphere
// (sky colour from above, ground colour from below), and distance fog fades
// to the horizon colour so far geometry melts into the sky gradient.
// Without an Atmosphere the defaults below (a clear winter day) apply.
//
// Main thread; plain settings, no GL.
#include "engine/core/Component.h"
#include "engine/math/Types.h"

namespace Engine::Render {

class DirectionalLight final : public Core::Component {
public:
    Math::Vec3 Colour{1.0f, 0.96f, 0.9f};
    float Intensity = 0.85f;
    bool CastShadows = true;
    /// 0: no darkening in shadow, 1: only ambient light in shadow.
    float ShadowStrength = 0.65f;
    /// Metres around the view that the shadow map covers.
    float ShadowDistance = 40.0f;
};

/// The sky, ambient and fog values, apart from the component so the renderer
/// can fall back to them with no Atmosphere in the scene.
struct AtmosphereSettings {
    Math::Vec3 SkyZenith{0.36f, 0.58f, 0.86f};
    Math::Vec3 SkyHorizon{0.80f, 0.88f, 0.96f};
    Math::Vec3 GroundColour{0.72f, 0.76f, 0.82f};
    Math::Vec3 AmbientSky{0.40f, 0.46f, 0.56f};
    Math::Vec3 AmbientGround{0.30f, 0.30f, 0.33f};
    bool Fog = true;
    /// Fog starts at FogStart metres and hides everything beyond FogEnd.
    float FogStart = 40.0f;
    float FogEnd = 250.0f;
    /// Share of the sky under clouds (0..1): a layer baked once into a tiling
    /// texture, so the sky pays one texture read a pixel for it.
    float Clouds = 0.0f;
    /// Peaks of the distant ranges around the horizon (0: none): snowy
    /// ridges painted into the sky behind the fog, so they cost no geometry.
    int Ranges = 0;
    /// How high the highest ridges rise above the horizon, degrees.
    float RangeHeight = 6.0f;
    /// Shapes the clouds and the ranges: the same seed, the same sky.
    int SkySeed = 1;
};

class Atmosphere final : public Core::Component, public AtmosphereSettings {};

} // namespace Engine::Render
