#pragma once
// PlayerSpawner — a place in a level where the rider can appear. The level
// spawns the rider at its starting spawner; after every crash the rider is
// respawned at the spawner nearest to it. The spawner's forward axis is the
// rider's start heading. Main thread only.
#include "engine/core/Component.h"

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Render {
class CameraRig;
}

namespace Game::Player {

class ILocation;
class PlayerController;

class PlayerSpawner final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// True for the spawner where a ride begins.
    bool StartingPoint() const { return _startingPoint; }
    void SetStartingPoint(bool starting) { _startingPoint = starting; }

    /// Creates the rider from the template here, hands it the level and the
    /// camera rig, dresses it and resets it; throws when the template has no
    /// PlayerController.
    PlayerController& SpawnPlayer(const Engine::Core::GameObject& playerPrefab, ILocation* location,
                                  Engine::Render::CameraRig* cam);
    /// Puts the rider back here at its start heading and resets it.
    void RespawnPlayer(PlayerController& player);

private:
    bool _startingPoint = false;
};

} // namespace Game::Player
