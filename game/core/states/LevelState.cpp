/*
 * Drives one ride from scene load to result. The score manager goes into the locator first, then
 * the scene loads, the display opens and the bus subscriptions are made last. From there the bus
 * handlers take over, and finishing, exiting and restarting each end in Go with a freshly made
 * state. OnExit undoes the setup whether or not the load had finished.
 */
#include "game/core/states/LevelState.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/core/EventsManager.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/core/ServiceLocator.h"
#include "game/core/states/CareerState.h"
#include "game/core/states/LevelResultState.h"
#include "game/core/states/SceneLoading.h"
#include "game/player/PlayerEvents.h"
#include "game/services/SoundManager.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/ui/HeaderUIEvents.h"

#include <stdexcept>

namespace Game::Core::States {

using Tricks::Scoring::ScoreManager;

LevelState::LevelState(std::string sceneName) : _levelName(std::move(sceneName))
{
    // Checked here so that a nameless level fails where it is requested, not later inside the
    // entry coroutine.
    if (_levelName.empty()) {
        throw std::invalid_argument("sceneName not defined");
    }
}

void LevelState::OnEnter() { Start(Enter(Self<LevelState>())); }

Engine::Core::Routine LevelState::Enter(std::shared_ptr<LevelState> self)
{
    // Before the scene loads: the ride's components look for it as they wake.
    GameCore* core = GameCore::Instance();
    if (core == nullptr) {
        throw std::logic_error("(LevelState) no game core");
    }
    // OnExit unregisters the manager without looking at _subscribed, so leaving during the load
    // still removes it.
    self->Locator->RegisterNew<ScoreManager>(std::make_shared<ScoreManager>(core->Profile(), self->_levelName));
    co_yield LoadScene(self->_levelName);
    // Subscribing after the state has been left would put handlers on the bus that OnExit, already
    // past, would not remove.
    if (!self->IsCurrent()) {
        co_return;
    }
    // A level without its display is a broken build; the ride still runs and
    // finishes (with no stopwatch) rather than leaving the player stuck in it.
    if (UI::GameMainUI* ui = Engine::Core::World::Instance().FindObjectOfType<UI::GameMainUI>(true)) {
        self->_gameLevelUi = Engine::Core::Handle<UI::GameMainUI>(*ui);
        if (UI::HeaderUI* header = ui->Header()) {
            header->SetState(UI::HeaderUIStates::GameMainScreen);
        }
        ui->Open();
    } else {
        Engine::Core::Log::Error("(LevelState) the level " + self->_levelName + " has no GameMainUI");
    }
    if (Services::SoundManager* sound = Services::SoundManager::Instance()) {
        sound->MusicStop();
        sound->MusicPlayForLevel();
    }
    self->Subscribe();
}

void LevelState::Subscribe()
{
    EventsManager& bus = EventsManager::Instance();
    // The choice of finish event depends on the level name alone, which is set once in the
    // constructor. Unsubscribe repeats the same test and so arrives at the same event; change both
    // together.
    bus.Subscribe(IsEducation() ? EventId(Player::PlayerEvents::FinishEducation)
                                : EventId(Player::PlayerEvents::FinishLevel),
                  MakeHandler<&LevelState::OnFinish>(this));
    // OnPause is static and uses nothing of the state, so its handler is made without an object,
    // here and in Unsubscribe.
    bus.Subscribe(UI::HeaderUIEvents::OnPause, MakeHandler<&LevelState::OnPause>());
    bus.Subscribe(UI::HeaderUIEvents::OnExit, MakeHandler<&LevelState::OnExitClick>(this));
    bus.Subscribe(UI::HeaderUIEvents::OnRestart, MakeHandler<&LevelState::OnRestart>(this));
    _subscribed = true;
}

void LevelState::Unsubscribe()
{
    // OnExit calls this even when the entry routine never reached Subscribe, for example when the
    // state is left during the load.
    if (!_subscribed) {
        return;
    }
    _subscribed = false;
    EventsManager& bus = EventsManager::Instance();
    bus.UnSubscribe(IsEducation() ? EventId(Player::PlayerEvents::FinishEducation)
                                  : EventId(Player::PlayerEvents::FinishLevel),
                    MakeHandler<&LevelState::OnFinish>(this));
    bus.UnSubscribe(UI::HeaderUIEvents::OnPause, MakeHandler<&LevelState::OnPause>());
    bus.UnSubscribe(UI::HeaderUIEvents::OnExit, MakeHandler<&LevelState::OnExitClick>(this));
    bus.UnSubscribe(UI::HeaderUIEvents::OnRestart, MakeHandler<&LevelState::OnRestart>(this));
}

void LevelState::OnExit()
{
    if (Services::SoundManager* sound = Services::SoundManager::Instance()) {
        sound->WindPlay(false);
    }
    Locator->UnRegister<ScoreManager>();
    Unsubscribe();
}

void LevelState::OnFinish()
{
    GameCore* core = GameCore::Instance();
    if (core == nullptr) {
        return;
    }
    Model::LevelStat* level = core->Profile().Stats.Level(_levelName);
    // The time goes into the last entry of Rides. If the level has no record or no rides, nothing
    // is written, but the profile is still saved and the result state still entered.
    if (level != nullptr && !level->Rides.empty()) {
        const UI::HeaderUI* header = _gameLevelUi ? _gameLevelUi->Header() : nullptr;
        level->Rides.back().TimeSec = header != nullptr ? static_cast<float>(header->TimerSeconds) : 0.0f;
    }
    // Saved after the time is written, so that the stored profile includes it.
    core->ProfileSave();
    Go(std::make_shared<LevelResultState>(_levelName));
}

void LevelState::OnPause(bool paused)
{
    if (Services::SoundManager* sound = Services::SoundManager::Instance()) {
        sound->Pause(paused);
    }
    Engine::Core::Time::SetTimeScale(paused ? 0.0f : 1.0f);
}

void LevelState::OnExitClick()
{
    // The time scale belongs to the engine and not to this state. A player who exits from pause
    // would otherwise carry the scale of 0 into the career scene.
    Engine::Core::Time::SetTimeScale(1.0f);
    Go(std::make_shared<CareerState>(Career::Career::Views::Map));
}

void LevelState::OnRestart()
{
    Engine::Core::Time::SetTimeScale(1.0f);
    // A new object instead of a second entry into this one: it starts with no subscriptions and
    // registers its own score manager.
    Go(std::make_shared<LevelState>(_levelName));
}

} // namespace Game::Core::States
