#include "game/career/LevelResult.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Career {

void LevelResult::Register(Engine::Core::TypeRegistry& types) { types.Component<LevelResult>("LevelResult"); }

} // namespace Game::Career
