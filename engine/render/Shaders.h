#pragma once
// Engine::Render::Shaders — the renderer's GLSL ES programs, with their
// uniform locations looked up once.
//
// Sources are embedded strings: nothing to ship or find at run time, and a
// broken shader fails at start-up with the driver's message rather than at
// the first frame it is used. Main thread, context current.
#include "engine/render/gl/Shader.h"

namespace Engine::Render {

/// The lit surface shader: sun with shadow map, hemisphere ambient, fog.
struct LitProgram {
    Gl::ShaderProgram Program;
    GLint Model, NormalMatrix, ViewProjection, ShadowMatrix, UvTransform;
    GLint MainTexture, ShadowMap, Colour, Flags, LightDirection, LightColour;
    GLint AmbientSky, AmbientGround, CameraPosition, FogColour, FogRange;
    LitProgram();
};

/// The lit shader's fragment stage, shared by its variants (the skinned one).
const char* LitFragmentSource();

/// Depth only, for the shadow map.
struct DepthProgram {
    Gl::ShaderProgram Program;
    GLint Model, LightViewProjection;
    DepthProgram();
};

/// The sky gradient, one full-screen triangle.
struct SkyProgram {
    Gl::ShaderProgram Program;
    GLint InverseViewProjection, Zenith, Horizon, Ground;
    SkyProgram();
};

/// Unlit, vertex-coloured, fogged geometry streamed each frame (trails, particles).
struct StreamProgram {
    Gl::ShaderProgram Program;
    GLint ViewProjection, MainTexture, CameraPosition, FogColour, FogRange, Additive;
    StreamProgram();
};

} // namespace Engine::Render
