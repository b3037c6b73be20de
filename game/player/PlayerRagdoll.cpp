#include "game/player/PlayerRagdoll.h"

#include "engine/core/TypeRegistry.h"

namespace Game::Player {

void PlayerRagdoll::Register(Engine::Core::TypeRegistry& types) { types.Component<PlayerRagdoll>("PlayerRagdoll"); }

} // namespace Game::Player
