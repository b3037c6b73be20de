/*
 * Turns a course resource into a populated world, either in one call or as a plan of three
 * preparation steps and a build. Both ways get the resource path from ResourceOf and load through
 * LoadCourse, so a course that can't be loaded raises the same DataError. The planned steps hand
 * their results on through one shared record, so they must run in the order load, layout, parse,
 * build.
 */
#include "game/level/CourseSceneSource.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/data/DataError.h"
#include "engine/core/data/JsonValue.h"

#include <memory>
#include <optional>
#include "game/level/Course.h"
#include "game/level/CourseBuilder.h"

namespace Game::Level {

// "Level_1" gives "levels/Level_1", without an extension; the callers add ".json". A refused name
// gives an empty string, which HasScene reads as no such scene.
std::string CourseSceneSource::ResourceOf(std::string_view name)
{
    // A plain file name only: a scene name from the command line or data never reaches another folder.
    if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos ||
        name.find("..") != std::string_view::npos) {
        return {};
    }
    return std::string(c_folder) + "/" + std::string(name);
}

bool CourseSceneSource::HasScene(std::string_view name) const
{
    const std::string resource = ResourceOf(name);
    return !resource.empty() && Engine::Core::Resources::FileExists(Engine::Core::Resources::FileOf(resource, ".json"));
}

namespace {

Course& LoadCourse(const std::string& resource, const std::string& file)
{
    Course* course = Engine::Core::Resources::Load<Course>(resource);
    if (course == nullptr) {
        throw Engine::Core::DataError(file, "", "not a course");
    }
    return *course;
}

std::string DisplayFile(const std::string& resource)
{
    return Engine::Core::Resources::DisplayName(Engine::Core::Resources::FileOf(resource, ".json"));
}

} // namespace

void CourseSceneSource::BuildScene(std::string_view name, Engine::Core::World& world)
{
    const std::string resource = ResourceOf(name);
    const std::string file = DisplayFile(resource);
    BuildCourse(LoadCourse(resource, file), file, world);
}

Engine::Core::SceneLoadPlan CourseSceneSource::PlanLoad(std::string_view name)
{
    struct Loading {
        std::string Resource;
        std::string File;
        Course* Loaded = nullptr;
        std::string Text;
        std::optional<Engine::Core::JsonDocument> Document;
    };
    // Each step captures this pointer by value, so the record outlives the call and lasts until
    // the last closure holding it is gone.
    auto loading = std::make_shared<Loading>();
    loading->Resource = ResourceOf(name);
    loading->File = DisplayFile(loading->Resource);
    // Weights are the steps' shares measured on the shipped courses (release
    // build, Level_1..3: 0.1, 5-7, 0.6-0.9 and 32-36 ms): making the objects,
    // meshes, textures and colliders is most of a load, laying out the next.
    Engine::Core::SceneLoadPlan plan;
    plan.Preparation.push_back(
        {"course", 0.5f, [loading] { loading->Loaded = &LoadCourse(loading->Resource, loading->File); }});
    plan.Preparation.push_back(
        {"layout", 13, [loading] { loading->Text = BuildCourseScene(*loading->Loaded, loading->File); }});
    plan.Preparation.push_back(
        {"parse", 2, [loading] {
             std::string error;
             loading->Document = Engine::Core::JsonDocument::Parse(std::move(loading->Text), error);
             if (!loading->Document) {
                 throw Engine::Core::DataError(loading->File, "", "the built scene does not parse: " + error);
             }
         }});
    // The four weights add up to 100 (0.5 + 13 + 2 + 84.5), so each reads as a percentage of the
    // load.
    plan.BuildWeight = 84.5f;
    plan.Build = [loading](Engine::Core::World& world) {
        Engine::Core::SceneFile::BuildScene(loading->File, loading->Document->Root(), world);
        // Frees the document as soon as the world is built, because the closures would otherwise
        // hold it as long as the plan exists. Build therefore runs once per plan.
        loading->Document.reset();
    };
    return plan;
}

} // namespace Game::Level
