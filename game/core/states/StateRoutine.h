#pragma once
// Game::Core::States::StateRoutine — what the four states share: each is a
// shared object whose entry routine runs on the persistent scheduling host
// and holds the state alive while it runs, and whose callbacks keep it alive
// across the SetState they call (the machine drops its reference on exit).
// A routine whose state has been left stops at its next step.
//
// Main thread.
#include "engine/core/Routine.h"
#include "game/core/BaseGameState.h"
#include "game/core/Lifetime.h"

#include <memory>

namespace Game::Core::States {

class StateRoutine : public BaseGameState, public LifetimeTracked, public std::enable_shared_from_this<StateRoutine> {
protected:
    /// True while this state is the machine's current one.
    bool IsCurrent() const { return FSM != nullptr; }
    /// Starts routine on the scheduling host; it runs up to its first wait now.
    static void Start(Engine::Core::Routine routine);
    /// Sets the machine's next state, keeping this one alive until the call returns.
    void Go(std::shared_ptr<BaseGameState> next);

    template <class T>
    std::shared_ptr<T> Self()
    {
        return std::static_pointer_cast<T>(shared_from_this());
    }
};

} // namespace Game::Core::States
