#pragma once
// ISceneSource — where a scene's objects come from. The SceneManager asks its
// sources in the order they were added; the first that has the scene builds
// it. The scene-file loader is one source; CodeSceneSource (below) builds
// scenes from functions, for tests and scenes made in code.
//
// BuildScene creates the scene's root objects with World::CreateGameObject,
// Instantiate and AddComponent. It runs while the World holds back lifecycle
// calls, so Awake and OnEnable of the new objects run only after the whole
// scene exists (and after the old scene is gone). Throw on bad data; the
// message should name the file and the field. A failed build leaves the old
// scene in place.
//
// A load may be split into steps (PlanLoad): reading and parsing files,
// laying out a generated scene, then making the objects. SceneManager runs
// one step at the end of each frame of an asynchronous load and reports the
// share done after each, so a loading screen's bar moves with the work that
// is really done. A step's weight is its usual share of the whole load.
//
// Main thread only.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Core {

class World;

/// A scene's load in steps: preparation first (no objects yet, the old scene
/// still runs), then the build, which makes the objects.
struct SceneLoadPlan {
    struct Step {
        std::string Name; ///< for the log ("read", "parse", "layout")
        float Weight = 1; ///< share of the load, relative to the other steps and the build
        std::function<void()> Run;
    };
    std::vector<Step> Preparation;
    float BuildWeight = 1;
    /// Creates the scene's objects (BuildScene's contract); may use what the steps prepared.
    std::function<void(World&)> Build;
};

class ISceneSource {
public:
    virtual ~ISceneSource() = default;
    /// True when this source can build the scene.
    virtual bool HasScene(std::string_view name) const = 0;
    /// Creates the scene's objects in world; throws with a clear message on bad data.
    virtual void BuildScene(std::string_view name, World& world) = 0;
    /// The load in steps; by default one build step that calls BuildScene.
    virtual SceneLoadPlan PlanLoad(std::string_view name);
};

/// A scene source whose scenes are functions.
class CodeSceneSource : public ISceneSource {
public:
    using Builder = std::function<void(World&)>;

    /// Adds (or replaces) a scene built by builder.
    void Add(std::string name, Builder builder) { _scenes[std::move(name)] = std::move(builder); }

    bool HasScene(std::string_view name) const override { return _scenes.find(name) != _scenes.end(); }
    void BuildScene(std::string_view name, World& world) override;

private:
    std::map<std::string, Builder, std::less<>> _scenes;
};

} // namespace Engine::Core
