#pragma once
// Engine::Render::Renderer — draws the world with OpenGL ES 3.0: every
// enabled camera (render-texture cameras first, then the window's by Depth),
// each as sky gradient, merged static geometry, dynamic meshes, blended
// meshes far to near, then trails and particles; the main camera's window
// view then gets the debug lines on top. A shadow map of the sun
// around the main camera's view darkens what lies in shadow.
//
// Owned by the RenderSystem, which exists with or without graphics; this class
// only exists when a GL context does, and must be destroyed while it is
// still current. GPU copies of meshes are cached here by Mesh::Id and
// dropped once the Mesh is gone. The draw path keeps its arrays between
// frames, so a steady scene allocates nothing per frame.
//
// Main thread.
#include "engine/render/DebugLines.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderQuality.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/Shaders.h"
#include "engine/render/SkyLayers.h"
#include "engine/render/StaticBatcher.h"
#include "engine/render/StreamVertex.h"
#include "engine/render/gl/GpuMesh.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/texture/Image.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Engine::Core {
class World;
}

namespace Engine::Render {

class Atmosphere;
struct AtmosphereSettings;
class Camera;
class DirectionalLight;
class Material;
class Mesh;
class MeshRenderer;
class ParticleSystem;
class TextureSource;
class TrailRenderer;

/// What one frame cost.
struct FrameStats {
    int DrawCalls = 0;         ///< Shadow pass, sky and effects included.
    std::size_t Triangles = 0; ///< Triangles submitted, all passes.
    int Cameras = 0;
    std::size_t SceneMeshes = 0;    ///< Enabled mesh renderers with a mesh.
    std::size_t SceneTriangles = 0; ///< Their triangles, each counted once.
};

/// What the render system hands the renderer each frame; all enabled.
struct SceneLists {
    std::vector<MeshRenderer*> Dynamic;
    StaticBatcher* Static = nullptr;
    std::vector<TrailRenderer*> Trails;
    std::vector<ParticleSystem*> Particles;
    const DirectionalLight* Sun = nullptr;
    const Atmosphere* Air = nullptr;
    std::size_t MeshCount = 0;
    std::size_t TriangleCount = 0;
    /// Only cameras of this world draw (tests may keep a second world alive).
    const Core::World* World = nullptr;
    /// Segments drawn over the main camera's view when it draws to the window; may be null.
    const DebugLines* Lines = nullptr;
};

class SkinnedPass;

class Renderer {
public:
    /// Compiles the shaders and makes the shared GPU objects; throws
    /// std::runtime_error when the driver refuses one.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws every enabled camera; window cameras fill windowWidth x windowHeight.
    void Render(const SceneLists& scene, int windowWidth, int windowHeight);
    /// What the last Render cost.
    const FrameStats& LastFrame() const { return _stats; }

    /// What the frame spends (shadow map, shading, sky, particles, small
    /// props); high until set. The shadow map is remade when its size changes.
    void SetQuality(const RenderQuality& quality);
    const RenderQuality& Quality() const { return _quality; }

    /// Scale of the window's 3D view, 0.5-1.0 (values outside are clamped);
    /// below 1 it is drawn smaller and stretched, the UI stays at native size.
    void SetRenderScale(float scale);
    float RenderScale() const { return _renderScale; }

    /// The passes drawn (Passes bits; all by default). For profiling.
    void SetPasses(std::uint32_t passes) { _passes = passes; }
    std::uint32_t PassesDrawn() const { return _passes; }

    /// The window's back buffer as an image (top row first); call after Render,
    /// before the buffers are swapped.
    static Image ReadWindow(int width, int height);

private:
    struct CachedMesh {
        std::unique_ptr<Gl::GpuMesh> Gpu;
        std::uint64_t Version = 0;
        std::weak_ptr<const void> Owner;
    };
    struct StreamRange;

    /// Per-camera values every lit variant needs, uploaded to a variant the
    /// first time it is used for that camera.
    struct LitFrame {
        Math::Mat4 ViewProjection{1.0f};
        Math::Mat4 ShadowMatrix{1.0f};
        Math::Vec3 ToSun{0.0f, 1.0f, 0.0f};
        Math::Vec3 SunColour{0.0f};
        Math::Vec3 AmbientSky{0.0f};
        Math::Vec3 AmbientGround{0.0f};
        Math::Vec3 Eye{0.0f};
        Math::Vec3 FogColour{0.0f};
        Math::Vec2 FogRange{0.0f};
        float ShadowStrength = 0.0f;
        bool Shadows = false;
        std::uint64_t Stamp = 0;
    };

    const Gl::GpuMesh& GpuFor(const std::shared_ptr<Mesh>& mesh);
    void PurgeMeshes();
    void MakeShadowMap(int size);
    bool RenderShadowMap(const SceneLists& scene, const Camera& main, Math::Mat4& shadowMatrix);
    void RenderCamera(const SceneLists& scene, Camera& camera, bool shadows, const Math::Mat4& shadowMatrix);
    void DrawStaticBatches(const SceneLists& scene, const Camera& camera, float fogEnd);
    /// Whether a world box lies wholly off this camera's shadow map.
    bool OutsideShadowMap(const Bounds& world) const;
    void DrawSky(const Camera& camera, const AtmosphereSettings& air);
    void DrawMesh(const MeshRenderer& renderer, const Material* material);
    /// Binds a lit surface's texture to unit 0, filtered as the quality says.
    void BindSurfaceTexture(const Gl::Texture& texture) const;
    void DrawStreams(const SceneLists& scene, const Camera& camera, const AtmosphereSettings& air);
    void CountDraw(std::size_t indices);
    /// The variant for these surface traits in this camera's pass.
    unsigned LitFeatures(bool textured, bool flatDerivatives, bool unlit, bool receivesShadows,
                         bool glints = false) const;
    /// Makes the variant current (compiling it on first use) with this camera's values.
    LitProgram& UseLit(unsigned features);

    std::array<std::unique_ptr<LitProgram>, LitFeature::Count> _lit;
    const LitProgram* _litInUse = nullptr;
    LitFrame _litFrame;
    DepthProgram _depth;
    SkyProgram _curvedSky{true};
    SkyProgram _straightSky{false};
    SkyCubeProgram _skyCube;
    SkyLayers _skyLayers;
    StreamProgram _stream;
    DebugLineDrawer _lineDrawer;
    std::unique_ptr<SkinnedPass> _skinned;
    std::shared_ptr<Gl::Texture> _white;
    std::shared_ptr<Gl::Texture> _softDot;
    GLuint _shadowTexture = 0;
    GLuint _shadowFramebuffer = 0;
    int _shadowMapSize = 0;
    RenderQuality _quality;
    float _renderScale = 1.0f;
    SceneTarget _sceneTarget;
    Gl::VertexArray _emptyVao;
    Gl::VertexArray _streamVao;
    Gl::Buffer _streamVertices{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
    Gl::Buffer _streamIndices{GL_ELEMENT_ARRAY_BUFFER, GL_STREAM_DRAW};
    std::unordered_map<std::uint64_t, CachedMesh> _meshes;
    std::uint64_t _frame = 0;
    FrameStats _stats;
    std::uint32_t _passes = Passes::All;
    /// Finish the shadow map before the view samples it (software rasterisers).
    bool _finishShadowMap = false;

    // Reused between frames so the draw path does not allocate.
    std::vector<Camera*> _cameras;
    std::vector<std::pair<float, const MeshRenderer*>> _blended;
    struct VisibleBatch {
        float Distance;
        bool Shadowed;
        const StaticBatcher::Batch* Batch;
    };
    std::vector<VisibleBatch> _visibleBatches;
    StreamGeometry _streamGeometry;
    std::vector<StreamRange> _streamRanges;
    struct Effect;
    std::vector<Effect> _effects;
};

} // namespace Engine::Render
