/*
 * Keeps one set of constants in use by asking Resources for a loaded one first, both on access and
 * when an instance wakes.
 */
#include "game/core/GameConstants.h"

#include "engine/core/Resources.h"

#include <stdexcept>

namespace Game::Core {

GameConstants& GameConstants::Instance()
{
    if (GameConstants* loaded = Engine::Core::Resources::FindFirstLoaded<GameConstants>()) {
        return *loaded;
    }
    GameConstants* constants = Engine::Core::Resources::Load<GameConstants>(Path);
    if (constants == nullptr) {
        throw std::runtime_error("(GameConstants) no asset at \"" + std::string(Path) + "\"");
    }
    return *constants;
}

void GameConstants::Awake()
{
    // The lookup may find this very object, which must then stay; only a different one makes it
    // redundant.
    GameConstants* first = Engine::Core::Resources::FindFirstLoaded<GameConstants>();
    if (first != nullptr && first != this) {
        Destroy(*this);
    }
}

} // namespace Game::Core
