// level check FILE...: a course's problems, one line each, with the task set's
// place= names checked against the course's rails and areas.
#include "Commands.h"
#include "Options.h"
#include "ToolError.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/data/DataError.h"
#include "game/level/Course.h"
#include "game/level/CourseCheck.h"
#include "game/level/Tasks.h"

#include <algorithm>
#include "engine/files/RegularFile.h"

#include <filesystem>
#include <ostream>
#include <cctype>

namespace GlacemutTool {
namespace {

// The names after every "place =" of a condition (a filter entry ends at "," or ")").
std::vector<std::string> PlacesIn(const std::string& condition)
{
    std::vector<std::string> places;
    // Each search restarts 5 characters on, the length of "place", so it moves past every hit,
    // including one a `continue` below gives up on.
    for (std::size_t at = condition.find("place"); at != std::string::npos; at = condition.find("place", at + 5)) {
        std::size_t i = at + 5;
        while (i < condition.size() && std::isspace(static_cast<unsigned char>(condition[i]))) {
            ++i;
        }
        // A "place" with no "=" after it, or at the end of the text, yields nothing.
        if (i >= condition.size() || condition[i] != '=') {
            continue;
        }
        ++i;
        while (i < condition.size() && std::isspace(static_cast<unsigned char>(condition[i]))) {
            ++i;
        }
        // The name runs to the first comma, closing bracket, space or tab, or to the end of the
        // text when none follows. "place = Kicker, x" gives "Kicker"; "place=)" has an empty name
        // and is skipped.
        const std::size_t end = condition.find_first_of(",) \t", i);
        if (end != i) {
            places.push_back(condition.substr(i, end == std::string::npos ? std::string::npos : end - i));
        }
    }
    return places;
}

// The course's task set: assets/levels/NAME.json goes with assets/data/Tasks/NAME_Tasks.json.
std::vector<std::string> PlaceProblems(const std::filesystem::path& file, const Game::Level::Course& course)
{
    // Two steps up from assets/levels/Park.json is assets, so the task set is looked for under
    // assets/data with the scene name "Park".
    const std::filesystem::path dataDir = file.parent_path().parent_path() / "data";
    const std::string scene = file.stem().string();
    const Game::Level::Tasks tasks = Game::Level::Tasks::LoadForScene(dataDir, scene);
    const std::vector<std::string> names = Game::Level::CoursePlaceNames(course);
    const std::string tasksFile = (dataDir / (Game::Level::Tasks::GetTasksAssetPath(scene) + ".json")).string();
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < tasks.List.size(); ++i) {
        for (const std::string& place : PlacesIn(tasks.List[i].Condition)) {
            // Names must match exactly, case included. The index in the message is zero-based, so
            // List[0] is the first task.
            if (std::find(names.begin(), names.end(), place) == names.end()) {
                problems.push_back(tasksFile + ": List[" + std::to_string(i) + "].Condition: place=" + place +
                                   " names no rail or area of " + file.string());
            }
        }
    }
    return problems;
}

// Returns one course's problems, with an empty result meaning the course is fine. A file that
// cannot be loaded gives a single line, because the later checks need a loaded course; otherwise
// layout problems come first and place problems after them.
std::vector<std::string> CourseProblems(const std::string& name)
{
    const std::filesystem::path file(name);
    switch (Engine::Files::KindOf(name)) {
    case Engine::Files::Kind::Regular:
        break;
    case Engine::Files::Kind::Missing:
        return {name + ": not found"};
    case Engine::Files::Kind::Directory:
        return {name + ": is a directory"};
    case Engine::Files::Kind::Other:
        return {name + ": not a regular file"};
    }
    // Loaded as the game loads it: through the registry, from the file's folder.
    Engine::Core::Resources::UnloadAll();
    // Load is given only the file's stem, so the folder set here is what tells apart two files of
    // the same name in different directories.
    Engine::Core::Resources::SetAssetsDir(std::filesystem::absolute(file).parent_path().string());
    // Resources keeps the loaded course; it is not freed here, and the pointer must not be used
    // after the next UnloadAll.
    Game::Level::Course* course = nullptr;
    try {
        // Only a DataError becomes a problem line here. Any other exception leaves the command and
        // ends the run in main.
        course = Engine::Core::Resources::Load<Game::Level::Course>(file.stem().string());
    } catch (const Engine::Core::DataError& error) {
        return {name + ": " + (error.Path().empty() ? "" : error.Path() + ": ") + error.Message()};
    }
    if (course == nullptr) {
        return {name + ": not a course (\"type\" must be \"Course\")"};
    }
    std::vector<std::string> problems;
    for (const Game::Level::CourseProblem& problem : Game::Level::ValidateCourse(*course)) {
        problems.push_back(name + ": " + (problem.Path.empty() ? "" : problem.Path + ": ") + problem.Message);
    }
    // A failure while reading the task set becomes one more line, so the layout problems already
    // collected are still reported.
    try {
        for (std::string& problem : PlaceProblems(file, *course)) {
            problems.push_back(std::move(problem));
        }
    } catch (const std::exception& error) {
        problems.push_back(error.what());
    }
    return problems;
}

} // namespace

int LevelCheck(Args args, std::ostream& out, std::ostream& err)
{
    const Options options(args, {});
    if (options.Positional().empty()) {
        throw UsageError("level check needs at least one FILE");
    }
    // The course types must be registered before the first CourseProblems call, which loads
    // through the registry.
    Game::Level::RegisterCourseTypes(Engine::Core::TypeRegistry::Main());
    bool anyProblem = false;
    // A bad file does not stop the run: later files are still checked, and one with problems is
    // enough for exit code 2.
    for (const std::string& file : options.Positional()) {
        const std::vector<std::string> problems = CourseProblems(file);
        for (const std::string& problem : problems) {
            err << "error: " << problem << '\n';
        }
        if (problems.empty()) {
            out << file << ": course OK\n";
        }
        anyProblem = anyProblem || !problems.empty();
    }
    // The last course checked is still loaded after the loop.
    Engine::Core::Resources::UnloadAll();
    return anyProblem ? c_exitBadInput : c_exitOk;
}

} // namespace GlacemutTool
