#include "game/career/Career.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Career {

void Career::Register(Engine::Core::TypeRegistry& types) { types.Component<Career>("Career"); }

} // namespace Game::Career
