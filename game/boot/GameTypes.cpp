#include "game/boot/GameTypes.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/ui/GameUiTypes.h"

namespace Game::Boot {

void RegisterGameTypes(Engine::Core::TypeRegistry& types) {
    // One call per game subsystem with components or data assets that data
    // files name.
    Core::RegisterCoreTypes(types);
    UI::RegisterGameUiTypes(types);
}

} // namespace Game::Boot
