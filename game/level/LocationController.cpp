/*
 * Indexes the rails and spawners below this object and answers lookups from that index. Awake
 * fills both lists, and the lookups scan them in the order found, skip handles that no longer
 * resolve and return null when nothing matches.
 */
#include "game/level/LocationController.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector.h"
#include "game/player/PlayerSpawner.h"
#include "game/player/Rails.h"

#include <limits>

namespace Game::Level {

using Player::PlayerSpawner;
using Player::Rails;

void LocationController::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<LocationController>("LocationController");
}

void LocationController::Awake()
{
    // Clearing first makes a repeated Awake replace the lists instead of doubling them.
    _rails.clear();
    _spawners.clear();
    for (Rails* rail : GetComponentsInChildren<Rails>(true)) {
        _rails.emplace_back(*rail);
    }
    for (PlayerSpawner* spawner : GetComponentsInChildren<PlayerSpawner>(true)) {
        _spawners.emplace_back(*spawner);
    }
}

PlayerSpawner* LocationController::GetStartingSpawner()
{
    // If several spawners are marked as starting points, the first in the list wins.
    for (const auto& spawner : _spawners) {
        if (spawner && spawner->StartingPoint()) {
            return spawner.Get();
        }
    }
    return nullptr;
}

PlayerSpawner* LocationController::GetClosedSpawner(const Engine::Math::Vec3& position)
{
    PlayerSpawner* best = nullptr;
    // Starts at the largest float so that the first live spawner at an ordinary distance is taken.
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& spawner : _spawners) {
        if (!spawner) {
            continue;
        }
        // Strictly nearer only: among equally near spawners the earliest wins.
        const float distance = Engine::Math::Distance(spawner->GetTransform().Position(), position);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = spawner.Get();
        }
    }
    return best;
}

Rails* LocationController::GetRailByName(const std::string& railName)
{
    // The name must match exactly, letter case included; of several equal names the first is
    // returned.
    for (const auto& rail : _rails) {
        if (rail && rail->GetGameObject().Name() == railName) {
            return rail.Get();
        }
    }
    return nullptr;
}

} // namespace Game::Level
