#pragma once
// Game::Level::CourseSceneSource — the scene source for courses: scene NAME is
// built from assets/levels/NAME.json (a Course, see Course.h) when no scene
// file of that name exists, so `--scene Level_1` and the game's own level
// loads find courses the way they find scenes. Added to the SceneManager
// after the scene-file source.
//
// Main thread.
#include "engine/core/SceneSource.h"

#include <string>

namespace Game::Level {

class CourseSceneSource final : public Engine::Core::ISceneSource {
public:
    static constexpr const char* c_folder = "levels";

    /// The resource path of course `name` ("levels/Level_1"), "" when the name is not a plain file name.
    static std::string ResourceOf(std::string_view name);

    bool HasScene(std::string_view name) const override;
    /// Loads the course through the registry and builds it; throws DataError naming the file and field.
    void BuildScene(std::string_view name, Engine::Core::World& world) override;
    /// Load the course, lay out its scene document, parse it, then build.
    Engine::Core::SceneLoadPlan PlanLoad(std::string_view name) override;
};

} // namespace Game::Level
