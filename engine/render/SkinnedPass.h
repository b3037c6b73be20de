#pragma once
// Engine::Render::SkinnedPass — the renderer's draw path for skinned meshes:
// its own shader variant (the lit shader with a skinning vertex stage, and a
// skinned depth shader for the sun's shadow map), its own GPU mesh cache
// (vertices plus bone indices and weights), and the bone matrices uploaded
// per draw. Kept apart from the static and dynamic paths so each can change
// on its own.
//
// Owned by the Renderer; exists only with a GL context. Main thread.
#include "engine/math/Types.h"
#include "engine/render/Shaders.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Texture.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Render {

class Camera;
class Frustum;
class Mesh;
class MeshRenderer;
class SkinnedMeshRenderer;
struct SkinWeights;
struct AtmosphereSettings;
struct SceneLists;

/// What the lit pass of one camera already worked out.
struct SkinnedLight {
    Math::Mat4 ViewProjection;
    Math::Mat4 ShadowMatrix;
    Math::Vec3 ToSun;
    Math::Vec3 SunColour;
    float ShadowStrength;
    Math::Vec3 Eye;
    const AtmosphereSettings* Air;
};

class SkinnedPass {
public:
    SkinnedPass();
    ~SkinnedPass();

    /// Draws the opaque skinned renderers of the scene seen by the camera.
    /// Returns draw calls and adds the triangles drawn.
    int Draw(const SceneLists& scene, const Camera& camera, const SkinnedLight& frame, std::size_t& triangles);
    /// Draws their depth into the bound shadow map.
    int DrawShadows(const SceneLists& scene, const Math::Mat4& lightViewProjection, std::size_t& triangles);
    /// Drops GPU copies of meshes that are gone (called now and then).
    void Purge();

private:
    struct GpuSkinnedMesh;
    const GpuSkinnedMesh* GpuFor(const SkinnedMeshRenderer& renderer);

    struct LitSkinned {
        Gl::ShaderProgram Program;
        GLint ViewProjection = -1, ShadowMatrix = -1, UvTransform = -1, Bones = -1;
        GLint MainTexture = -1, ShadowMap = -1, Colour = -1, Flags = -1, LightDirection = -1, LightColour = -1;
        GLint AmbientSky = -1, AmbientGround = -1, CameraPosition = -1, FogColour = -1, FogRange = -1;
    };
    struct DepthSkinned {
        Gl::ShaderProgram Program;
        GLint LightViewProjection = -1, Bones = -1;
    };
    LitSkinned _lit;
    DepthSkinned _depth;
    std::shared_ptr<Gl::Texture> _white;
    std::unordered_map<std::uint64_t, std::unique_ptr<GpuSkinnedMesh>> _meshes;
};

} // namespace Engine::Render
