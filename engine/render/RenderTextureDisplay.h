#pragma once
// Engine::Render::RenderTextureDisplay — shows a camera's render texture on
// this object's mesh (a screen in the world, or a test quad): on Start the
// renderer's own material gets the camera's target as its main texture, with
// v flipped because render textures are stored bottom row first.
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Render {

class Camera;

class RenderTextureDisplay final : public Core::Component {
public:
    /// The camera whose TargetTexture is shown.
    Core::Handle<Camera> Source;

    static void Register(Core::TypeRegistry& types);

    void Start() override;
};

} // namespace Engine::Render
