/*
 * Maps the asset's field names to GameConstants members for the registry. Scene names and tags are
 * static constants and therefore are not registered; a new tunable setting needs its own Field
 * entry here.
 */
#include "game/core/CoreTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/GameConstants.h"

namespace Game::Core {

void RegisterCoreTypes(Engine::Core::TypeRegistry& types)
{
    types.Asset<GameConstants>("GameConstants")
        .Field("IsUseFSM", &GameConstants::IsUseFSM)
        .Field("GroundLayer", &GameConstants::GroundLayer)
        .Field("ObstaclesLayer", &GameConstants::ObstaclesLayer)
        .Field("RailsLayer", &GameConstants::RailsLayer)
        .Field("FrameRate", &GameConstants::FrameRate)
        .Field("Gravity", &GameConstants::Gravity);
}

} // namespace Game::Core
