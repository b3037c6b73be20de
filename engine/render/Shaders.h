#pragma once
// Engine::Render::Shaders — the renderer's GLSL ES programs, with their
// uniform locations looked up once.
//
// Sources are embedded strings: nothing to ship or find at run time, and a
// broken shader fails at start-up with the driver's message rather than at
// the first frame it is used. Main thread, context current.
#include "engine/render/gl/Shader.h"

#include <cstdint>

namespace Engine::Render {

/// What a lit surface needs, as bits; each combination is its own compiled
/// variant. Why variants and not uniform flags: a software rasteriser (and
/// many phone GPUs) runs both sides of a branch for every pixel, so a shader
/// that can do everything pays for everything.
namespace LitFeature {
inline constexpr unsigned Textured = 1u << 0;        ///< samples the main texture
inline constexpr unsigned Unlit = 1u << 1;           ///< colour as it is, fogged
inline constexpr unsigned FlatDerivatives = 1u << 2; ///< face normals from screen derivatives (dynamic flat meshes)
inline constexpr unsigned Shadowed = 1u << 3;        ///< receives the sun's shadow
inline constexpr unsigned PerPixel = 1u << 4;        ///< sunlight and fog per pixel, else per vertex
inline constexpr unsigned Glint = 1u << 5;           ///< the main texture's alpha is a sparkle mask (snow)
inline constexpr unsigned Count = 1u << 6;
} // namespace LitFeature

/// The lit surface shader: sun with shadow map, hemisphere ambient, fog.
struct LitProgram {
    Gl::ShaderProgram Program;
    GLint Model, NormalMatrix, ViewProjection, ShadowMatrix, UvTransform;
    GLint MainTexture, ShadowMap, Colour, ShadowStrength, LightDirection, LightColour;
    GLint AmbientSky, AmbientGround, CameraPosition, FogColour, FogRange;
    /// The frame whose per-frame uniforms this program holds (the renderer's count).
    std::uint64_t Frame = 0;
    explicit LitProgram(unsigned features);
};

/// Depth only, for the shadow map.
struct DepthProgram {
    Gl::ShaderProgram Program;
    GLint Model, LightViewProjection;
    DepthProgram();
};

/// Paints the sky into one face of SkyLayers' cube map (a full-face
/// triangle): a gradient with the sun's glow, clouds and distant ranges from
/// SkyLayers' textures; `curved` bends the gradient with pow(), else a
/// polynomial close to it stands in.
struct SkyProgram {
    Gl::ShaderProgram Program;
    GLint FaceX, FaceY, FaceZ, Zenith, Horizon, Ground, ToSun, SunColour, RangeBand, Clouds, Ranges;
    explicit SkyProgram(bool curved);
};

/// Draws the painted sky: one full-screen triangle at the far plane reading
/// the cube map along each pixel's view ray.
struct SkyCubeProgram {
    Gl::ShaderProgram Program;
    GLint InverseViewProjection;
    SkyCubeProgram();
};

/// Stretches the scaled 3D view over the window: one full-screen triangle
/// sampling the view's texture, filtered.
struct UpscaleProgram {
    Gl::ShaderProgram Program;
    GLint Source, UvScale;
    UpscaleProgram();
};

/// Unlit, vertex-coloured, fogged geometry streamed each frame (trails, particles).
struct StreamProgram {
    Gl::ShaderProgram Program;
    GLint ViewProjection, MainTexture, CameraPosition, FogColour, FogRange, Additive;
    StreamProgram();
};

} // namespace Engine::Render
