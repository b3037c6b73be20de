#pragma once
// Game::Player::PomponHelper — keeps the hat's pom-pom (a flat fluffy disc)
// turned to the main camera every frame after the updates, so it reads as a
// round ball from any side for the cost of a few triangles.
// Main thread.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class PomponHelper : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

protected:
    void LateUpdate() override;
};

} // namespace Game::Player
