#pragma once
// Game::Core::BaseGameState — one state of the game's flow (a scene: the
// pre-load, the career, a level, a level result). GameFSM sets FSM and
// Locator on entry and clears FSM on exit; OnEnter starts the state's entry
// routine, OnExit undoes what the entry wired. ToString gives the concrete
// class name, which the machine logs.
//
// Main thread.
#include <string>

namespace Game::Core {

class GameFSM;
class ServiceLocator;

class BaseGameState {
public:
    virtual ~BaseGameState() = default;

    /// The concrete state's class name ("CareerState").
    virtual std::string ToString() const = 0;
    virtual void OnEnter() = 0;
    virtual void OnExit() = 0;

    /// The machine, while this state is current.
    GameFSM* FSM = nullptr;
    /// The machine's locator, set on entry.
    ServiceLocator* Locator = nullptr;
};

} // namespace Game::Core
