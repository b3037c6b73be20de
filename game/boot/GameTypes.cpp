#include "game/boot/GameTypes.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Boot {

void RegisterGameTypes(Engine::Core::TypeRegistry& types) {
    // The game's subsystems add their registrations here as they gain
    // components and data assets that scene files name.
    (void)types;
}

} // namespace Game::Boot
