/*
 * Replaces the running state in a fixed order: the old one is exited, disposed if it supports that
 * and detached before the new one is linked, entered and announced.
 */
#include "game/core/GameFSM.h"

#include "engine/core/Log.h"
#include "game/core/Disposable.h"

namespace Game::Core {

void GameFSM::SetState(std::shared_ptr<BaseGameState> state)
{
    // This local reference keeps the old state alive until listeners have been told; State() is
    // empty during its OnExit.
    std::shared_ptr<BaseGameState> previous = std::move(_state);
    _state.reset();
    if (previous) {
        previous->OnExit();
        if (auto* disposable = dynamic_cast<IDisposable*>(previous.get())) {
            disposable->Dispose();
        }
        previous->FSM = nullptr;
    }
    _state = state;
    _state->FSM = this;
    _state->Locator = &_locator;
    Engine::Core::Log::Info("(GameFSM) GameState current: " + (previous ? previous->ToString() : std::string()) +
                            " changed to: " + _state->ToString());
    // If OnEnter calls SetState, that inner change is announced first and this one afterwards.
    state->OnEnter();
    if (!OnStateChange.empty()) {
        const StateChangeEvent change(previous, state);
        // A copy: a listener may add or remove listeners.
        const auto listeners = OnStateChange;
        for (const auto& listener : listeners) {
            listener(change);
        }
    }
}

} // namespace Game::Core
