/*
 * Passes one registry to the three level components in turn, so that each adds its own type name.
 */
#include "game/level/LevelTypes.h"

#include "game/level/Level.h"
#include "game/level/LetterObject.h"
#include "game/level/LocationController.h"

namespace Game::Level {

void RegisterLevelTypes(Engine::Core::TypeRegistry& types)
{
    LocationController::Register(types);
    Level::Register(types);
    LetterObject::Register(types);
}

} // namespace Game::Level
