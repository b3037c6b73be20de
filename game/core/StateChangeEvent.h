#pragma once
// Game::Core::StateChangeEvent — what GameFSM reports after a change: the
// previous and the current state. The first change of a run has no previous
// state; PrevState is then the current one.
#include <memory>

namespace Game::Core {

class BaseGameState;

class StateChangeEvent {
public:
    StateChangeEvent(std::shared_ptr<BaseGameState> prev, std::shared_ptr<BaseGameState> current)
        : _prev(prev ? std::move(prev) : current), _current(std::move(current))
    {
    }

    const std::shared_ptr<BaseGameState>& PrevState() const { return _prev; }
    const std::shared_ptr<BaseGameState>& CurrentState() const { return _current; }

private:
    std::shared_ptr<BaseGameState> _prev;
    std::shared_ptr<BaseGameState> _current;
};

} // namespace Game::Core
