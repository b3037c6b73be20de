/*
 * Drives the header: its ride and menu halves, the stopwatch, the score and trick texts, the
 * letter row and the way into the pause popup. SetState picks the half and starts or stops the
 * stopwatch, while Open clears the texts, so a ride needs both calls. The timer's callback points
 * at this object, which is why closing, disabling, destroying and destruction all stop it. Pausing
 * opens the popup and publishes an event; the header does not halt the game itself.
 */
#include "game/ui/HeaderUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"
#include "game/ui/PaletteColour.h"
#include "game/core/EventsManager.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/core/MonoHelper.h"
#include "game/core/Timer.h"
#include "game/services/utils/TimeUtils.h"
#include "game/ui/GamePopup.h"
#include "game/ui/HeaderUIEvents.h"
#include "game/ui/SimpleButton.h"

#include <cmath>

namespace Game::UI {

namespace {

// Labels are optional: a template may leave one out, and its updates are then skipped.
void SetText(const Engine::Core::Handle<Engine::UI::Label>& label, const std::string& text)
{
    if (Engine::UI::Label* target = label.Get()) {
        target->SetText(text);
    }
}

void SetShown(const Engine::Core::Handle<Engine::UI::Label>& label, bool shown)
{
    if (Engine::UI::Label* target = label.Get()) {
        target->GetGameObject().SetActive(shown);
    }
}

} // namespace

void HeaderUI::Register(Engine::Core::TypeRegistry& types)
{
    auto builder = types.Component<HeaderUI>("HeaderUI");
    AddFields(builder);
    builder.Field("headerGameMain", &HeaderUI::_headerGameMain)
        .Field("headerMenu", &HeaderUI::_headerMenu)
        .Field("scoreLabel", &HeaderUI::_scoreLabel)
        .Field("timeLabel", &HeaderUI::_timeLabel)
        .Field("currentLabel", &HeaderUI::_currentLabel)
        .Field("trickCurrLabel", &HeaderUI::_trickCurrLabel)
        .Field("trickCurrGrabLabel", &HeaderUI::_trickCurrGrabLabel)
        .Field("trickLastLabel", &HeaderUI::_trickLastLabel)
        .Field("pauseButton", &HeaderUI::_pauseButton)
        .Field("letters", &HeaderUI::_letters)
        .Field("experienceLabel", &HeaderUI::_experienceLabel)
        .Field("coinsLabel", &HeaderUI::_coinsLabel)
        .Field("gamePopup", &HeaderUI::_gamePopup);
}

// The state is copied but the timer is not, and the seconds restart at 0. A copy of a running ride
// header therefore has a still stopwatch until SetState is called on it.
HeaderUI::HeaderUI(const HeaderUI& other)
    : GameUI(other),
      TimerSeconds(0),
      _state(other._state),
      _headerGameMain(other._headerGameMain),
      _headerMenu(other._headerMenu),
      _scoreLabel(other._scoreLabel),
      _timeLabel(other._timeLabel),
      _currentLabel(other._currentLabel),
      _trickCurrLabel(other._trickCurrLabel),
      _trickCurrGrabLabel(other._trickCurrGrabLabel),
      _trickLastLabel(other._trickLastLabel),
      _pauseButton(other._pauseButton),
      _letters(other._letters),
      _experienceLabel(other._experienceLabel),
      _coinsLabel(other._coinsLabel),
      _gamePopup(other._gamePopup)
{
}

HeaderUI::~HeaderUI() { StopTimer(); }

void HeaderUI::Start()
{
    if (SimpleButton* pause = _pauseButton.Get()) {
        pause->SetCallback(Core::MakeHandler<&HeaderUI::OnPauseClick>(this));
    }
    // Applies a state that was set or copied before the first frame.
    ShowParts();
    UpdateXp();
}

void HeaderUI::SetState(HeaderUIStates state)
{
    _state = state;
    // Stops the old timer even when the state stays the same; otherwise entering GameMainScreen
    // twice would leave two timers counting.
    StopTimer();
    if (state == HeaderUIStates::GameMainScreen) {
        TimerSeconds = 0;
        SetText(_timeLabel, TimeText());
        // The id can still be taken by a timer stopped this frame (the host
        // sweeps stopped timers a frame later); the stopwatch runs all the same.
        _timer = Core::MonoHelper::AddTimer(
            Core::Seconds(1.0), [this] { Tick(); }, c_timerId);
        if (_timer == nullptr) {
            _timer = Core::MonoHelper::AddTimer(Core::Seconds(1.0), [this] { Tick(); });
        }
    }
    ShowParts();
}

// GameMainScreen shows the ride half, and any other state shows the menu half.
void HeaderUI::ShowParts()
{
    if (Engine::UI::RectTransform* ride = _headerGameMain.Get()) {
        ride->GetGameObject().SetActive(_state == HeaderUIStates::GameMainScreen);
    }
    if (Engine::UI::RectTransform* menu = _headerMenu.Get()) {
        menu->GetGameObject().SetActive(_state != HeaderUIStates::GameMainScreen);
    }
}

void HeaderUI::Tick()
{
    ++TimerSeconds;
    SetText(_timeLabel, TimeText());
}

std::string HeaderUI::TimeText() const { return Services::Utils::TimeUtils::SecondsToDurationTime(TimerSeconds, true); }

// May be called repeatedly; once the timer is released, further calls do nothing.
void HeaderUI::StopTimer()
{
    if (_timer != nullptr) {
        _timer->Stop();
        _timer.reset();
    }
}

void HeaderUI::Open()
{
    SetCurrentScore(0);
    SetTrickCurr("");
    SetTrickCurrGrab("");
    SetTrickLastSuccessful("");
    // Written directly instead of through SetTotalScore, so the reset is immediate and the next
    // total counts up from 0.
    _totalScore = 0;
    SetText(_scoreLabel, "0");
    // Shows the seconds as they stand; setting them to 0 is SetState's job.
    SetText(_timeLabel, TimeText());
    GameUI::Open();
}

void HeaderUI::Close()
{
    StopTimer();
    if (GamePopup* popup = _gamePopup.Get()) {
        // Hide publishes nothing, so closing the header does not announce a resume.
        popup->Hide();
    }
    GameUI::Close();
}

// Enabling the header again does not bring the stopwatch back; the next SetState with
// GameMainScreen starts it from 0.
void HeaderUI::OnDisable() { StopTimer(); }

void HeaderUI::OnDestroy()
{
    StopTimer();
    GameUI::OnDestroy();
}

void HeaderUI::Update()
{
    if (_state != HeaderUIStates::GameMainScreen || !IsOpen()) {
        return;
    }
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // The two popup checks cover both update orders. If the header runs first, the popup is still
    // open; if the popup runs first, it is closed but stamped with this frame.
    GamePopup* popup = _gamePopup.Get();
    // The press that closed the popup in this frame is not a new pause.
    if (ui != nullptr && ui->WasBackPressed() &&
        (popup == nullptr || (!popup->IsOpen() && !popup->ClosedThisFrame()))) {
        Pause();
    }
}

void HeaderUI::OnPauseClick() { Pause(); }

GamePopup* HeaderUI::Popup() const { return _gamePopup.Get(); }

void HeaderUI::SetPopup(GamePopup* popup) { _gamePopup = Engine::Core::Handle<GamePopup>(popup); }

// Without a popup the pause is still published. With one already open nothing happens, so
// OnPause(true) is not sent twice for one pause.
void HeaderUI::Pause()
{
    GamePopup* popup = _gamePopup.Get();
    if (popup != nullptr) {
        if (popup->IsOpen()) {
            return;
        }
        popup->SetTitleKey("pause");
        popup->Open();
    }
    Core::EventsManager::Instance().Publish(HeaderUIEvents::OnPause, true);
}

void HeaderUI::SetCurrentScore(int score)
{
    // A score of 150 reads "+150"; 0 empties and hides the label.
    SetText(_currentLabel, score != 0 ? "+" + std::to_string(score) : "");
    SetShown(_currentLabel, score != 0);
}

// Counts the label to the new total within one second. The count starts from the previous target,
// not from the number on screen: if 300 arrives while the label is still climbing from 100 to 250,
// the new count runs from 250 to 300.
void HeaderUI::SetTotalScore(int score)
{
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // Without a UI system or a label there is nothing to animate, so the value is set directly.
    if (ui == nullptr || !_scoreLabel) {
        _totalScore = score;
        SetText(_scoreLabel, std::to_string(score));
        return;
    }
    // Two counts running at once would both write to the same label.
    ui->GetTweens().Kill(static_cast<Engine::UI::Tween::Id>(_countTween));
    const float from = static_cast<float>(_totalScore);
    // The label may be destroyed during the count, so the callback holds a handle and checks it at
    // each step.
    Engine::Core::Handle<Engine::UI::Label> label = _scoreLabel;
    // The count runs on game time: a paused ride's score stops counting with it.
    Engine::UI::Tween& tween = ui->GetTweens()
                                   .Number(
                                       from, static_cast<float>(score), 1.0f,
                                       [label](float value) {
                                           if (Engine::UI::Label* target = label.Get()) {
                                               target->SetText(std::to_string(std::lround(value)));
                                           }
                                       },
                                       _scoreLabel.Get())
                                   .SetScaled(true);
    // Stored at once, not when the count ends, so the next call starts from this target.
    _totalScore = score;
    _countTween = tween.GetId();
}

// The current labels and the last-trick label replace each other. An empty name clears the text
// without switching, so the last title can stay visible between tricks.
void HeaderUI::SetTrickCurr(const std::string& name)
{
    SetText(_trickCurrLabel, name);
    if (!name.empty()) {
        SetShown(_trickCurrLabel, true);
        SetShown(_trickLastLabel, false);
    }
}

void HeaderUI::SetTrickCurrGrab(const std::string& name)
{
    SetText(_trickCurrGrabLabel, name);
    if (!name.empty()) {
        SetShown(_trickCurrGrabLabel, true);
        SetShown(_trickLastLabel, false);
    }
}

void HeaderUI::SetTrickLastSuccessful(const std::string& title)
{
    SetText(_trickLastLabel, title);
    if (!title.empty()) {
        SetShown(_trickLastLabel, true);
        SetShown(_trickCurrLabel, false);
        SetShown(_trickCurrGrabLabel, false);
    }
}

void HeaderUI::ShowLetter(int index)
{
    Engine::UI::RectTransform* letters = _letters.Get();
    // The index counts child cells from 0: a row of five accepts 0 to 4. Checking here keeps
    // GetChild from being asked for a cell that does not exist.
    if (letters == nullptr || index < 0 || index >= static_cast<int>(letters->GetTransform().ChildCount())) {
        return;
    }
    Engine::Core::GameObject& cell = letters->GetTransform().GetChild(static_cast<std::size_t>(index)).GetGameObject();
    if (auto* image = cell.GetComponent<Engine::UI::Image>()) {
        image->SetColour(PaletteColour("sun"));
    }
    if (auto* label = cell.GetComponentInChildren<Engine::UI::Label>()) {
        label->SetColour(PaletteColour("white"));
    }
}

// Adds up the coins of the rides stored in the profile: rides with 3 and 5 coins on one level and
// 4 on another give 12. Start calls it once, so the header's Open and SetState do not refresh
// these numbers.
void HeaderUI::UpdateXp()
{
    Core::GameCore* core = Core::GameCore::Instance();
    if (core == nullptr) {
        return;
    }
    const Model::PlayerModel& profile = core->Profile();
    SetText(_experienceLabel, std::to_string(profile.Xp));
    int coins = 0;
    for (const Model::LevelStat& level : profile.Stats.Levels) {
        for (const Model::RideStat& ride : level.Rides) {
            coins += ride.CoinsCount();
        }
    }
    SetText(_coinsLabel, std::to_string(coins));
}

} // namespace Game::UI
