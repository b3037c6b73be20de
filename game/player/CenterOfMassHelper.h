#pragma once
// Game::Player::CenterOfMassHelper — on creation moves its rigid body's
// centre of mass to the local position of its `center` marker object (the
// rider's low centre keeps it upright on landings). Main thread.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class CenterOfMassHelper : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

protected:
    void Awake() override;

private:
    Engine::Core::Handle<Engine::Core::GameObject> _center;
};

} // namespace Game::Player
