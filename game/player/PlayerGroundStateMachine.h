#pragma once
// PlayerGroundStateMachine — holds the rider's movement flags and announces
// every change. Created by the rider controller with logging on; the
// controller's state handler and the ground detector listen.
//
// Subscribers run synchronously inside SetState and may call SetState again
// (a handler that enters Stopped from inside a Braking handler, say); the
// machine does not guard against that, and the outer caller then sees the
// newest state when SetState returns.
//
// Main thread only.
#include "game/core/HandlerList.h"
#include "game/player/PlayerGroundStates.h"

namespace Game::Player {

class PlayerGroundStateMachine {
public:
    explicit PlayerGroundStateMachine(bool logStateChanged = true) : _logStateChanged(logStateChanged) {}

    /// Raised after every change with the new value.
    Core::HandlerList<PlayerGroundStates> StateChanged;

    /// Replaces the flags; nothing happens when the value equals the current one.
    void SetState(PlayerGroundStates state);
    /// True when any bit of mask is set in the current flags.
    bool CheckState(PlayerGroundStates mask) const { return HasAny(_currentState, mask); }

    PlayerGroundStates CurrentState() const { return _currentState; }
    /// The value before the last change.
    PlayerGroundStates PrevState() const { return _prevState; }

private:
    bool _logStateChanged;
    PlayerGroundStates _currentState = PlayerGroundStates::Idle;
    PlayerGroundStates _prevState = PlayerGroundStates::Idle;
};

} // namespace Game::Player
