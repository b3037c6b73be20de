/*
 * Passes the engine's callbacks on to the listener lists and the timers, and on destruction
 * empties them and reports to MonoHelper.
 */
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

void MonoInstance::Update()
{
    OnUpdateEvent.Invoke();
    const Engine::Core::Clock& clock = GetWorld().GetClock();
    Timers.Update(clock.FrameNanos(), clock.FrameDeltaNanos());
}

void MonoInstance::OnApplicationPause(bool paused)
{
    // Set before the listeners run, so one that reads Paused() sees the new state.
    _paused = paused;
    OnAppPauseEvent.Invoke(paused);
    Log::Info(std::string(c_tag) + "Application pause changed: " + (paused ? "True" : "False"));
}

void MonoInstance::OnApplicationQuit() { Log::Info(std::string(c_tag) + "On App Quit"); }

void MonoInstance::OnDestroy()
{
    Timers.Clear();
    OnAppPauseEvent.Clear();
    OnUpdateEvent.Clear();
    // An instance that is not the helper's host must not drop work posted for the real one.
    if (MonoHelper::IsHost(*this)) {
        MonoHelper::HostGone();
    }
}

} // namespace Game::Core
