/*
 * Names a command by its run-time type, so subclasses need no override.
 */
#include "game/core/BaseCommand.h"

#include "game/core/TypeName.h"

#include <typeinfo>

namespace Game::Core {

std::string BaseCommand::ToString() const { return TypeName(typeid(*this)); }

} // namespace Game::Core
