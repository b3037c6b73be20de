/*
 * Turns a level's JSON task file into a list of tasks and checks it. A scene name becomes a path,
 * the file is parsed, and FromJson reads the members through ReadUnchecked, then throws for the
 * first entry FindProblems returns. ReadUnchecked can be used alone to obtain a set that still has
 * such problems.
 */
#include "game/level/Tasks.h"

#include "game/level/ConditionError.h"
#include "game/model/JsonRead.h"

#include <set>

namespace Game::Level {

std::string Tasks::GetTasksAssetPath(std::string_view sceneName)
{
    if (sceneName.empty())
        throw ConditionError("Not defined sceneName");
    // A scene name is a plain name; anything that could walk out of the
    // task folder is refused rather than opened.
    if (sceneName.find_first_of("/\\") != std::string_view::npos || sceneName.find("..") != std::string_view::npos)
        throw ConditionError("Not supported sceneName '" + std::string(sceneName) + "'");
    return "Tasks/" + std::string(sceneName) + "_Tasks";
}

Tasks Tasks::LoadForScene(const std::filesystem::path& dataDir, std::string_view sceneName)
{
    // The scene name is checked while the path is built, before the disk is touched. Scene "Ice"
    // gives dataDir/Tasks/Ice_Tasks.json.
    const std::filesystem::path file = dataDir / (GetTasksAssetPath(sceneName) + ".json");
    std::error_code ec;
    // With an error code, exists returns false instead of throwing, so a failed lookup also ends
    // in an empty set.
    if (!std::filesystem::exists(file, ec))
        return {};
    return Load(file);
}

Tasks Tasks::Load(const std::filesystem::path& file) { return Engine::Data::ReadAs<Tasks>(Model::ReadJsonFile(file)); }

Tasks Tasks::Parse(std::string_view text, std::string fileName)
{
    return Engine::Data::ReadAs<Tasks>(Model::ParseJsonText(text, std::move(fileName)));
}

std::vector<TaskProblem> Tasks::FindProblems() const
{
    std::vector<TaskProblem> problems;
    // The views point into the ID strings of List, which stays unchanged while the set is alive.
    std::set<std::string_view> ids;
    for (std::size_t i = 0; i < List.size(); ++i) {
        const Task& task = List[i];
        const std::string at = "List[" + std::to_string(i) + "]";
        // An empty ID is never inserted, so two tasks without one are both reported as empty and
        // not as duplicates.
        if (task.ID.empty())
            problems.push_back({at + ".ID", "expected a non-empty identifier"});
        // The task list records done tasks by ID, so a duplicate would be
        // marked done together with its twin.
        else if (!ids.insert(task.ID).second)
            problems.push_back({at + ".ID", "duplicate task ID '" + task.ID + "'"});
        // Tested apart from the ID, so one task can yield two problems, the ID first.
        if (task.Xp < 0)
            problems.push_back({at + ".Xp", "expected XP of 0 or more"});
    }
    return problems;
}

Tasks Tasks::FromJson(const Model::JsonNode& root)
{
    Tasks tasks = ReadUnchecked(root);
    const std::vector<TaskProblem> problems = tasks.FindProblems();
    if (!problems.empty())
        throw Model::JsonFileError(root.File(), problems.front().Path, problems.front().Reason);
    return tasks;
}

Tasks Tasks::ReadUnchecked(const Model::JsonNode& root)
{
    Tasks tasks;
    for (const Model::JsonNode& item : root.Require("List").AsArray()) {
        Task task;
        task.ID = item.Require("ID").AsString();
        task.NameWhat = item.Require("NameWhat").AsString();
        task.NameHow = item.Require("NameHow").AsString();
        task.Xp = item.Require("Xp").AsInt();
        task.Condition = item.Require("Condition").AsString();
        tasks.List.push_back(std::move(task));
    }
    return tasks;
}

} // namespace Game::Level
