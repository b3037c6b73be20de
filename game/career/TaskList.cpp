/*
 * Turns a level's task set and statistics into rows to show, XP to pay and an updated record.
 * LoadTasks supplies the set from a scene's asset; Build walks it once, with TasksDone as the
 * memory of what was already paid. Each Build over a non-empty set rewrites Progress, even one
 * that evaluates nothing.
 */
#include "game/career/TaskList.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/level/Processor.h"

#include <algorithm>
#include <cmath>

namespace Game::Career {

namespace {

bool Contains(const std::vector<std::string>& list, const std::string& id)
{
    return std::find(list.begin(), list.end(), id) != list.end();
}

} // namespace

Level::Task TaskList::LettersTask() { return {c_lettersTaskId, "Collect letters", "G-L-A-C-E-M-U-T", 1000, ""}; }

int TaskList::ProgressOf(std::size_t done, std::size_t total)
{
    // Dividing zero by zero would give NaN, which has no defined conversion to int. One of three
    // gives 33, two of three 67.
    if (total == 0) {
        return 0;
    }
    // nearbyint rounds in the default mode, to nearest with halves to even (12.5 -> 12, 37.5 -> 38).
    return static_cast<int>(std::nearbyint(static_cast<float>(done) / static_cast<float>(total) * 100.0f));
}

TaskListResult TaskList::Build(Model::LevelStat& level, const Level::Tasks& tasks, bool firstLevel, bool isNoXp,
                               bool evaluate)
{
    TaskListResult result;
    // An empty set ends the call before anything changes: no rows, not even the letters task, and
    // Rides and Progress keep their values.
    if (tasks.List.empty()) {
        return result;
    }
    if (evaluate) {
        // Rides that never reached the finish do not count for any task.
        std::erase_if(level.Rides, [](const Model::RideStat& ride) { return ride.TimeSec == 0.0f; });
    }
    // A copy, so that the letters task can join the rows without entering the set whose size
    // Progress divides by.
    std::vector<Level::Task> rows = tasks.List;
    if (!firstLevel) {
        rows.push_back(LettersTask());
    }
    for (const Level::Task& task : rows) {
        TaskRow row{task, false, false};
        const bool recorded = Contains(level.TasksDone, task.ID);
        // Kept apart from the code tasks below, which are paid again once recorded; a recorded
        // letters task is only ticked.
        if (task.ID == c_lettersTaskId) {
            const bool complete = static_cast<int>(level.Letters.size()) >= Model::LevelStat::LettersTotal;
            row.Done = recorded || complete;
            if (!recorded && complete && evaluate) {
                level.TasksDone.push_back(task.ID);
                row.NewlyDone = true;
            }
        } else if (recorded) {
            row.Done = true;
            // Tutorial steps are done by the tutorial and count on every showing.
            row.NewlyDone = task.IsCodeTask();
        } else if (!task.IsCodeTask() && evaluate) {
            try {
                row.Done = Level::Processor::Process(task.Condition, level.Rides);
            } catch (const std::exception& error) {
                Engine::Core::Log::Error("(" + task.ToString() + ") Error: " + error.what());
            }
            if (row.Done) {
                level.TasksDone.push_back(task.ID);
                row.NewlyDone = true;
            }
        }
        if (row.NewlyDone) {
            // With new tasks worth 500 and 1000, Xp ends at 1500, or 0 with isNoXp; Completed
            // holds both either way.
            result.Xp += isNoXp ? 0 : task.Xp;
            result.Completed.push_back(task);
        }
        result.Rows.push_back(std::move(row));
    }
    level.Progress = ProgressOf(level.TasksDone.size(), tasks.List.size());
    return result;
}

Level::Tasks TaskList::LoadTasks(const std::string& sceneName)
{
    const std::string file =
        Engine::Core::Resources::FileOf("data/" + Level::Tasks::GetTasksAssetPath(sceneName), ".json");
    // A missing file is a normal case and stays silent, while a failed read is logged.
    if (!Engine::Core::Resources::FileExists(file)) {
        return {};
    }
    std::string error;
    const std::optional<std::string> text = Engine::Core::Resources::ReadFile(file, &error);
    if (!text) {
        Engine::Core::Log::Error("(taskList) " + error);
        return {};
    }
    return Level::Tasks::Parse(*text, Engine::Core::Resources::DisplayName(file));
}

} // namespace Game::Career
