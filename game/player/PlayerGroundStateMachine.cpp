/*
 * Records the old and the new state before notifying subscribers, so a handler that changes state
 * again starts from up-to-date values.
 */
#include "game/player/PlayerGroundStateMachine.h"

#include "engine/core/Log.h"

namespace Game::Player {

void PlayerGroundStateMachine::SetState(PlayerGroundStates state)
{
    if (state == _currentState) {
        return;
    }
    _prevState = _currentState;
    _currentState = state;
    if (_logStateChanged) {
        Engine::Core::Log::Info("(groundStates) " + ToString(state));
    }
    StateChanged.Invoke(state);
}

} // namespace Game::Player
