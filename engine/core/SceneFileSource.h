#pragma once
// SceneFileSource — the scene source that builds scene NAME from
// assets/scenes/NAME.json (format in SceneFile.h). The game executable adds it
// to the World's SceneManager at start-up, so `--scene NAME` and the game's
// own scene loads find the files.
//
// Main thread only.
#include "engine/core/SceneSource.h"

#include <string>

namespace Engine::Core {

class SceneFileSource : public ISceneSource {
public:
    /// Scenes are read from `scenesDir`; by default Resources::AssetsDir()/scenes at the time of the load.
    explicit SceneFileSource(std::string scenesDir = {});

    /// The file scene `name` is read from ("" when the name is not a plain file name).
    std::string FileOf(std::string_view name) const;

    bool HasScene(std::string_view name) const override;
    /// Builds the scene; throws DataError (file, field, what was expected) on bad data.
    void BuildScene(std::string_view name, World& world) override;
    /// Read the file, parse it, then build.
    SceneLoadPlan PlanLoad(std::string_view name) override;

private:
    std::string _scenesDir;
};

} // namespace Engine::Core
