#include "game/boot/GameTypes.h"

#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/CoreTypes.h"
#include "game/level/Course.h"
#include "game/level/CourseSceneSource.h"

namespace Game::Boot {

void RegisterGameTypes(Engine::Core::TypeRegistry& types) {
    // One call per game subsystem with components or data assets that data
    // files name.
    Core::RegisterCoreTypes(types);
    Level::RegisterCourseTypes(types);
}

void AddGameSceneSources(Engine::Core::SceneManager& scenes)
{
    scenes.AddSource(std::make_shared<Level::CourseSceneSource>());
}

} // namespace Game::Boot
