#pragma once
// Game::Core::GameFSM — the game's outer loop: pre-load → career → level →
// level result → career or another level. SetState is the only way to change
// state: the old state's exit completes (and a disposable state is disposed)
// before the new state's entry begins, so a state may call SetState from its
// own callbacks. GameCore owns the one machine for the life of the game.
//
// States are shared: a state whose routine or callback is running keeps
// itself alive through SetState (the machine drops its reference on exit).
//
// Main thread.
#include "game/core/BaseGameState.h"
#include "game/core/StateChangeEvent.h"

#include <functional>
#include <memory>
#include <vector>

namespace Game::Core {

class ServiceLocator;

class GameFSM {
public:
    explicit GameFSM(ServiceLocator& locator) : _locator(locator) {}

    /// Exits and forgets the current state, enters `state`, then raises OnStateChange.
    void SetState(std::shared_ptr<BaseGameState> state);

    /// The current state; none before the first change.
    const std::shared_ptr<BaseGameState>& State() const { return _state; }

    /// Raised after every change.
    std::vector<std::function<void(const StateChangeEvent&)>> OnStateChange;

private:
    std::shared_ptr<BaseGameState> _state;
    ServiceLocator& _locator;
};

} // namespace Game::Core
