/*
 * Draws one camera's trails and particles in three steps. It first lists the effects the camera
 * can see and sorts them by look, then appends their triangles to one shared vertex and index list
 * while joining neighbours of the same look into ranges, and last uploads the lists and issues one
 * draw per range. The geometry is built for this camera's position and axes, so it can't be reused
 * for another camera.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererDetail.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <tuple>

// Trails and particles: rebuilt every frame into one stream, drawn in one
// call per texture and blend mode.
namespace Engine::Render {

void Renderer::DrawStreams(const SceneLists& scene, const Camera& camera, const AtmosphereSettings& air)
{
    _effects.clear();
    for (const TrailRenderer* t : scene.Trails) {
        // A trail needs two points to have a segment.
        if (t->PointCount() < 2 || !OnLayer(camera, t->GetGameObject()))
            continue;
        const Material* m = t->TrailMaterial.get();
        // Without a material the effect is drawn untextured with ordinary alpha blending.
        _effects.push_back(
            {m ? m->MainTexture().get() : nullptr, false, m ? m->Blend() : BlendMode::Transparent, t, nullptr});
    }
    for (const ParticleSystem* p : scene.Particles) {
        if (p->ParticleCount() == 0 || !OnLayer(camera, p->GetGameObject()))
            continue;
        const Material* m = p->ParticleMaterial.get();
        const bool textured = m != nullptr && m->MainTexture() != nullptr;
        // Untextured particles are soft round dots rather than squares.
        _effects.push_back({textured ? m->MainTexture().get() : nullptr, !textured,
                            m ? m->Blend() : BlendMode::Transparent, nullptr, p});
    }
    if (_effects.empty())
        return;
    // Grouping by look turns every trail and particle system into a few draws.
    auto key = [](const Effect& e) { return std::tuple(e.SoftDot, e.Texture, e.Blend); };
    // The merge below compares an effect only with the last range, so equal looks must be
    // neighbours.
    std::sort(_effects.begin(), _effects.end(), [&](const Effect& a, const Effect& b) { return key(a) < key(b); });

    const Core::Transform& eye = camera.GetTransform();
    _streamGeometry.Clear();
    _streamRanges.clear();
    for (const Effect& e : _effects) {
        const std::size_t first = _streamGeometry.Indices.size();
        if (e.Trail != nullptr)
            e.Trail->AppendGeometry(eye.Position(), _streamGeometry);
        else
            e.Particles->AppendGeometry(eye.Right(), eye.Up(), _streamGeometry, _quality.ParticleFraction);
        // An effect may append nothing; skipping it avoids an empty draw and leaves no gap in the
        // indices.
        const std::size_t count = _streamGeometry.Indices.size() - first;
        if (count == 0)
            continue;
        if (!_streamRanges.empty() && _streamRanges.back().Texture == e.Texture &&
            _streamRanges.back().SoftDot == e.SoftDot && _streamRanges.back().Blend == e.Blend) {
            // Ranges grow in place because indices are appended in order: 30 and then 60 indices
            // of one look become a single range of 90.
            _streamRanges.back().IndexCount += count;
        } else {
            _streamRanges.push_back({e.Texture, e.SoftDot, e.Blend, first, count});
        }
    }
    if (_streamRanges.empty())
        return;

    // In OpenGL the index buffer binding belongs to the bound vertex array, so the array is made
    // current before the index buffer is touched.
    _streamVao.Bind();
    _streamVertices.Upload(_streamGeometry.Vertices.data(), _streamGeometry.Vertices.size() * sizeof(StreamVertex));
    _streamIndices.Upload(_streamGeometry.Indices.data(), _streamGeometry.Indices.size() * sizeof(std::uint32_t));
    _stream.Program.Use();
    // The stream program has replaced whichever lit variant was current, so the record of it is
    // cleared.
    _litInUse = nullptr;
    const Math::Mat4 viewProjection = camera.ViewProjectionMatrix();
    glUniformMatrix4fv(_stream.ViewProjection, 1, GL_FALSE, glm::value_ptr(viewProjection));
    const Math::Vec3 eyePosition = eye.Position();
    glUniform3fv(_stream.CameraPosition, 1, glm::value_ptr(eyePosition));
    glUniform3fv(_stream.FogColour, 1, glm::value_ptr(air.SkyHorizon));
    const Math::Vec2 fog = FogRange(air);
    glUniform2f(_stream.FogRange, fog.x, fog.y);
    glEnable(GL_BLEND);
    // Effects must not write depth, or a see-through one would hide what is drawn behind it later.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    for (const StreamRange& range : _streamRanges) {
        glBlendFunc(GL_SRC_ALPHA, range.Blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
        glUniform1f(_stream.Additive, range.Blend == BlendMode::Additive ? 1.0f : 0.0f);
        // A texture source may have no GL texture to give; the draw then falls back to the dot or
        // plain white.
        const Gl::Texture* texture = range.Texture != nullptr ? range.Texture->GlTexture() : nullptr;
        (texture != nullptr ? *texture : range.SoftDot ? *_softDot : *_white).Bind(0);
        // OpenGL takes the offset in bytes: first index 90 becomes 360.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.IndexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.FirstIndex * sizeof(std::uint32_t)));
        CountDraw(range.IndexCount);
    }
    // Depth writes go back on because glClear obeys the depth mask too.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

} // namespace Engine::Render
