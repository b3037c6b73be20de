#pragma once
// Tasks — a level's task set, in display order.
//
// The set of a level whose scene is S is the data file
// assets/data/Tasks/S_Tasks.json ({"List": [task...]}); a level without one
// has no tasks. The loader checks each member's type and that IDs are unique
// within the set and XP is not negative; it does not evaluate conditions (a
// bad condition only keeps its own task open, and `glacemut-tool tasks check`
// finds it before shipping). Main thread.
#include "game/level/Task.h"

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

namespace Game::Level {

/// A fault of a task set found after its members were read.
struct TaskProblem {
    /// Path of the field at fault, e.g. "List[2].Xp".
    std::string Path;
    std::string Reason;
};

struct Tasks {
    std::vector<Task> List;

    /// Empty or repeated IDs and negative XP, in list order.
    std::vector<TaskProblem> FindProblems() const;

    /// The task set's resource path "Tasks/" + scene + "_Tasks"; throws "Not defined sceneName" for "".
    static std::string GetTasksAssetPath(std::string_view sceneName);
    /// Loads the set of a scene from the data folder; an empty set when the level has no file.
    static Tasks LoadForScene(const std::filesystem::path& dataDir, std::string_view sceneName);
    /// Reads a task-set file; throws Model::JsonFileError naming the file and field.
    static Tasks Load(const std::filesystem::path& file);
    /// Reads a set from JSON text that came from `fileName`.
    static Tasks Parse(std::string_view text, std::string fileName);
    /// Reads a set from a document's root object and rejects its first problem.
    static Tasks FromJson(const Model::JsonNode& root);
    /// Reads the members with their types checked but nothing else, for tools
    /// that report every problem rather than the first.
    static Tasks ReadUnchecked(const Model::JsonNode& root);
};

} // namespace Game::Level
