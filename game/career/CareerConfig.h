#pragma once
// CareerConfig — the ordered list of career levels with their rewards.
//
// Loaded once from assets/data/CareerConfig.json; every career screen, the
// level result, the level scene and the upgrade shop read it, nothing writes
// it. The first level is the tutorial, whose scene must be "Education" (the
// level state picks the tutorial's finish by that name). The loader rejects a
// file that breaks what the career relies on: an empty list, a first level
// that is not the tutorial, empty or repeated scene names, negative rewards,
// a story slide without lines. Main thread.
#include "game/career/CareerLevel.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Data {
class JsonNode;
}
namespace Game::Model {
using JsonNode = Engine::Data::JsonNode;
}

namespace Game::Career {

struct CareerConfig {
    /// Scene name of the tutorial, the first level.
    static constexpr std::string_view c_tutorialScene = "Education";

    /// The levels in career order.
    std::vector<CareerLevel> Levels;

    /// The first level whose scene is exactly this name, or null.
    const CareerLevel* GetBySceneName(std::string_view sceneName) const;
    /// Whether any level gives this item as a reward (the shop then does not sell it); false for _Unknown.
    bool IsAssetReward(Model::AssetSubTypes asset) const;

    /// Reads a configuration file; throws Model::JsonFileError naming the file and field.
    static CareerConfig Load(const std::filesystem::path& file);
    /// Reads a configuration from JSON text that came from `fileName`.
    static CareerConfig Parse(std::string_view text, std::string fileName);
    /// Reads a configuration from a document's root object.
    static CareerConfig FromJson(const Model::JsonNode& root);
};

} // namespace Game::Career
