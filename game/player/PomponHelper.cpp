#include "game/player/PomponHelper.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/render/Camera.h"

#include <glm/glm.hpp>

namespace Game::Player {

void PomponHelper::Register(Engine::Core::TypeRegistry& types) { types.Component<PomponHelper>("PomponHelper"); }

void PomponHelper::LateUpdate()
{
    // The camera is looked up each frame: cameras come and go with screens,
    // and Main() is a cheap lookup.
    const Engine::Render::Camera* camera = Engine::Render::Camera::Main();
    if (camera == nullptr)
        return;
    Engine::Core::Transform& t = GetTransform();
    const Engine::Math::Vec3 toCamera = camera->GetTransform().Position() - t.Position();
    if (glm::length(toCamera) < 1e-4f)
        return;
    t.SetRotation(Engine::Math::LookRotation(glm::normalize(toCamera), camera->GetTransform().Up()));
}

} // namespace Game::Player
