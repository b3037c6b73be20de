#pragma once
// Level — the level component of a course scene: finds the camera rig and the
// location and, once the scene runs, spawns the rider at the starting spawner.
//
// This is the ride's part of the level component; the letters and the wait
// for the game core's start-up join it with the level and flow work. Main
// thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Render {
class CameraRig;
}
namespace Game::Player {
class PlayerController;
}

namespace Game::Level {

class LocationController;

class Level final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// The spawned rider, or null before spawning.
    Player::PlayerController* GetPlayer() const;
    LocationController* Location() const;

protected:
    void Awake() override;
    void Start() override;

private:
    Engine::Core::Routine SpawnRoutine();

    Engine::Core::Handle<Engine::Core::GameObject> _playerPrefab;
    Engine::Core::Handle<Engine::Render::CameraRig> _cameraRig;
    Engine::Core::Handle<LocationController> _location;
    Engine::Core::Handle<Player::PlayerController> _player;
};

} // namespace Game::Level
