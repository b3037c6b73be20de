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
// LoadSceneAsync runs the source's preparation steps (SceneSource.h: reading,
// parsing, laying out), one at the end of each frame (after deferred destroys),
// raising the operation's Progress by each step's weight; at the end of the
// frame after the last one it does the change above and marks the operation
// done, so a routine polling IsDone() once per frame resumes in the next frame
// with the new scene created and enabled. A scene without preparation changes
// at the end of the frame the load was asked in. Loads run in the order asked,
// at most one preparation step a frame.
//
// Owned by the World; main thread only.
#include "engine/core/AsyncOperation.h"
#include "engine/core/SceneSource.h"

#include <deque>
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
    /// Starts replacing the loaded scene, in steps over the next frames (above).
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
        SceneLoadPlan Plan;
        std::size_t NextStep = 0;
        float Done = 0;
    };
    ISceneSource* FindSource(std::string_view name) const;
    SceneLoadPlan Plan(const std::string& name) const;
    static void RunStep(const std::string& name, SceneLoadPlan::Step& step);
    void Replace(const std::string& name, SceneLoadPlan& plan);

    World& _world;
    std::vector<std::shared_ptr<ISceneSource>> _sources;
    std::deque<PendingLoad> _pending;
};

} // namespace Engine::Core
