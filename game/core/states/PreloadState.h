#pragma once
// Game::Core::States::PreloadState — the first state: nothing is loaded yet.
// It waits (once a frame) until the sound manager exists, then enters the
// career state with no view (the career screen chooses), or the state the
// game was asked to start in (the command line's --level). Leaving it calls
// the callback it was given once: GameCore's "initialised".
//
// Main thread.
#include "game/core/states/StateRoutine.h"

#include <functional>
#include <memory>

namespace Game::Core::States {

class PreloadState final : public StateRoutine {
public:
    /// What to enter once the sound manager exists; none: the career with no view.
    using NextState = std::function<std::shared_ptr<BaseGameState>()>;

    explicit PreloadState(std::function<void()> initCallback, NextState next = {});

    std::string ToString() const override { return "PreloadState"; }
    void OnEnter() override;
    void OnExit() override;

private:
    static Engine::Core::Routine Enter(std::shared_ptr<PreloadState> self);

    std::function<void()> _initCallback;
    NextState _next;
};

} // namespace Game::Core::States
