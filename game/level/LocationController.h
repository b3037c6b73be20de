#pragma once
// LocationController — on the root of a course: the rails and the spawn
// points of the level, collected among its descendants in hierarchy order on
// creation. The rider asks it for the spawner nearest to a crash and the rail
// component for a rail by name. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/player/RideHooks.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Level {

class LocationController final : public Engine::Core::Component, public Player::ILocation {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    Player::PlayerSpawner* GetStartingSpawner() override;
    Player::PlayerSpawner* GetClosedSpawner(const Engine::Math::Vec3& position) override;
    Player::Rails* GetRailByName(const std::string& railName) override;

    const std::vector<Engine::Core::Handle<Player::Rails>>& RailsList() const { return _rails; }
    const std::vector<Engine::Core::Handle<Player::PlayerSpawner>>& Spawners() const { return _spawners; }

protected:
    void Awake() override;

private:
    std::vector<Engine::Core::Handle<Player::Rails>> _rails;
    std::vector<Engine::Core::Handle<Player::PlayerSpawner>> _spawners;
};

} // namespace Game::Level
