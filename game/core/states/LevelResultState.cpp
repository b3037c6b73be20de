/*
 * Shows the result of one level from a coroutine that resumes once the scene is loaded. The
 * level's name, held since construction, is passed to the screen, and the screen's two events
 * decide the next state: back to the map or into a ride. Both handlers are added on entry and
 * removed on exit.
 */
#include "game/core/states/LevelResultState.h"

#include "engine/core/World.h"
#include "game/core/GameConstants.h"
#include "game/core/Handler.h"
#include "game/core/states/CareerState.h"
#include "game/core/states/LevelState.h"
#include "game/core/states/SceneLoading.h"
#include "game/services/SoundManager.h"

#include <stdexcept>

namespace Game::Core::States {

void LevelResultState::OnEnter() { Start(Enter(Self<LevelResultState>())); }

Engine::Core::Routine LevelResultState::Enter(std::shared_ptr<LevelResultState> self)
{
    co_yield LoadScene(GameConstants::LevelResultScene);
    // Left during the load: stop before touching a screen that belongs to another state's time,
    // and before adding handlers that OnExit can no longer take off.
    if (!self->IsCurrent()) {
        co_return;
    }
    Career::LevelResult* found = Engine::Core::World::Instance().FindObjectOfType<Career::LevelResult>(true);
    if (found == nullptr) {
        throw std::runtime_error(std::string("(LevelResultState) the scene ") + GameConstants::LevelResultScene +
                                 " has no LevelResult");
    }
    self->levelResult = Engine::Core::Handle<Career::LevelResult>(*found);
    found->SetSceneName(self->levelName);
    found->OnCareer.Add(MakeHandler<&LevelResultState::OnCareer>(self.get()));
    found->OnLevelStart.Add(MakeHandler<&LevelResultState::OnLevelStart>(self.get()));
    if (Services::SoundManager* sound = Services::SoundManager::Instance()) {
        sound->MusicStop();
        sound->MusicPlayForLevelResult();
    }
}

void LevelResultState::OnExit()
{
    // MakeHandler is given the same method and object as on entry, so that Remove can match what
    // Add stored. A null screen means there is nothing to detach from.
    if (Career::LevelResult* screen = levelResult.Get()) {
        screen->OnCareer.Remove(MakeHandler<&LevelResultState::OnCareer>(this));
        screen->OnLevelStart.Remove(MakeHandler<&LevelResultState::OnLevelStart>(this));
    }
}

void LevelResultState::OnCareer() { Go(std::make_shared<CareerState>(Career::Career::Views::Map)); }

void LevelResultState::OnLevelStart(std::string sceneName) { Go(std::make_shared<LevelState>(std::move(sceneName))); }

} // namespace Game::Core::States
