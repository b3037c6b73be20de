/*
 * Turns the board's settings JSON into a SnowboardSettings value. Load and Parse differ only in
 * whether the JSON comes from a file or from text in memory; the fields themselves are read in
 * FromJson.
 */
#include "game/player/SnowboardSettings.h"

#include "game/model/JsonRead.h"
#include "game/player/SettingsJson.h"

namespace Game::Player {

SnowboardSettings SnowboardSettings::Load(const std::filesystem::path& file)
{
    return Engine::Data::ReadAs<SnowboardSettings>(Model::ReadJsonFile(file));
}

SnowboardSettings SnowboardSettings::Parse(std::string_view text, std::string fileName)
{
    return Engine::Data::ReadAs<SnowboardSettings>(Model::ParseJsonText(text, std::move(fileName)));
}

SnowboardSettings SnowboardSettings::FromJson(const Model::JsonNode& root)
{
    // Every field is required, so the defaults in the struct never stand in for a missing entry.
    SnowboardSettings s;
    s.GroundTrailPrefab = root.Require("GroundTrailPrefab").AsString();
    s.GroundTrailWidth = NonNegative(root, "GroundTrailWidth");
    s.StartGroundTrailOffset = NonNegative(root, "StartGroundTrailOffset");
    s.LogGroundStates = root.Require("LogGroundStates").AsBool();
    // Zero is accepted: the marker then ends at the first Update later than the change.
    s.GroundStateResetDelay = NonNegative(root, "GroundStateResetDelay");
    s.RailsCheckRaycastLen = NonNegative(root, "RailsCheckRaycastLen");
    s.RailsCheckRadius = NonNegative(root, "RailsCheckRadius");
    s.ObstaclesCheckLen = NonNegative(root, "ObstaclesCheckLen");
    s.ObstacleDetectRadius = NonNegative(root, "ObstacleDetectRadius");
    return s;
}

} // namespace Game::Player
