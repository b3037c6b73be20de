#pragma once
// Game::UI::HeaderUI — the bar at the top of the ride, the career and the
// result screens. In the ride (GameMainScreen) it shows the running score,
// the stopwatch, the held letters, the trick in progress and the pause
// button; on the menu screens (MenuScreen, GameOverScreen) the player's coins
// and XP.
//
// SetState(GameMainScreen) zeroes TimerSeconds and starts the ride's
// stopwatch, the repeating one-second timer "gameTimer" of the scheduling
// host (game time, so a paused ride's clock stands still); any other state,
// Close and the header's end stop it. The level state copies TimerSeconds
// into the ride's statistics at the finish.
//
// Pause: the pause button, or the back key (Escape, Android's back) during a
// ride, opens the pause popup and publishes HeaderUIEvents::OnPause(true);
// the popup's buttons continue from there (GamePopup.h).
//
// Main thread only.
#include "engine/core/Handle.h"
#include "game/ui/GameUI.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::UI {
class Label;
class Image;
} // namespace Engine::UI
namespace Game::Core {
class Timer;
}

namespace Game::UI {

class GamePopup;
class SimpleButton;

enum class HeaderUIStates { GameMainScreen = 0, MenuScreen = 1, GameOverScreen = 2 };

class HeaderUI : public GameUI {
public:
    static constexpr std::string_view c_screenName = "HeaderUI";
    static constexpr const char* c_timerId = "gameTimer";

    HeaderUI() = default;
    /// A copy (a template's instance) has the settings, not the running stopwatch.
    HeaderUI(const HeaderUI& other);
    ~HeaderUI() override;

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    void SetState(HeaderUIStates state);
    HeaderUIStates State() const { return _state; }

    /// Whole seconds of the current ride.
    std::int64_t TimerSeconds = 0;

    void Open() override;
    void Close() override;

    // --- The ride part ---------------------------------------------------------
    /// The score of the trick in progress (hidden while 0).
    void SetCurrentScore(int score);
    /// Counts the total score up (or down) to `score` over one second.
    void SetTotalScore(int score);
    /// The total the score label shows once the count has ended.
    int TotalScore() const { return _totalScore; }
    void SetTrickCurr(const std::string& name);
    void SetTrickCurrGrab(const std::string& name);
    void SetTrickLastSuccessful(const std::string& title);
    /// Lights the letter of "GLACEMUT" at index 0 ... 7.
    void ShowLetter(int index);
    /// Opens the pause popup and publishes OnPause(true); nothing when it is open.
    void Pause();
    /// The pause popup (null when the header has none).
    GamePopup* Popup() const;
    /// Gives the header its pause popup (screens made in code; a scene sets it in its data).
    void SetPopup(GamePopup* popup);

    // --- The menu part ---------------------------------------------------------
    /// The XP and coin labels from the profile.
    void UpdateXp();
    /// The text of the time label ("mm:ss").
    std::string TimeText() const;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Tick();
    void StopTimer();
    void ShowParts();
    void OnPauseClick();

    HeaderUIStates _state = HeaderUIStates::MenuScreen;
    std::shared_ptr<Core::Timer> _timer;
    int _totalScore = 0;
    std::uint64_t _countTween = 0;

    Engine::Core::Handle<Engine::UI::RectTransform> _headerGameMain;
    Engine::Core::Handle<Engine::UI::RectTransform> _headerMenu;
    Engine::Core::Handle<Engine::UI::Label> _scoreLabel;
    Engine::Core::Handle<Engine::UI::Label> _timeLabel;
    Engine::Core::Handle<Engine::UI::Label> _currentLabel;
    Engine::Core::Handle<Engine::UI::Label> _trickCurrLabel;
    Engine::Core::Handle<Engine::UI::Label> _trickCurrGrabLabel;
    Engine::Core::Handle<Engine::UI::Label> _trickLastLabel;
    Engine::Core::Handle<SimpleButton> _pauseButton;
    Engine::Core::Handle<Engine::UI::RectTransform> _letters;
    Engine::Core::Handle<Engine::UI::Label> _experienceLabel;
    Engine::Core::Handle<Engine::UI::Label> _coinsLabel;
    Engine::Core::Handle<GamePopup> _gamePopup;
};

} // namespace Game::UI
