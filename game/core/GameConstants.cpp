#include "game/core/GameConstants.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

#include <stdexcept>

namespace Game::Core {

void GameConstants::Register(Engine::Core::TypeRegistry& types)
{
    types.Asset<GameConstants>("GameConstants")
        .Field("IsUseFSM", &GameConstants::IsUseFSM)
        .Field("FrameRate", &GameConstants::FrameRate)
        .Field("Gravity", &GameConstants::Gravity)
        .Field("GroundLayer", &GameConstants::_groundLayers)
        .Field("ObstaclesLayer", &GameConstants::_obstaclesLayers)
        .Field("RailsLayer", &GameConstants::_railsLayers);
}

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
    GameConstants* first = Engine::Core::Resources::FindFirstLoaded<GameConstants>();
    if (first != nullptr && first != this) {
        Engine::Core::Asset::Destroy(*this);
    }
}

std::uint32_t GameConstants::Mask(const std::vector<int>& layers)
{
    std::uint32_t mask = 0;
    for (int layer : layers) {
        if (layer >= 0 && layer < 32) {
            mask |= 1u << static_cast<unsigned>(layer);
        }
    }
    return mask;
}

} // namespace Game::Core
