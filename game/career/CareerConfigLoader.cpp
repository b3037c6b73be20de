// Reading the career configuration. Every member is required, so a misspelt
// name shows up as a missing member. Enumerations are written by member name
// (readable for designers) or by number (the stored form elsewhere).
#include "game/career/CareerConfig.h"
#include "game/model/JsonEnum.h"
#include "game/model/JsonRead.h"

#include <set>

namespace Game::Career {

using Model::JsonNode;

namespace {

std::string RequireText(const JsonNode& object, std::string_view name)
{
    const JsonNode node = object.Require(name);
    std::string text = node.AsString();
    if (text.empty())
        node.Fail("expected a non-empty string");
    return text;
}

int RequireReward(const JsonNode& object, std::string_view name)
{
    return object.Require(name).AsIntIn(0, 1'000'000'000);
}

Model::AssetSubTypes RequireAsset(const JsonNode& object, std::string_view name)
{
    return Model::ReadEnumMember<Model::AssetSubTypes>(object.Require(name), "an AssetSubTypes member");
}

StorySlide ReadSlide(const JsonNode& node)
{
    StorySlide slide;
    slide.Background = RequireText(node, "Background");
    const JsonNode replicas = node.Require("Replicas");
    for (const JsonNode& item : replicas.AsArray())
        slide.Replicas.push_back({RequireText(item, "Replica"), RequireText(item, "Animation")});
    // The story view shows the current line of the current slide; a slide
    // without one would have nothing to show.
    if (slide.Replicas.empty())
        replicas.Fail("expected at least one replica");
    return slide;
}

CareerLevel ReadLevel(const JsonNode& node)
{
    CareerLevel level;
    level.Title = RequireText(node, "Title");
    level.Type = Model::ReadEnumMember<LevelTypes>(node.Require("Type"), "a LevelTypes member");
    level.SceneName = RequireText(node, "SceneName");
    // The scene name becomes part of the task-set path, so it must stay a plain name.
    if (level.SceneName.find_first_of("/\\") != std::string::npos || level.SceneName.find("..") != std::string::npos)
        node.Require("SceneName").Fail("expected a plain scene name without path separators or \"..\"");
    level.Description = node.Require("Description").AsString();
    level.Cover = RequireText(node, "Cover");
    for (const JsonNode& item : node.Require("StorySlides").AsArray())
        level.StorySlides.push_back(ReadSlide(item));
    level.Reward50_Xp = RequireReward(node, "Reward50_Xp");
    level.Reward50_Asset = RequireAsset(node, "Reward50_Asset");
    level.Reward75_Xp = RequireReward(node, "Reward75_Xp");
    level.Reward75_Asset = RequireAsset(node, "Reward75_Asset");
    level.Reward100_Xp = RequireReward(node, "Reward100_Xp");
    level.Reward100_Asset = RequireAsset(node, "Reward100_Asset");
    return level;
}

} // namespace

CareerConfig CareerConfig::Load(const std::filesystem::path& file)
{
    return Engine::Data::ReadAs<CareerConfig>(Model::ReadJsonFile(file));
}

CareerConfig CareerConfig::Parse(std::string_view text, std::string fileName)
{
    return Engine::Data::ReadAs<CareerConfig>(Model::ParseJsonText(text, std::move(fileName)));
}

CareerConfig CareerConfig::FromJson(const JsonNode& root)
{
    CareerConfig config;
    const JsonNode levels = root.Require("Levels");
    std::set<std::string> scenes;
    for (const JsonNode& item : levels.AsArray()) {
        config.Levels.push_back(ReadLevel(item));
        // The scene name keys the level's statistics and task set, so two
        // levels with one name would share progress.
        if (!scenes.insert(config.Levels.back().SceneName).second)
            item.Require("SceneName").Fail("duplicate scene name '" + config.Levels.back().SceneName + "'");
    }
    if (config.Levels.empty())
        levels.Fail("expected at least the tutorial level");
    if (config.Levels.front().SceneName != c_tutorialScene)
        levels.AsArray().front().Require("SceneName").Fail("expected the tutorial scene \"Education\" first");
    return config;
}

} // namespace Game::Career
