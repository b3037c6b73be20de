#pragma once
// Small components for the LifecycleTest scene (assets/scenes/LifecycleTest.json):
// they log every lifecycle call and routine resumption with the frame number
// and the game clock, so two headless runs of the scene can be compared line
// by line. Nothing of the game uses them.
//
//  - LifecycleProbe: logs Awake, OnEnable, Start, the first and every 60th
//    Update, the first and every 50th FixedUpdate, the first LateUpdate,
//    OnDisable, OnDestroy and the application events.
//  - RoutineProbe: runs one routine through every kind of wait (one frame,
//    seconds, until, physics step, end of frame, a nested routine that throws).
//  - SceneDirector: at set times deactivates and reactivates an object,
//    clones a template under itself, destroys objects now and with a delay,
//    and sets the time scale to 0 and back.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::App {

class LifecycleProbe : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Say(const std::string& what) const;

    std::string _label = "probe";
    int _updates = 0;
    int _fixedUpdates = 0;
    bool _lateUpdated = false;
};

class RoutineProbe : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    void Start() override;

private:
    Engine::Core::Routine Run();
    Engine::Core::Routine Failing();
    void Say(const std::string& what) const;

    std::string _label = "routine";
    double _seconds = 1.0;
    int _ticks = 3;
};

class SceneDirector : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    void Start() override;

private:
    Engine::Core::Routine Direct();
    void Say(const std::string& what) const;

    Engine::Core::Handle<Engine::Core::GameObject> _toggle;
    Engine::Core::Handle<Engine::Core::GameObject> _spawn;
    Engine::Core::Handle<Engine::Core::GameObject> _destroy;
    Engine::Core::Handle<LifecycleProbe> _watch;
};

/// Registers the three probes.
void RegisterLifecycleProbes(Engine::Core::TypeRegistry& types);

} // namespace Game::App
