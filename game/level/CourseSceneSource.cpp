#include "game/level/CourseSceneSource.h"

#include "engine/core/Resources.h"
#include "engine/core/data/DataError.h"
#include "game/level/Course.h"
#include "game/level/CourseBuilder.h"

namespace Game::Level {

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

void CourseSceneSource::BuildScene(std::string_view name, Engine::Core::World& world)
{
    const std::string resource = ResourceOf(name);
    const std::string file = Engine::Core::Resources::DisplayName(Engine::Core::Resources::FileOf(resource, ".json"));
    Course* course = Engine::Core::Resources::Load<Course>(resource);
    if (course == nullptr) {
        throw Engine::Core::DataError(file, "", "not a course");
    }
    BuildCourse(*course, file, world);
}

} // namespace Game::Level
