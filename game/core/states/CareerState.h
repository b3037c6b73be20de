#pragma once
// Game::Core::States::CareerState — the career scene ("Career"): loads it
// behind the loading screen, finds its Career, listens to its OnLevelStart
// (→ LevelState for that scene), opens the view it was given (none: the
// screen chooses) and starts the career music. Leaving it stops listening.
//
// Main thread.
#include "engine/core/Handle.h"
#include "game/career/Career.h"
#include "game/core/states/StateRoutine.h"

#include <memory>
#include <string>

namespace Game::Core::States {

class CareerState final : public StateRoutine {
public:
    explicit CareerState(Career::Career::Views view) : _view(view) {}

    std::string ToString() const override { return "CareerState"; }
    void OnEnter() override;
    void OnExit() override;

    /// The career screen, once the scene has loaded (null before).
    Career::Career* CareerScreen() const { return career.Get(); }
    Career::Career::Views View() const { return _view; }

private:
    static Engine::Core::Routine Enter(std::shared_ptr<CareerState> self);
    void OnLevelStart(std::string sceneName);

    Engine::Core::Handle<Career::Career> career;
    Career::Career::Views _view;
};

} // namespace Game::Core::States
