#pragma once
// SceneManager — loads scenes by name, one at a time, replacing the loaded
// scene (single mode). Survivors in the persistent scene are untouched.
//
// A scene change, whether asked for with LoadScene or LoadSceneAsync:
//   1. the new scene is built (lifecycle held back); on failure the old scene
//      stays and the error is reported;
//   2. every object of the old scene gets OnDisable and OnDestroy, then is freed;
//   3. the new scene becomes the active scene (its name is readable from now on);
//   4. every new object active in the hierarchy gets Awake and OnEnable, in
//      hierarchy order; Start follows before its first update.
// LoadSceneAsync does this at the end of the current frame (after deferred
// destroys) and then marks its operation done, so a routine polling IsDone()
// once per frame resumes in the next frame with the new scene created and
// enabled.
//
// Owned by the World; main thread only.
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneSource.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

class Scene;
class World;

class SceneManager {
public:
    explicit SceneManager(World& world) : _world(world) {}
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // --- Sources -----------------------------------------------------------
    /// Adds a source; earlier sources win when two have the same scene.
    void AddSource(std::shared_ptr<ISceneSource> source);
    /// True when some source can build the scene.
    bool HasScene(std::string_view name) const;

    // --- Loading -------------------------------------------------------------
    /// Starts replacing the loaded scene; completes at the end of this frame.
    /// Throws std::runtime_error when no source has the scene. A scene that
    /// fails to build ends the operation with Failed() and its message.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string name);
    /// Replaces the loaded scene at once. Only outside World::Frame (start-up,
    /// tools, tests); throws std::runtime_error when the scene is missing or
    /// fails to build (the old scene then stays).
    void LoadScene(std::string name);

    // --- Queries ---------------------------------------------------------------
    /// The active scene (the boot scene before the first load).
    Scene& ActiveScene() const;
    /// Its name.
    const std::string& ActiveSceneName() const;
    /// The scene of the survivors.
    Scene& PersistentScene() const;

    /// Runs the loads asked for during the frame (called by World::Frame).
    void RunPendingLoads();

private:
    struct PendingLoad {
        std::string Name;
        std::shared_ptr<AsyncOperation> Operation;
    };
    ISceneSource* FindSource(std::string_view name) const;
    void Replace(const std::string& name);

    World& _world;
    std::vector<std::shared_ptr<ISceneSource>> _sources;
    std::vector<PendingLoad> _pending;
};

} // namespace Engine::Core
