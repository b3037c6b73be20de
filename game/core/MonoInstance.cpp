#include "game/core/MonoInstance.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/MonoHelper.h"

#include <string>

namespace Game::Core {
namespace {
constexpr const char* c_tag = "(MonoInstance) ";
} // namespace

using Engine::Core::Log;

void MonoInstance::Awake() { GetWorld().DontDestroyOnLoad(*this); }

void MonoInstance::Update() {
    OnUpdateEvent.Invoke();
    const Engine::Core::Clock& clock = GetWorld().GetClock();
    Timers.Update(clock.Now(), clock.Delta());
    // Only the helper's own host serves the queue; a stray second instance
    // placed in a scene must not run it earlier in the frame.
    if (MonoHelper::IsHost(*this)) {
        MonoHelper::DrainMainThreadQueue();
    }
}

void MonoInstance::OnApplicationPause(bool paused) {
    _paused = paused;
    OnAppPauseEvent.Invoke(paused);
    Log::Info(std::string(c_tag) + "Application pause changed: " + (paused ? "True" : "False"));
}

void MonoInstance::OnApplicationQuit() { Log::Info(std::string(c_tag) + "On App Quit"); }

void MonoInstance::OnDestroy() {
    Timers.Clear();
    OnAppPauseEvent.Clear();
    OnUpdateEvent.Clear();
    if (MonoHelper::IsHost(*this)) {
        MonoHelper::DiscardMainThreadQueue();
    }
}

} // namespace Game::Core
