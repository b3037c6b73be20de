#pragma once
// Game::UI::GameMainUI — the ride's head-up display: the header (score,
// stopwatch, letters, pause), a notice that flies in for every finished trick
// and one for coins. The joystick and the jump, rail and grab buttons are the
// ride's touch controls beside it in the same HUD template (prefabs/RideHud);
// they work whether or not the display is open.
//
// The level state finds the display in the level scene, puts its header into
// GameMainScreen and opens it. A level scene opened directly (no state
// machine running) opens itself on its first frame, so that test courses and
// `--scene` runs show the same HUD.
//
// The display only reflects what the ride's score manager reports: it
// subscribes on Open (the manager registered in the game core's locator; a
// course without the level state gets one slightly later from its
// ScoreManagerHost, so the display keeps looking while open) and unsubscribes
// on Close and when it goes.
//
// Main thread only.
#include "engine/core/Handle.h"
#include "game/tricks/scoring/CoinSettings.h"
#include "game/ui/GameUI.h"
#include "game/ui/HeaderUI.h"

#include <memory>

namespace Engine::UI {
class CanvasGroup;
class Image;
class Label;
} // namespace Engine::UI
namespace Game::Tricks::Scoring {
class ScoreManager;
}

namespace Game::UI {

class GameMainUI : public GameUI {
public:
    static constexpr std::string_view c_screenName = "GameMainUI";

    GameMainUI() = default;
    GameMainUI(const GameMainUI& other);

    std::string_view ScreenName() const override { return c_screenName; }
    static void Register(Engine::Core::TypeRegistry& types);

    /// The ride's header (stopwatch, score); null when the display has none.
    HeaderUI* Header() const { return _header.Get(); }

    void Open() override;
    void Close() override;

    /// The score manager the display listens to (null before it found one).
    Tricks::Scoring::ScoreManager* Score() const { return _score.get(); }
    /// The text of the trick notice last shown.
    const std::string& NoticeText() const { return _noticeText; }

    /// The hook the ride calls when a letter is picked up or held already:
    /// lights it on the header of the scene's display.
    static void ShowLetterOnHud(int index);

    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindScoreManager();
    void Subscribe();
    void Unsubscribe();
    void ShowNotice(const std::string& text, bool success);
    void ShowCoinNotice(int score, const Engine::Math::Vec4& colour);

    void OnChanged();
    void OnSwitchSuccess();
    void OnCoinCollected(Tricks::Scoring::CoinProps props);
    void OnTrickSuccess();
    void OnTrickFailed();
    void OnRailsSuccess();
    void OnRailsFailed();

    Engine::Core::Handle<HeaderUI> _header;
    Engine::Core::Handle<Engine::UI::CanvasGroup> _tricksNotice;
    Engine::Core::Handle<Engine::UI::Image> _tricksNoticeBack;
    Engine::Core::Handle<Engine::UI::Label> _tricksNoticeLabel;
    Engine::Core::Handle<Engine::UI::CanvasGroup> _coinNotice;
    Engine::Core::Handle<Engine::UI::Image> _coinNoticeBack;
    Engine::Core::Handle<Engine::UI::Label> _coinNoticeLabel;

    std::shared_ptr<Tricks::Scoring::ScoreManager> _score;
    bool _subscribed = false;
    int _lookupWait = 0;
    std::string _noticeText;
};

} // namespace Game::UI
