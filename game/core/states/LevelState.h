#pragma once
// Game::Core::States::LevelState — one level scene, the ride. On entry it
// makes the ride's ScoreManager for the profile and the level and registers
// it in the locator (before the scene loads), loads the level behind the
// loading screen, finds its GameMainUI, starts the header's stopwatch and
// opens the display, starts the ride playlist and listens on the bus:
//   PlayerEvents::FinishLevel (FinishEducation on "Education") → the ride's
//     time into its record, the profile saved, LevelResultState
//   HeaderUIEvents::OnPause(bool) → time and sound frozen or resumed
//   HeaderUIEvents::OnExit → CareerState (Map), time scale back to 1
//   HeaderUIEvents::OnRestart → a new LevelState for the same level
// Leaving it stops the wind, unregisters (and disposes) the score manager and
// stops listening, so a restart's new manager never meets the old one.
//
// Main thread.
#include "engine/core/Handle.h"
#include "game/core/states/StateRoutine.h"
#include "game/ui/GameMainUI.h"

#include <memory>
#include <string>

namespace Game::Core::States {

class LevelState final : public StateRoutine {
public:
    /// The tutorial level, which ends on FinishEducation instead of FinishLevel.
    static constexpr const char* c_educationScene = "Education";

    /// Throws std::invalid_argument("sceneName not defined") for an empty name.
    explicit LevelState(std::string sceneName);

    std::string ToString() const override { return "LevelState"; }
    void OnEnter() override;
    void OnExit() override;

    const std::string& LevelName() const { return _levelName; }
    /// The ride's display, once the scene has loaded (null before).
    UI::GameMainUI* GameLevelUi() const { return _gameLevelUi.Get(); }

private:
    static Engine::Core::Routine Enter(std::shared_ptr<LevelState> self);
    bool IsEducation() const { return _levelName == c_educationScene; }
    void Subscribe();
    void Unsubscribe();

    void OnFinish();
    static void OnPause(bool paused);
    void OnExitClick();
    void OnRestart();

    Engine::Core::Handle<UI::GameMainUI> _gameLevelUi;
    std::string _levelName;
    bool _subscribed = false;
};

} // namespace Game::Core::States
