#pragma once
// Game::Core::MonoInstance — the game's one persistent scheduling host: an
// invisible component on the object "MonoGameHelper" that survives scene
// changes and that the engine updates every frame. Plain objects (game
// states, the core, ad callbacks) reach it only through MonoHelper.
//
// Its frame update, in this order:
//   1. the per-frame listeners (OnUpdateEvent);
//   2. the timers: finished ones swept out, the rest ticked with the frame's
//      scaled span on the game clock (see TimerList).
// An exception from a listener or a timer callback ends that frame's update
// (the engine logs it; the next frame starts again at step 1).
// The work posted from any thread (MonoHelper::StartCoroutineOnMainThread)
// is not run here: it goes onto the World's main-thread queue, which the
// frame drains before every Update (FrameOrder.h, step 3), in posting order
// and with work posted by that work in the same drain.
//
// Application pause and quit are logged and handed to the pause listeners.
// When the host is destroyed it drops its timers and listeners and discards
// the posted work without running it.
//
// Created by MonoHelper on first use; lives on the main thread.
#include "engine/core/Component.h"
#include "game/core/HandlerList.h"
#include "game/core/TimerList.h"

namespace Game::Core {

class MonoInstance final : public Engine::Core::Component {
public:
    using Timer = Game::Core::Timer;

    MonoInstance() = default;
    MonoInstance(const MonoInstance&) = delete;

    /// The last pause state the application reported.
    bool Paused() const { return _paused; }

    /// Application pause listeners; they get the new pause state.
    HandlerList<bool> OnAppPauseEvent;
    /// Per-frame listeners, called first in each frame update.
    HandlerList<> OnUpdateEvent;
    /// The live timers, in order of creation.
    TimerList Timers;

protected:
    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    bool _paused = false;
};

} // namespace Game::Core
