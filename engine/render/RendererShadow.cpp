#include "engine/render/Renderer.h"

#include "engine/core/Transform.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RendererDetail.h"
#include "engine/render/SkinnedPass.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

// The sun's shadow map: an orthographic depth view around the main camera.
namespace Engine::Render {

bool Renderer::RenderShadowMap(const SceneLists& scene, const Camera& main, Math::Mat4& shadowMatrix)
{
    const DirectionalLight& sun = *scene.Sun;
    const Core::Transform& eye = main.GetTransform();
    const Math::Vec3 toward = glm::normalize(sun.GetTransform().Forward());
    const float radius = std::max(sun.ShadowDistance * _quality.ShadowDistanceScale, 1.0f) * 0.5f;
    const Math::Vec3 centre = eye.Position() + eye.Forward() * radius;
    const float depth = radius + 200.0f; // casters well above the view still cast
    const Math::Vec3 up = std::abs(toward.y) > 0.99f ? Math::Vec3(0.0f, 0.0f, 1.0f) : Math::Vec3(0.0f, 1.0f, 0.0f);
    Math::Mat4 view = glm::lookAtLH(centre - toward * depth, centre, up);
    // Move the map in whole texels so shadow edges do not crawl as the camera moves.
    const float texel = 2.0f * radius / static_cast<float>(_shadowMapSize);
    const Math::Vec4 origin = view * Math::Vec4(centre, 1.0f);
    const Math::Vec2 snapped = glm::floor(Math::Vec2(origin) / texel) * texel;
    view = glm::translate(Math::Mat4(1.0f), Math::Vec3(snapped - Math::Vec2(origin), 0.0f)) * view;
    const Math::Mat4 projection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, depth * 2.0f);
    const Math::Mat4 lightViewProjection = projection * view;
    const Frustum frustum(lightViewProjection);

    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glViewport(0, 0, _shadowMapSize, _shadowMapSize);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    // Thin casters (boards, fins) have no back faces to rely on: draw both sides.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(2.0f, 4.0f);
    _depth.Program.Use();
    glUniformMatrix4fv(_depth.LightViewProjection, 1, GL_FALSE, glm::value_ptr(lightViewProjection));
    const Math::Mat4 identity(1.0f);
    if (scene.Static != nullptr) {
        glUniformMatrix4fv(_depth.Model, 1, GL_FALSE, glm::value_ptr(identity));
        for (const auto& [key, batch] : scene.Static->Batches()) {
            // Shadows are cast by the distant shapes: on the snow a five-sided
            // tier's shadow passes for a seven-sided one's, and the shadow
            // pass (every caster's vertices again) was a third of the main
            // thread's draw work.
            if (!batch.CastShadows || batch.Views == StaticBatcher::Detail::Near ||
                !frustum.Intersects(batch.WorldBounds))
                continue;
            batch.Mesh->Bind();
            glDrawElements(GL_TRIANGLES, batch.Mesh->IndexCount(), GL_UNSIGNED_INT, nullptr);
            CountDraw(static_cast<std::size_t>(batch.Mesh->IndexCount()));
        }
    }
    for (const MeshRenderer* r : scene.Dynamic) {
        if (!r->CastShadows || r->IsSkinned())
            continue;
        const Material* material = r->DrawnMaterial();
        if (material != nullptr && material->IsBlended())
            continue;
        const Math::Mat4& model = r->GetTransform().LocalToWorld();
        if (!frustum.Intersects(Bounds{r->GetMesh()->BoundsMin(), r->GetMesh()->BoundsMax()}.Transformed(model)))
            continue;
        const Gl::GpuMesh& gpu = GpuFor(r->GetMesh());
        glUniformMatrix4fv(_depth.Model, 1, GL_FALSE, glm::value_ptr(model));
        gpu.Bind();
        glDrawElements(GL_TRIANGLES, gpu.IndexCount(), GL_UNSIGNED_INT, nullptr);
        CountDraw(static_cast<std::size_t>(gpu.IndexCount()));
    }
    _stats.DrawCalls += _skinned->DrawShadows(scene, lightViewProjection, _stats.Triangles);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    // A software rasteriser finishes all its queued work, and waits for it,
    // at the first draw that samples a texture it is still drawing into; that
    // wait, in the middle of the view's draws, cost the main thread more than
    // finishing the small shadow scene here (Mountain on two cores: 4.8
    // against 3.3 ms of main thread a frame). A GPU needs no such help and
    // would only lose its overlap of the two passes.
    if (_finishShadowMap)
        glFinish();
    // Clip space -1..1 to texture space 0..1.
    const Math::Mat4 bias =
        glm::translate(Math::Mat4(1.0f), Math::Vec3(0.5f)) * glm::scale(Math::Mat4(1.0f), Math::Vec3(0.5f));
    shadowMatrix = bias * lightViewProjection;
    return true;
}

} // namespace Engine::Render
