/*
 * Shows a ride's scoring on the header and on two fading notices, one for tricks and rails and one
 * for coins. FindScoreManager obtains the score manager from the game core and hands over to
 * Subscribe, which registers the handlers below. Apart from the coin's own properties, the events
 * carry no data, so the handlers read the values back from _score. They use it without a null
 * check because they are registered after it is set and removed before it is released.
 */
#include "game/ui/GameMainUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"
#include "game/ui/PaletteColour.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/tricks/scoring/ScoreManager.h"

namespace Game::UI {

namespace {

using Tricks::Scoring::ScoreManager;

// Frames between two looks for a score manager that is not there yet.
constexpr int c_lookupInterval = 15;
// The notice fades in, stays and fades out (seconds). A new notice takes
// over the fades of the one before, so a quick second trick never blinks out
// on the first one's schedule.
constexpr float c_fadeIn = 1.0f;
constexpr float c_hold = 2.0f;
constexpr float c_fadeOut = 1.0f;

} // namespace

// AddFields contributes the fields shared by all screens. The strings are the keys that data files
// use, so renaming one here cuts off the templates written with the old key.
void GameMainUI::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<GameMainUI>("GameMainUI");
    AddFields(builder);
    builder.Field("header", &GameMainUI::_header)
        .Field("tricksNotice", &GameMainUI::_tricksNotice)
        .Field("tricksNoticeBack", &GameMainUI::_tricksNoticeBack)
        .Field("tricksNoticeLabel", &GameMainUI::_tricksNoticeLabel)
        .Field("coinNotice", &GameMainUI::_coinNotice)
        .Field("coinNoticeBack", &GameMainUI::_coinNoticeBack)
        .Field("coinNoticeLabel", &GameMainUI::_coinNoticeLabel);
}

// Copies the references set from data and nothing of the running state. A copy that inherited
// _subscribed as true would skip the lookup for a manager, although none of its own handlers had
// been added.
GameMainUI::GameMainUI(const GameMainUI& other)
    : GameUI(other),
      _header(other._header),
      _tricksNotice(other._tricksNotice),
      _tricksNoticeBack(other._tricksNoticeBack),
      _tricksNoticeLabel(other._tricksNoticeLabel),
      _coinNotice(other._coinNotice),
      _coinNoticeBack(other._coinNoticeBack),
      _coinNoticeLabel(other._coinNoticeLabel)
{
}

void GameMainUI::Start()
{
    // Both notices start invisible; Flash raises their alpha when there is something to show.
    if (Engine::UI::CanvasGroup* notice = _tricksNotice.Get()) {
        notice->SetAlpha(0.0f);
    }
    if (Engine::UI::CanvasGroup* notice = _coinNotice.Get()) {
        notice->SetAlpha(0.0f);
    }
    // Without a state machine nobody else opens the display.
    Core::GameCore* core = Core::GameCore::Instance();
    // A missing game core counts the same as a core whose state machine has no current state.
    const bool statesRun = core != nullptr && core->FSM().State() != nullptr;
    if (!statesRun && !IsOpen()) {
        if (HeaderUI* header = Header()) {
            // Opening the header neither starts the stopwatch nor switches to the ride's half;
            // SetState does both.
            header->SetState(HeaderUIStates::GameMainScreen);
        }
        Open();
    }
}

void GameMainUI::Open()
{
    if (HeaderUI* header = Header()) {
        header->Open();
    }
    // Must follow the header's Open, which sets the total back to 0. Subscribe then sends the real
    // total: with 120 points already scored, the header is cleared and counts up to 120. The other
    // way round it would be left at 0 until the next report.
    FindScoreManager();
    GameUI::Open();
}

void GameMainUI::Close()
{
    // Handlers go first, so that no report arrives while the header and the content are being
    // closed. The base Close comes last because it may destroy this object.
    Unsubscribe();
    if (HeaderUI* header = Header()) {
        header->Close();
    }
    GameUI::Close();
}

void GameMainUI::OnDestroy()
{
    // The handlers point at this object, so none may stay in the manager after it is gone. After
    // an earlier Close this call does nothing.
    Unsubscribe();
    GameUI::OnDestroy();
}

void GameMainUI::Update()
{
    if (_subscribed || !IsOpen()) {
        return;
    }
    // The counter starts at 0, so the first Update of an open display looks at once. It is then
    // set to 15 and reaches 0 again fifteen frames later. It stands still while the display is
    // closed.
    if (--_lookupWait <= 0) {
        _lookupWait = c_lookupInterval;
        FindScoreManager();
    }
}

// Returns whether the display is subscribed afterwards. Calling it again is harmless, since an
// existing subscription ends it early and no handler is added twice.
bool GameMainUI::FindScoreManager()
{
    if (_subscribed) {
        return true;
    }
    Core::GameCore* core = Core::GameCore::Instance();
    if (core == nullptr) {
        return false;
    }
    // An unregistered manager is an expected condition while a level starts, so it means "try
    // again later". Other exceptions pass through.
    try {
        _score = core->Get<ScoreManager>();
    } catch (const Core::ManagerNotRegisteredError&) {
        return false;
    }
    if (_score == nullptr) {
        return false;
    }
    Subscribe();
    return true;
}

// Needs a non-null _score and no existing subscription; FindScoreManager ensures both.
void GameMainUI::Subscribe()
{
    using Core::MakeHandler;
    _score->OnChanged.Add(MakeHandler<&GameMainUI::OnChanged>(this));
    _score->OnSwitchSuccess.Add(MakeHandler<&GameMainUI::OnSwitchSuccess>(this));
    _score->OnCoinCollected.Add(MakeHandler<&GameMainUI::OnCoinCollected>(this));
    _score->OnTrickSuccess.Add(MakeHandler<&GameMainUI::OnTrickSuccess>(this));
    _score->OnTrickFailed.Add(MakeHandler<&GameMainUI::OnTrickFailed>(this));
    _score->OnRailsSuccess.Add(MakeHandler<&GameMainUI::OnRailsSuccess>(this));
    _score->OnRailsFailed.Add(MakeHandler<&GameMainUI::OnRailsFailed>(this));
    _subscribed = true;
    // Points scored before the subscription raised events nobody here heard, so the total is
    // fetched once by hand.
    if (HeaderUI* header = Header()) {
        header->SetTotalScore(_score->TotalScore());
    }
}

// Builds the handlers anew from the same methods and object instead of storing them. The list must
// therefore mirror the one in Subscribe: a handler missing here would stay behind in the manager.
void GameMainUI::Unsubscribe()
{
    if (!_subscribed) {
        return;
    }
    using Core::MakeHandler;
    _score->OnChanged.Remove(MakeHandler<&GameMainUI::OnChanged>(this));
    _score->OnSwitchSuccess.Remove(MakeHandler<&GameMainUI::OnSwitchSuccess>(this));
    _score->OnCoinCollected.Remove(MakeHandler<&GameMainUI::OnCoinCollected>(this));
    _score->OnTrickSuccess.Remove(MakeHandler<&GameMainUI::OnTrickSuccess>(this));
    _score->OnTrickFailed.Remove(MakeHandler<&GameMainUI::OnTrickFailed>(this));
    _score->OnRailsSuccess.Remove(MakeHandler<&GameMainUI::OnRailsSuccess>(this));
    _score->OnRailsFailed.Remove(MakeHandler<&GameMainUI::OnRailsFailed>(this));
    _subscribed = false;
    // Released last, because the removals above still go through it.
    _score.reset();
}

// Refreshes the values of the trick in progress; the total is left to the success and coin
// handlers.
void GameMainUI::OnChanged()
{
    if (HeaderUI* header = Header()) {
        header->SetTrickCurr(_score->TrickLabel());
        header->SetTrickCurrGrab(_score->TrickGrabLabel());
        header->SetCurrentScore(_score->CurrentScore());
    }
}

void GameMainUI::OnSwitchSuccess()
{
    if (HeaderUI* header = Header()) {
        header->SetCurrentScore(_score->CurrentScore());
        header->SetTotalScore(_score->TotalScore());
    }
}

void GameMainUI::OnCoinCollected(Tricks::Scoring::CoinProps props)
{
    if (HeaderUI* header = Header()) {
        header->SetCurrentScore(_score->CurrentScore());
        header->SetTotalScore(_score->TotalScore());
    }
    // The notice shows this coin's own worth, not the running score: a coin worth 50 gives "+50".
    ShowCoinNotice(props.Score(), props.UiColor());
}

void GameMainUI::OnTrickSuccess()
{
    Engine::Core::Log::Info("(gameMainUI: OnTrickSuccess) " + _score->SuccessMessage());
    ShowNotice(_score->SuccessMessage(), true);
    if (HeaderUI* header = Header()) {
        header->SetCurrentScore(_score->CurrentScore());
        header->SetTotalScore(_score->TotalScore());
        // Must precede the title below. A non-empty grab hides the last-trick label, and a
        // non-empty title then shows it again and hides the current ones. Reversed, the finished
        // trick's title would vanish behind the grab.
        header->SetTrickCurrGrab(_score->TrickGrabLabel());
        const auto& tricks = _score->Ride().Tricks;
        // Calling back() on an empty list is undefined, so a ride without recorded tricks passes
        // an empty title.
        header->SetTrickLastSuccessful(tricks.empty() ? std::string() : tricks.back().Title());
    }
}

void GameMainUI::OnTrickFailed()
{
    ShowNotice(_score->FailedMessage(), false);
    if (HeaderUI* header = Header()) {
        header->SetCurrentScore(_score->CurrentScore());
        header->SetTrickCurrGrab(_score->TrickGrabLabel());
        // An empty title clears the text but does not switch labels, so the current trick's labels
        // keep their visibility.
        header->SetTrickLastSuccessful("");
    }
}

void GameMainUI::OnRailsSuccess()
{
    ShowNotice(_score->SuccessMessage(), true);
    if (HeaderUI* header = Header()) {
        header->SetCurrentScore(_score->CurrentScore());
        header->SetTotalScore(_score->TotalScore());
        const auto& tricks = _score->Ride().Tricks;
        header->SetTrickLastSuccessful(tricks.empty() ? std::string() : tricks.back().Title());
    }
}

void GameMainUI::OnRailsFailed()
{
    ShowNotice(_score->FailedMessage(), false);
    if (HeaderUI* header = Header()) {
        header->SetCurrentScore(_score->CurrentScore());
        header->SetTrickLastSuccessful("");
    }
}

namespace {

// Runs a notice through one cycle: rising for 1 s, held for 2 s, falling for 1 s, so 4 s in all.
// Without a UI system there are no tweens, and the notice simply stays fully visible.
void Flash(Engine::UI::CanvasGroup& group)
{
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    if (ui == nullptr) {
        group.SetAlpha(1.0f);
        return;
    }
    Engine::UI::Tweens& tweens = ui->GetTweens();
    tweens.KillTarget(group);
    // The callback runs a second later, when the group may have been destroyed. It therefore holds
    // a handle and looks up both the group and the UI system again.
    Engine::Core::Handle<Engine::UI::CanvasGroup> handle(&group);
    tweens.Fade(group, 1.0f, c_fadeIn).OnComplete([handle] {
        if (Engine::UI::CanvasGroup* target = handle.Get()) {
            if (Engine::UI::UISystem* now = Engine::UI::UISystem::Current()) {
                now->GetTweens().Fade(*target, 0.0f, c_fadeOut).SetDelay(c_hold);
            }
        }
    });
}

} // namespace

void GameMainUI::ShowNotice(const std::string& text, bool success)
{
    // Stored before the empty check, so an empty message replaces the remembered text while the
    // notice on screen is left alone.
    _noticeText = text;
    if (text.empty()) {
        return;
    }
    if (Engine::UI::Label* label = _tricksNoticeLabel.Get()) {
        label->SetText(text);
    }
    if (Engine::UI::Image* back = _tricksNoticeBack.Get()) {
        back->SetColour(PaletteColour(success ? "pine" : "berry", 0.92f));
    }
    if (Engine::UI::CanvasGroup* notice = _tricksNotice.Get()) {
        Flash(*notice);
    }
}

void GameMainUI::ShowCoinNotice(int score, const Engine::Math::Vec4& colour)
{
    if (Engine::UI::Label* label = _coinNoticeLabel.Get()) {
        label->SetText("+" + std::to_string(score));
    }
    if (Engine::UI::Image* back = _coinNoticeBack.Get()) {
        back->SetColour(colour);
    }
    if (Engine::UI::CanvasGroup* notice = _coinNotice.Get()) {
        Flash(*notice);
    }
}

// Does nothing without a world, a display or a header. An index outside the letter row is dropped
// by HeaderUI::ShowLetter.
void GameMainUI::ShowLetterOnHud(int index)
{
    if (!Engine::Core::World::HasInstance()) {
        return;
    }
    if (GameMainUI* hud = Engine::Core::World::Instance().FindObjectOfType<GameMainUI>(true)) {
        if (HeaderUI* header = hud->Header()) {
            header->ShowLetter(index);
        }
    }
}

} // namespace Game::UI
