#include "game/boot/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/level/LevelTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/tricks/components/TrickTypes.h"

namespace Game::Boot {

void RegisterGameTypes(Engine::Core::TypeRegistry& types) {
    // One call per game subsystem with components or data assets that data
    // files name.
    Core::RegisterCoreTypes(types);
    Player::RegisterPlayerTypes(types);
    Level::RegisterLevelTypes(types);
    Tricks::Components::RegisterTrickTypes(types);
}

} // namespace Game::Boot
