#pragma once
// SnowboardSettings — the board's detection tuning: snow trail, ground-state
// marker timing, rail and wall probes. One shared instance loaded from
// assets/data/SnowboardSettings.json and read by the board component. Plain
// data; main thread.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine::Data {
class JsonNode;
}
namespace Game::Model {
using JsonNode = Engine::Data::JsonNode;
}

namespace Game::Player {

struct SnowboardSettings {
    /// Asset path of the snow trail template drawn behind the board on the ground.
    std::string GroundTrailPrefab;
    float GroundTrailWidth = 0.35f;
    /// The trail sits this far below the board.
    float StartGroundTrailOffset = 0.1f;
    /// Log every change of the board's ground state.
    bool LogGroundStates = false;
    /// Seconds before the one-shot ground marker returns to None; 1/60 keeps it one frame.
    float GroundStateResetDelay = 20.0f;
    float RailsCheckRaycastLen = 1.5f;
    float RailsCheckRadius = 0.3f;
    /// Distance at which a wall or rail side counts as hit.
    float ObstaclesCheckLen = 0.6f;
    float ObstacleDetectRadius = 1.0f;

    /// Reads a settings file; throws Model::JsonFileError naming the file and field.
    static SnowboardSettings Load(const std::filesystem::path& file);
    /// Reads settings from JSON text that came from `fileName`.
    static SnowboardSettings Parse(std::string_view text, std::string fileName);
    /// Reads settings from a document's root object.
    static SnowboardSettings FromJson(const Model::JsonNode& root);
};

} // namespace Game::Player
