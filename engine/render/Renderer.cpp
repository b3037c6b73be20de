#include "engine/render/Renderer.h"

#include "engine/render/RendererDetail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedPass.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <tuple>

namespace Engine::Render {

namespace {

// Each level the average of 2x2 pixels of the one above, as glGenerateMipmap
// would make it (odd sides keep their last row or column).
Image HalfSize(const Image& image)
{
    Image half = Image::Filled(std::max(1, image.Width / 2), std::max(1, image.Height / 2), glm::vec4(0.0f));
    for (int y = 0; y < half.Height; ++y)
        for (int x = 0; x < half.Width; ++x) {
            glm::vec4 sum(0.0f);
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx)
                    sum += image.At(std::min(2 * x + dx, image.Width - 1), std::min(2 * y + dy, image.Height - 1));
            half.Set(x, y, sum * 0.25f);
        }
    return half;
}

// The particles' round dot. Its mipmaps are made here rather than by
// glGenerateMipmap, which costs llvmpipe a tenth of a second of shader
// compiling at start-up, before the first screen.
std::shared_ptr<Gl::Texture> MakeSoftDot()
{
    constexpr int c_size = 32;
    std::vector<Image> levels{Image::Filled(c_size, c_size, glm::vec4(1.0f))};
    Image& image = levels.front();
    for (int y = 0; y < c_size; ++y)
        for (int x = 0; x < c_size; ++x) {
            const glm::vec2 d = (glm::vec2(x, y) + 0.5f) / static_cast<float>(c_size) * 2.0f - 1.0f;
            const float a = std::clamp(1.0f - glm::length(d), 0.0f, 1.0f);
            image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, a * a * (3.0f - 2.0f * a)));
        }
    while (levels.back().Width > 1 || levels.back().Height > 1)
        levels.push_back(HalfSize(levels.back()));
    Gl::TextureParams params;
    params.WrapMode = Gl::TextureParams::Wrap::Clamp;
    return Gl::Texture::WithLevels(levels, params);
}

} // namespace

Renderer::Renderer()
    : _white(Gl::Texture::Solid(glm::vec4(1.0f))), _softDot(MakeSoftDot()), _finishShadowMap(Gl::IsSoftwareRasteriser())
{
    glGenFramebuffers(1, &_shadowFramebuffer);
    MakeShadowMap(_quality.ShadowMapSize);

    _streamVao.Bind();
    _streamVertices.Bind();
    Gl::VertexArray::FloatAttribute(0, 3, sizeof(StreamVertex), offsetof(StreamVertex, Position));
    Gl::VertexArray::FloatAttribute(1, 2, sizeof(StreamVertex), offsetof(StreamVertex, Uv));
    Gl::VertexArray::FloatAttribute(2, 4, sizeof(StreamVertex), offsetof(StreamVertex, Colour), GL_UNSIGNED_BYTE, true);
    _streamIndices.Bind();
    glBindVertexArray(0);

    _stream.Program.Use();
    glUniform1i(_stream.MainTexture, 0);
    _skinned = std::make_unique<SkinnedPass>();
    // The variants of a plain scene, so a broken shader fails here, at start-up.
    UseLit(LitFeatures(false, false, false, true));
    UseLit(LitFeatures(true, false, false, true));
    _litInUse = nullptr;
    Gl::CheckError("Renderer()");
}

Renderer::~Renderer()
{
    if (!Gl::HasContext())
        return;
    glDeleteFramebuffers(1, &_shadowFramebuffer);
    glDeleteTextures(1, &_shadowTexture);
}

void Renderer::MakeShadowMap(int size)
{
    if (_shadowTexture != 0)
        glDeleteTextures(1, &_shadowTexture);
    glGenTextures(1, &_shadowTexture);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    // 16 bits: across the map's depth range (a few hundred metres) that is
    // millimetres, far finer than the shadow bias, and half the bytes of 24
    // bits to clear, test, write and sample every frame.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering with depth comparison gives 2x2 percentage-closer
    // filtering for free, softening the shadow's stair steps; hard shadows
    // compare one texel.
    const GLint filter = _quality.Filter == ShadowFilter::Hard ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowTexture, 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("renderer: the shadow map framebuffer is incomplete (status " +
                                 std::to_string(status) + ")");
    _shadowMapSize = size;
}

void Renderer::SetQuality(const RenderQuality& quality)
{
    const bool remake = quality.ShadowMapSize != _shadowMapSize || quality.Filter != _quality.Filter;
    _quality = quality;
    _quality.ShadowMapSize = std::clamp(quality.ShadowMapSize, 64, 4096);
    if (remake)
        MakeShadowMap(_quality.ShadowMapSize);
}

void Renderer::SetRenderScale(float scale)
{
    _renderScale = std::isfinite(scale) ? std::clamp(scale, SceneTarget::c_minScale, SceneTarget::c_maxScale) : 1.0f;
}

unsigned Renderer::LitFeatures(bool textured, bool flatDerivatives, bool unlit, bool receivesShadows, bool glints) const
{
    unsigned features = 0;
    if (textured)
        features |= LitFeature::Textured;
    if (textured && glints && !unlit)
        features |= LitFeature::Glint;
    if (unlit) {
        features |= LitFeature::Unlit;
    } else {
        if (flatDerivatives)
            features |= LitFeature::FlatDerivatives;
        if (receivesShadows && _litFrame.Shadows)
            features |= LitFeature::Shadowed;
    }
    if (_quality.PerPixelLighting)
        features |= LitFeature::PerPixel;
    return features;
}

LitProgram& Renderer::UseLit(unsigned features)
{
    std::unique_ptr<LitProgram>& slot = _lit[features];
    if (!slot) {
        slot = std::make_unique<LitProgram>(features);
        slot->Program.Use();
        glUniform1i(slot->MainTexture, 0);
        glUniform1i(slot->ShadowMap, 1);
        _litInUse = nullptr;
    }
    LitProgram& lit = *slot;
    if (_litInUse != &lit) {
        lit.Program.Use();
        _litInUse = &lit;
    }
    if (lit.Frame != _litFrame.Stamp) {
        const LitFrame& f = _litFrame;
        glUniformMatrix4fv(lit.ViewProjection, 1, GL_FALSE, glm::value_ptr(f.ViewProjection));
        glUniformMatrix4fv(lit.ShadowMatrix, 1, GL_FALSE, glm::value_ptr(f.ShadowMatrix));
        glUniform3fv(lit.LightDirection, 1, glm::value_ptr(f.ToSun));
        glUniform3fv(lit.LightColour, 1, glm::value_ptr(f.SunColour));
        glUniform3fv(lit.AmbientSky, 1, glm::value_ptr(f.AmbientSky));
        glUniform3fv(lit.AmbientGround, 1, glm::value_ptr(f.AmbientGround));
        glUniform3fv(lit.CameraPosition, 1, glm::value_ptr(f.Eye));
        glUniform3fv(lit.FogColour, 1, glm::value_ptr(f.FogColour));
        glUniform2f(lit.FogRange, f.FogRange.x, f.FogRange.y);
        glUniform1f(lit.ShadowStrength, f.ShadowStrength);
        lit.Frame = f.Stamp;
    }
    return lit;
}

const Gl::GpuMesh& Renderer::GpuFor(const std::shared_ptr<Mesh>& mesh)
{
    CachedMesh& entry = _meshes[mesh->Id()];
    if (!entry.Gpu || entry.Version != mesh->Version()) {
        entry.Gpu = std::make_unique<Gl::GpuMesh>(mesh->Data());
        entry.Version = mesh->Version();
        entry.Owner = mesh;
    }
    return *entry.Gpu;
}

void Renderer::PurgeMeshes()
{
    for (auto it = _meshes.begin(); it != _meshes.end();) {
        if (it->second.Owner.expired())
            it = _meshes.erase(it);
        else
            ++it;
    }
    _skinned->Purge();
}

void Renderer::CountDraw(std::size_t indices)
{
    ++_stats.DrawCalls;
    _stats.Triangles += indices / 3;
}

void Renderer::Render(const SceneLists& scene, int windowWidth, int windowHeight)
{
    _stats = {};
    _stats.SceneMeshes = scene.MeshCount;
    _stats.SceneTriangles = scene.TriangleCount;
    if (++_frame % 120 == 0)
        PurgeMeshes();
    if (scene.Static != nullptr)
        scene.Static->Update();

    _cameras.clear();
    for (Camera* camera : Camera::AllEnabled())
        if (scene.World == nullptr || &camera->GetWorld() == scene.World)
            _cameras.push_back(camera);
    // Render-texture cameras first, so the window's cameras (and the UI drawn
    // after them) see this frame's previews; then by Depth, stable for ties.
    // Insertion sort: stable like std::stable_sort, without its scratch buffer
    // (the draw path allocates nothing), and there are only a few cameras.
    auto before = [](const Camera* a, const Camera* b) {
        const bool aTarget = a->TargetTexture != nullptr;
        const bool bTarget = b->TargetTexture != nullptr;
        if (aTarget != bTarget)
            return aTarget;
        return a->Depth < b->Depth;
    };
    for (std::size_t i = 1; i < _cameras.size(); ++i)
        for (std::size_t j = i; j > 0 && before(_cameras[j], _cameras[j - 1]); --j)
            std::swap(_cameras[j], _cameras[j - 1]);

    Math::Mat4 shadowMatrix(1.0f);
    bool shadows = false;
    Camera* main = Camera::Main();
    if (main != nullptr && scene.World != nullptr && &main->GetWorld() != scene.World)
        main = nullptr;
    if (main != nullptr && scene.Sun != nullptr && scene.Sun->CastShadows && (_passes & Passes::Shadows) != 0) {
        if (!main->TargetTexture)
            main->SetPixelSize(windowWidth, windowHeight);
        shadows = RenderShadowMap(scene, *main, shadowMatrix);
    }

    const bool scaled = _renderScale < SceneTarget::c_maxScale;
    if (scaled)
        _sceneTarget.Prepare(windowWidth, windowHeight, _renderScale);
    bool drewWindow = false;
    for (Camera* camera : _cameras) {
        if (camera->TargetTexture) {
            camera->TargetTexture->Target().Bind();
        } else {
            if (scaled) {
                _sceneTarget.Bind();
            } else {
                glBindFramebuffer(GL_FRAMEBUFFER, 0);
                glViewport(0, 0, windowWidth, windowHeight);
            }
            // The window's size, scaled or not: screen points (the UI's) stay in window pixels.
            camera->SetPixelSize(windowWidth, windowHeight);
            drewWindow = true;
        }
        // Previews stand in their own little studio, far from the sun's map.
        RenderCamera(scene, *camera, shadows && camera == main, shadowMatrix);
        if (camera == main && !camera->TargetTexture && scene.Lines != nullptr) {
            _stats.DrawCalls += _lineDrawer.Draw(*scene.Lines, camera->ViewProjectionMatrix());
            _litInUse = nullptr;
        }
        ++_stats.Cameras;
    }
    if (scaled && drewWindow) {
        _sceneTarget.DrawToWindow();
        CountDraw(3);
        _litInUse = nullptr;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowWidth, windowHeight);
}

void Renderer::RenderCamera(const SceneLists& scene, Camera& camera, bool shadows, const Math::Mat4& shadowMatrix)
{
    const AtmosphereSettings& air = scene.Air != nullptr ? *scene.Air : DefaultAtmosphere();
    const Math::Mat4 viewProjection = camera.ViewProjectionMatrix();
    const Frustum frustum(viewProjection);
    const Math::Vec3 eye = camera.GetTransform().Position();
    const bool sky = camera.ClearWithSky && (_passes & Passes::Sky) != 0;

    glDepthMask(GL_TRUE);
    // The sky covers every pixel that geometry leaves, so its colour needs no clearing first.
    if (sky) {
        glClear(GL_DEPTH_BUFFER_BIT);
    } else {
        glClearColor(camera.BackgroundColour.r, camera.BackgroundColour.g, camera.BackgroundColour.b,
                     camera.BackgroundColour.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    // Our triangles are clockwise seen from the front (MeshData.h).
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    LitFrame& f = _litFrame;
    ++f.Stamp;
    f.ViewProjection = viewProjection;
    f.ShadowMatrix = shadowMatrix;
    f.ToSun = scene.Sun != nullptr ? -glm::normalize(scene.Sun->GetTransform().Forward())
                                   : glm::normalize(Math::Vec3(0.3f, 1.0f, -0.4f));
    f.SunColour = scene.Sun != nullptr ? scene.Sun->Colour * scene.Sun->Intensity : Math::Vec3(0.0f);
    f.Shadows = shadows && scene.Sun != nullptr;
    f.ShadowStrength = f.Shadows ? scene.Sun->ShadowStrength : 0.0f;
    f.AmbientSky = air.AmbientSky;
    f.AmbientGround = air.AmbientGround;
    f.Eye = eye;
    f.FogColour = air.SkyHorizon;
    f.FogRange = FogRange(air);
    _litInUse = nullptr;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glActiveTexture(GL_TEXTURE0);
    // Past the fog's end everything is the fog's colour: nothing there is worth a pixel.
    const float fogEnd = air.Fog && air.FogEnd > air.FogStart ? air.FogEnd : std::numeric_limits<float>::infinity();

    const bool opaque = (_passes & Passes::Opaque) != 0;
    if (scene.Static != nullptr && opaque)
        DrawStaticBatches(scene, camera, fogEnd);

    // Dynamic opaque meshes; blended ones are collected for a sorted pass.
    _blended.clear();
    for (const MeshRenderer* r : scene.Dynamic) {
        if (r->IsSkinned() || !OnLayer(camera, r->GetGameObject()))
            continue;
        const Math::Mat4& model = r->GetTransform().LocalToWorld();
        const Bounds bounds = Bounds{r->GetMesh()->BoundsMin(), r->GetMesh()->BoundsMax()}.Transformed(model);
        if (!frustum.Intersects(bounds) || glm::length(glm::clamp(eye, bounds.Min, bounds.Max) - eye) > fogEnd)
            continue;
        const Material* material = r->DrawnMaterial();
        if (material != nullptr && material->IsBlended()) {
            if ((_passes & Passes::Transparent) != 0)
                _blended.emplace_back(glm::length(Math::Vec3(model[3]) - eye), r);
            continue;
        }
        if (!opaque)
            continue;
        DrawMesh(*r, material);
    }
    if (opaque)
        _stats.DrawCalls += _skinned->Draw(
            scene, camera, {viewProjection, shadowMatrix, f.ToSun, f.SunColour, f.ShadowStrength, eye, &air},
            _stats.Triangles);
    _litInUse = nullptr; // the skinned pass used its own program

    // The sky goes after the opaque geometry: at the far plane behind the
    // depth test it only shades the pixels nothing else covered.
    if (sky) {
        DrawSky(camera, air);
        glEnable(GL_CULL_FACE);
    }

    if (!_blended.empty()) {
        std::sort(_blended.begin(), _blended.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        glEnable(GL_BLEND);
        glDepthMask(GL_FALSE);
        for (const auto& [distance, r] : _blended) {
            const Material* material = r->DrawnMaterial();
            if (material->Blend() == BlendMode::Additive)
                glBlendFunc(GL_SRC_ALPHA, GL_ONE);
            else
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
            DrawMesh(*r, material);
        }
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }

    if ((_passes & Passes::Transparent) != 0)
        DrawStreams(scene, camera, air);
    glBindVertexArray(0);
}

bool Renderer::OutsideShadowMap(const Bounds& world) const
{
    // The map is an orthographic (affine) view, so the box's corners bound
    // every point inside it; the lit shader counts anything off the map as sunlit.
    const Bounds map = world.Transformed(_litFrame.ShadowMatrix);
    return map.Max.x <= 0.0f || map.Min.x >= 1.0f || map.Max.y <= 0.0f || map.Min.y >= 1.0f || map.Min.z >= 1.0f;
}

void Renderer::DrawStaticBatches(const SceneLists& scene, const Camera& camera, float fogEnd)
{
    const Frustum frustum(camera.ViewProjectionMatrix());
    const Math::Vec3 eye = camera.GetTransform().Position();
    const float smallProps = _quality.SmallPropDistance > 0.0f ? _quality.SmallPropDistance : fogEnd;
    _visibleBatches.clear();
    for (const auto& [key, batch] : scene.Static->Batches()) {
        if ((camera.CullingMask & (1u << static_cast<unsigned>(batch.Layer))) == 0 ||
            !frustum.Intersects(batch.WorldBounds))
            continue;
        const Math::Vec3 nearest = glm::clamp(eye, batch.WorldBounds.Min, batch.WorldBounds.Max);
        const float distance = glm::length(nearest - eye);
        if (distance > fogEnd || (batch.Small && distance > smallProps))
            continue;
        // Exactly one of a near/far pair: their bounds are the same.
        const bool far = _quality.FarDetailDistance > 0.0f && distance > _quality.FarDetailDistance;
        if ((batch.Views == StaticBatcher::Detail::Near && far) || (batch.Views == StaticBatcher::Detail::Far && !far))
            continue;
        // Batches wholly off the shadow map draw with the unshadowed variant:
        // the same picture, less work per pixel.
        const bool shadowed =
            batch.ReceiveShadows && !batch.Unlit && _litFrame.Shadows && !OutsideShadowMap(batch.WorldBounds);
        _visibleBatches.push_back({distance, shadowed, &batch});
    }
    // Near to far, so the depth test rejects hidden pixels before shading
    // them. (Not unshadowed first: Mesa's software rasteriser finishes all
    // queued work, this view's draws so far included, at the first draw that
    // samples a freshly drawn shadow map, so that draw is best the first.)
    std::sort(_visibleBatches.begin(), _visibleBatches.end(),
              [](const VisibleBatch& a, const VisibleBatch& b) { return a.Distance < b.Distance; });
    const Math::Mat4 identity(1.0f);
    const Math::Mat3 identity3(1.0f);
    for (const VisibleBatch& visible : _visibleBatches) {
        const StaticBatcher::Batch& batch = *visible.Batch;
        const Gl::Texture* texture = batch.Texture ? batch.Texture->GlTexture() : nullptr;
        // Colours and tiling are baked in; flat batches carry their face normals.
        unsigned features = LitFeatures(texture != nullptr, false, batch.Unlit, visible.Shadowed,
                                        texture != nullptr && batch.Texture->Sparkles());
        // Faceted batches carry one normal per face, so sunlight worked out
        // per vertex is the per-pixel result; only the shadow stays per pixel.
        if (batch.Flat)
            features &= ~LitFeature::PerPixel;
        const LitProgram& lit = UseLit(features);
        glUniformMatrix4fv(lit.Model, 1, GL_FALSE, glm::value_ptr(identity));
        glUniformMatrix3fv(lit.NormalMatrix, 1, GL_FALSE, glm::value_ptr(identity3));
        glUniform4f(lit.Colour, 1.0f, 1.0f, 1.0f, 1.0f);
        glUniform4f(lit.UvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
        if (texture != nullptr)
            BindSurfaceTexture(*texture);
        batch.Mesh->Bind();
        glDrawElements(GL_TRIANGLES, batch.Mesh->IndexCount(), GL_UNSIGNED_INT, nullptr);
        CountDraw(static_cast<std::size_t>(batch.Mesh->IndexCount()));
    }
}

void Renderer::BindSurfaceTexture(const Gl::Texture& texture) const
{
    texture.SetTrilinear(_quality.Trilinear);
    texture.Bind(0);
}

void Renderer::DrawMesh(const MeshRenderer& r, const Material* material)
{
    const Gl::Texture* texture =
        material != nullptr && material->MainTexture() ? material->MainTexture()->GlTexture() : nullptr;
    const bool flat = material != nullptr && material->GetShading() == Shading::Flat;
    const bool unlit = material != nullptr && material->Unlit();
    const LitProgram& lit = UseLit(LitFeatures(texture != nullptr, flat, unlit, r.ReceiveShadows,
                                               texture != nullptr && material->MainTexture()->Sparkles()));
    const Math::Mat4& model = r.GetTransform().LocalToWorld();
    const Math::Mat3 normalMatrix = glm::transpose(glm::inverse(Math::Mat3(model)));
    glUniformMatrix4fv(lit.Model, 1, GL_FALSE, glm::value_ptr(model));
    glUniformMatrix3fv(lit.NormalMatrix, 1, GL_FALSE, glm::value_ptr(normalMatrix));
    const Math::Vec4 colour = material ? material->Colour() : Math::Vec4(1.0f);
    glUniform4fv(lit.Colour, 1, glm::value_ptr(colour));
    if (material != nullptr)
        glUniform4f(lit.UvTransform, material->TextureScale().x, material->TextureScale().y,
                    material->TextureOffset().x, material->TextureOffset().y);
    else
        glUniform4f(lit.UvTransform, 1.0f, 1.0f, 0.0f, 0.0f);
    if (texture != nullptr)
        BindSurfaceTexture(*texture);
    // A mirroring scale turns the winding around.
    const bool mirrored = glm::determinant(Math::Mat3(model)) < 0.0f;
    if (mirrored)
        glFrontFace(GL_CCW);
    const Gl::GpuMesh& gpu = GpuFor(r.GetMesh());
    gpu.Bind();
    glDrawElements(GL_TRIANGLES, gpu.IndexCount(), GL_UNSIGNED_INT, nullptr);
    CountDraw(static_cast<std::size_t>(gpu.IndexCount()));
    if (mirrored)
        glFrontFace(GL_CW);
}

void Renderer::DrawSky(const Camera& camera, const AtmosphereSettings& air)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL); // the triangle lies on the far plane, where the clear left 1.0
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _litInUse = nullptr;
    _emptyVao.Bind();
    _skyLayers.Paint(air, _litFrame.ToSun, _litFrame.SunColour, _quality.CurvedSky ? _curvedSky : _straightSky,
                     _quality.CurvedSky);
    glEnable(GL_DEPTH_TEST);
    _skyCube.Program.Use();
    const Math::Mat4 inverse = glm::inverse(camera.ViewProjectionMatrix());
    glUniformMatrix4fv(_skyCube.InverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, _skyLayers.Cube());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    CountDraw(3);
    glBindTexture(GL_TEXTURE_CUBE_MAP, 0);
    // The lit passes expect the shadow map on unit 1.
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, _shadowTexture);
    glActiveTexture(GL_TEXTURE0);
    glDepthMask(GL_TRUE);
}

Image Renderer::ReadWindow(int width, int height)
{
    Image image;
    image.Width = width;
    image.Height = height;
    image.Pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // GL reads bottom row first; images are top row first.
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<std::uint8_t> swap(row);
    for (int y = 0; y < height / 2; ++y) {
        std::uint8_t* a = image.Pixels.data() + static_cast<std::size_t>(y) * row;
        std::uint8_t* b = image.Pixels.data() + static_cast<std::size_t>(height - 1 - y) * row;
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    // The window may have no alpha channel worth keeping.
    for (std::size_t i = 3; i < image.Pixels.size(); i += 4)
        image.Pixels[i] = 255;
    return image;
}

} // namespace Engine::Render
