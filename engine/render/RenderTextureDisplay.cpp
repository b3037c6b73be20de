/*
 * Puts a camera's target texture on the object's own material once, at Start, or logs a warning
 * and leaves the material alone.
 */
#include "engine/render/RenderTextureDisplay.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace Engine::Render {

void RenderTextureDisplay::Register(Core::TypeRegistry& types)
{
    types.Component<RenderTextureDisplay>("RenderTextureDisplay").Field("source", &RenderTextureDisplay::Source);
}

void RenderTextureDisplay::Start()
{
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    Camera* camera = Source.Get();
    if (renderer == nullptr || camera == nullptr || !camera->TargetTexture) {
        Core::Log::Warning("(RenderTextureDisplay) " + GetGameObject().Name() +
                           ": needs a MeshRenderer and a source camera with a target texture");
        return;
    }
    Material& material = renderer->GetMaterial();
    material.SetMainTexture(camera->TargetTexture);
    // Scale and offset together turn v into 1 - v: 0 reads row 1, 0.25 reads 0.75, 1 reads 0. The
    // scale alone would give 0 to -1.
    material.SetTextureScale({1.0f, -1.0f});
    material.SetTextureOffset({0.0f, 1.0f});
}

} // namespace Engine::Render
