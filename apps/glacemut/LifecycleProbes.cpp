/*
 * Turns engine callbacks and routine resumptions into log lines, each stamped with the frame
 * number and the game clock. Each component has its own Say, which puts a tag in front, so the
 * lines of the three can be told apart. LifecycleProbe reports straight from its callbacks, while
 * the other two start a routine in Start and do their work there, between waits. SceneDirector
 * acts on the objects held in its registered handles and tests a handle again after a wait before
 * using it.
 */
#include "apps/glacemut/LifecycleProbes.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <cstdio>
#include <stdexcept>

namespace Game::App {
namespace {

using Engine::Core::Log;
using Engine::Core::Time;

// Frame number and game clock, printed with fixed decimals: the same run
// always gives the same text.
std::string Stamp()
{
    char text[64];
    // The cast gives %llu the exact type it expects, and snprintf cuts the text at the buffer's
    // size instead of writing past it. Frame 120 at 2 s reads [frame 120 t=2.000].
    std::snprintf(text, sizeof text, "[frame %llu t=%.3f]", static_cast<unsigned long long>(Time::FrameCount()),
                  Time::Now());
    return text;
}

} // namespace

// --- LifecycleProbe ---------------------------------------------------------------

void LifecycleProbe::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<LifecycleProbe>("LifecycleProbe").Field("label", &LifecycleProbe::_label);
}

void LifecycleProbe::Say(const std::string& what) const
{
    Log::Info("(lifecycle) " + Stamp() + " " + _label + " " + what);
}

void LifecycleProbe::Awake() { Say("Awake"); }
void LifecycleProbe::OnEnable() { Say("OnEnable"); }
void LifecycleProbe::Start() { Say("Start"); }

void LifecycleProbe::Update()
{
    // The test sees the count before the increment and the message the count after it, so calls 1,
    // 61 and 121 are logged under those numbers.
    if (_updates++ % 60 == 0) {
        Say("Update #" + std::to_string(_updates));
    }
}

void LifecycleProbe::FixedUpdate()
{
    if (_fixedUpdates++ % 50 == 0) {
        Say("FixedUpdate #" + std::to_string(_fixedUpdates));
    }
}

void LifecycleProbe::LateUpdate()
{
    // Nothing sets the flag back, so disabling and enabling the component again does not log a
    // second "first" call.
    if (!_lateUpdated) {
        _lateUpdated = true;
        Say("first LateUpdate");
    }
}

void LifecycleProbe::OnDisable() { Say("OnDisable"); }
void LifecycleProbe::OnDestroy() { Say("OnDestroy"); }
void LifecycleProbe::OnApplicationFocus(bool hasFocus) { Say(hasFocus ? "focus gained" : "focus lost"); }
void LifecycleProbe::OnApplicationPause(bool paused) { Say(paused ? "paused" : "resumed"); }
void LifecycleProbe::OnApplicationQuit() { Say("OnApplicationQuit"); }

// --- RoutineProbe -----------------------------------------------------------------

void RoutineProbe::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<RoutineProbe>("RoutineProbe")
        .Field("label", &RoutineProbe::_label)
        .Field("seconds", &RoutineProbe::_seconds)
        .Field("ticks", &RoutineProbe::_ticks);
}

void RoutineProbe::Say(const std::string& what) const { Log::Info("(routine) " + Stamp() + " " + _label + " " + what); }

void RoutineProbe::Start()
{
    StartRoutine("run", Run());
    Say("started");
}

Engine::Core::Routine RoutineProbe::Run()
{
    using namespace Engine::Core;
    Say("first step (inside StartRoutine)");
    co_yield WaitFrame{};
    Say("after one frame");
    co_yield WaitPhysicsStep{};
    // to_string writes six decimals and substr keeps five characters, cut and not rounded:
    // 1.020000 becomes 1.020, and 12.340000 becomes 12.34.
    Say("after a physics step, physics clock " + std::to_string(Time::FixedNow()).substr(0, 5));
    co_yield WaitEndOfFrame{};
    Say("at the end of a frame");
    const std::uint64_t until = Time::FrameCount() + 3;
    // The lambda holds its own copy of the target. Entered in frame 10, the wait can end once the
    // count reaches 13.
    co_yield WaitUntil{[until] { return Time::FrameCount() >= until; }};
    Say("after waiting until frame " + std::to_string(until));
    // The try encloses the co_yield because a nested routine's exception comes back into this one
    // at that point. C++ forbids co_yield inside a catch handler, so the handler only logs and the
    // waits go on below it.
    try {
        co_yield Failing();
    } catch (const std::exception& error) {
        Say(std::string("caught from nested routine: ") + error.what());
    }
    for (int i = 1; i <= _ticks; ++i) {
        co_yield WaitSeconds{_seconds};
        Say("tick " + std::to_string(i));
    }
    Say("done");
}

Engine::Core::Routine RoutineProbe::Failing()
{
    Say("nested routine begins");
    co_yield Engine::Core::WaitFrame{};
    Say("nested routine throws");
    throw std::runtime_error("planned failure");
}

// --- SceneDirector ------------------------------------------------------------------

void SceneDirector::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<SceneDirector>("SceneDirector")
        .Field("toggle", &SceneDirector::_toggle)
        .Field("spawn", &SceneDirector::_spawn)
        .Field("destroy", &SceneDirector::_destroy)
        .Field("watch", &SceneDirector::_watch);
}

void SceneDirector::Say(const std::string& what) const { Log::Info("(director) " + Stamp() + " " + what); }

void SceneDirector::Start() { StartRoutine("direct", Direct()); }

Engine::Core::Routine SceneDirector::Direct()
{
    using namespace Engine::Core;
    World& world = GetWorld();
    co_yield WaitSeconds{1.0};
    if (_toggle) {
        Say("deactivate " + _toggle->Name());
        _toggle->SetActive(false);
    }
    co_yield WaitSeconds{1.0};
    if (_toggle) {
        Say("activate " + _toggle->Name());
        _toggle->SetActive(true);
    }
    Handle<GameObject> clone;
    if (_spawn) {
        Say("instantiate " + _spawn->Name());
        clone = Handle<GameObject>(&world.Instantiate(*_spawn, &GetTransform()));
        Say("instantiated " + clone->Name() + (clone->ActiveSelf() ? " (active)" : " (inactive), activating"));
        clone->SetActive(true);
    }
    co_yield WaitSeconds{1.0};
    Say("time scale 0");
    Time::SetTimeScale(0.0f);
    // Counts frames and not seconds: a wait measured on the game clock could not end while the
    // scale is 0.
    for (int i = 0; i < 30; ++i) {
        co_yield WaitFrame{};
    }
    Time::SetTimeScale(1.0f);
    Say("time scale 1 after 30 frames");
    if (clone) {
        Say("destroy " + clone->Name() + " now");
        world.Destroy(*clone);
    }
    co_yield WaitFrame{};
    Say(std::string("clone handle after the frame: ") + (clone ? "present" : "absent"));
    if (_destroy) {
        Say("destroy " + _destroy->Name() + " in 0.5 s");
        // The delay runs out halfway through the 1 s wait below, so the last message reports on
        // the watched probe after the destruction was due.
        world.Destroy(*_destroy, 0.5f);
    }
    co_yield WaitSeconds{1.0};
    Say(std::string("watched probe: ") + (_watch ? "present" : "absent"));
}

void RegisterLifecycleProbes(Engine::Core::TypeRegistry& types)
{
    LifecycleProbe::Register(types);
    RoutineProbe::Register(types);
    SceneDirector::Register(types);
}

} // namespace Game::App
