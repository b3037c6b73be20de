#pragma once
// Game::Career::TaskList — where a level's tasks are decided and recorded:
// the task set of the level plus the letters task ("#glacemut", not on the
// career's first level), each with whether it is done.
//
// Build(..., evaluate = true) is the level result's call: it first drops the
// level's rides that were never finished (TimeSec 0), then evaluates every
// open task's condition over the level's finished rides with the task
// language's Processor, records the newly done ones in the level's TasksDone
// (each once: a task in TasksDone is never evaluated or paid again), adds up
// their XP and recomputes the level's Progress (done entries over the task
// set's size, rounded half to even). evaluate = false (the career's level
// view) only shows what is recorded. The letters task is recorded (and paid)
// by the first evaluating call that sees all eight letters; a showing call
// ticks it without recording it, so its XP is never recorded unpaid. Tutorial steps ("#..." other
// than the letters) are completed by the tutorial itself and counted in the
// XP of every call, as the tutorial replays them.
//
// A bad condition keeps only its own task open; the error is logged as
// "(<task>) Error: <message>". Pure over the profile it is given (the caller
// saves); main thread.
#include "game/level/Tasks.h"
#include "game/model/LevelStat.h"

#include <string>
#include <vector>

namespace Game::Career {

struct TaskRow {
    Level::Task Task;
    bool Done = false;
    /// Done in this call (the result pays these).
    bool NewlyDone = false;
};

struct TaskListResult {
    std::vector<TaskRow> Rows;
    /// XP of the tasks counted in this call (0 with isNoXp).
    int Xp = 0;
    /// The tasks counted in this call.
    std::vector<Level::Task> Completed;
};

class TaskList {
public:
    /// The identifier of the letters task.
    static constexpr const char* c_lettersTaskId = "#glacemut";

    /// Builds the list of `level` from its task set; see above. `firstLevel`
    /// hides the letters task; `isNoXp` counts no XP.
    static TaskListResult Build(Model::LevelStat& level, const Level::Tasks& tasks, bool firstLevel, bool isNoXp,
                                bool evaluate);

    /// The letters task as a row (its XP is fixed).
    static Level::Task LettersTask();

    /// Progress in percent of `done` entries over `total` tasks, rounded half to even; 0 for no tasks.
    static int ProgressOf(std::size_t done, std::size_t total);

    /// The task set of a scene from the assets (data/Tasks/<scene>_Tasks.json); empty when there is none.
    static Level::Tasks LoadTasks(const std::string& sceneName);
};

} // namespace Game::Career
