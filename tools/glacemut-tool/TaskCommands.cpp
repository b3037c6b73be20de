// task eval, tasks check.
#include "Commands.h"
#include "Options.h"
#include "ProfileFile.h"
#include "SampleRide.h"
#include "ToolError.h"

#include "game/level/ConditionError.h"
#include "game/level/Parser.h"
#include "game/level/Processor.h"
#include "game/level/Tasks.h"
#include "game/model/JsonRead.h"

#include <ostream>

namespace GlacemutTool {

using Game::Level::ConditionError;
using Game::Level::Processor;

int TaskEval(Args args, std::ostream& out, std::ostream& err)
{
    const Options options(args, {"--profile", "--level", "--condition"});
    if (!options.Positional().empty())
        throw UsageError("unexpected argument '" + options.Positional().front() + "'");
    const std::string& condition = options.Require("--condition");
    const std::string& scene = options.Require("--level");
    const Game::Model::PlayerModel profile = ReadProfileFile(options.Require("--profile"), err);

    const Game::Model::LevelStat* level = profile.Stats.FindLevel(scene);
    if (level == nullptr) {
        // Same as the game: a level never played has no rides.
        err << "note: the profile has no level '" << scene << "'\n";
        out << "false\n";
        return c_exitOk;
    }
    try {
        out << (Processor::Process(condition, level->Rides) ? "true" : "false") << '\n';
    } catch (const ConditionError& e) {
        throw ToolError(c_exitConditionError, e.what());
    }
    return c_exitOk;
}

namespace {

// A condition is checked whole and then clause by clause: a clause that is
// false on the sample ride stops the whole, and so does the first clause that
// raises, so a fault in a later clause only shows when that clause is
// evaluated on its own. The whole's fault is the first clause that raises on
// its own; that one is not reported twice.
// Longer conditions are reported by their clauses' own messages.
constexpr std::size_t c_longCondition = 500;

std::vector<std::string> ConditionProblems(const std::string& condition, const Game::Model::RideStat& sample)
{
    std::vector<std::string> problems;
    try {
        Processor::ProcessRide(condition, sample);
    } catch (const std::exception& e) {
        problems.emplace_back(e.what());
    }
    const auto clauses = Game::Level::Parser::SplitBy(condition, "AND");
    if (clauses.size() < 2)
        return problems;
    // The whole's message quotes the whole condition; past a few lines of
    // text the first clause's own message says the same more readably.
    bool wholeFaultPending = !problems.empty();
    if (wholeFaultPending && condition.size() > c_longCondition) {
        problems.clear();
        wholeFaultPending = false;
    }
    for (std::string_view clause : clauses) {
        try {
            Processor::ProcessRide(clause, sample);
        } catch (const std::exception& e) {
            if (wholeFaultPending)
                wholeFaultPending = false;
            else
                problems.emplace_back(e.what());
        }
    }
    return problems;
}

// Problems of one file, each a line "FILE: path: reason".
std::vector<std::string> FileProblems(const std::string& file, const Game::Model::RideStat& sample, int& taskCount)
{
    std::vector<std::string> problems;
    Game::Level::Tasks tasks;
    try {
        const Game::Model::JsonDocument document = Game::Model::ReadJsonFile(file);
        tasks = Game::Level::Tasks::ReadUnchecked(Game::Model::JsonNode::Root(document));
    } catch (const Game::Model::JsonFileError& e) {
        return {e.what()};
    }
    taskCount = static_cast<int>(tasks.List.size());
    for (const Game::Level::TaskProblem& p : tasks.FindProblems())
        problems.push_back(file + ": " + p.Path + ": " + p.Reason);
    for (std::size_t i = 0; i < tasks.List.size(); ++i) {
        const Game::Level::Task& task = tasks.List[i];
        // Tasks that game code completes are never evaluated.
        if (task.IsCodeTask() || task.Condition.starts_with("#"))
            continue;
        // The first problem in full and a count of the rest: a condition of a
        // million faulty clauses would otherwise print a million lines.
        const std::vector<std::string> found = ConditionProblems(task.Condition, sample);
        const std::string where = file + ": List[" + std::to_string(i) + "].Condition: task '" + task.ID + "': ";
        if (!found.empty())
            problems.push_back(where + found.front());
        if (found.size() > 1)
            problems.push_back(where + std::to_string(found.size() - 1) + " more " +
                               (found.size() == 2 ? "clause fails" : "clauses fail") +
                               " (check each clause on its own)");
    }
    return problems;
}

} // namespace

int TasksCheck(Args args, std::ostream& out, std::ostream& err)
{
    const Options options(args, {});
    if (options.Positional().empty())
        throw UsageError("tasks check needs at least one FILE");
    const Game::Model::RideStat sample = MakeSampleRide();
    bool anyProblem = false;
    for (const std::string& file : options.Positional()) {
        int taskCount = 0;
        const std::vector<std::string> problems = FileProblems(file, sample, taskCount);
        for (const std::string& problem : problems)
            err << "error: " << problem << '\n';
        if (problems.empty())
            out << file << ": " << taskCount << " tasks OK\n";
        anyProblem = anyProblem || !problems.empty();
    }
    return anyProblem ? c_exitBadInput : c_exitOk;
}

} // namespace GlacemutTool
