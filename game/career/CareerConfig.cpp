#include "game/career/CareerConfig.h"

namespace Game::Career {

const CareerLevel* CareerConfig::GetBySceneName(std::string_view sceneName) const
{
    for (const CareerLevel& level : Levels) {
        if (level.SceneName == sceneName)
            return &level;
    }
    return nullptr;
}

bool CareerConfig::IsAssetReward(Model::AssetSubTypes asset) const
{
    // _Unknown is how a level says "no item"; it is never an item itself.
    if (asset == Model::AssetSubTypes::_Unknown)
        return false;
    for (const CareerLevel& level : Levels) {
        if (level.Reward50_Asset == asset || level.Reward75_Asset == asset || level.Reward100_Asset == asset)
            return true;
    }
    return false;
}

} // namespace Game::Career
