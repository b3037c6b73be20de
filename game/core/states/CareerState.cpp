/*
 * Runs the career screen from a coroutine: the scene loads, then the screen is looked up, wired to
 * this state and given its view and music. The same handler is added on entry and removed on exit,
 * and a level start arriving through it sends the machine on to a ride.
 */
#include "game/core/states/CareerState.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/GameConstants.h"
#include "game/core/Handler.h"
#include "game/core/states/LevelState.h"
#include "game/core/states/SceneLoading.h"
#include "game/services/SoundManager.h"

#include <stdexcept>

namespace Game::Core::States {

void CareerState::OnEnter() { Start(Enter(Self<CareerState>())); }

Engine::Core::Routine CareerState::Enter(std::shared_ptr<CareerState> self)
{
    co_yield LoadScene(GameConstants::CareerScene);
    // The state can be left while the load is pending. OnExit has then already run, so a handler
    // added now would stay on the screen with nothing to remove it.
    if (!self->IsCurrent()) {
        co_return;
    }
    Career::Career* found = Engine::Core::World::Instance().FindObjectOfType<Career::Career>(true);
    if (found == nullptr) {
        throw std::runtime_error(std::string("(CareerState) the scene ") + GameConstants::CareerScene +
                                 " has no Career");
    }
    self->career = Engine::Core::Handle<Career::Career>(*found);
    found->OnLevelStart.Add(MakeHandler<&CareerState::OnLevelStart>(self.get()));
    if (self->_view != Career::Career::Views::_Unknown) {
        found->SetView(self->_view);
    }
    if (Services::SoundManager* sound = Services::SoundManager::Instance()) {
        sound->MusicStop();
        sound->MusicPlayForCareer();
    }
}

void CareerState::OnExit()
{
    // Still null when the state is left before the scene was loaded; no handler was added in that
    // case.
    if (Career::Career* screen = career.Get()) {
        screen->OnLevelStart.Remove(MakeHandler<&CareerState::OnLevelStart>(this));
    }
}

void CareerState::OnLevelStart(std::string sceneName) { Go(std::make_shared<LevelState>(std::move(sceneName))); }

} // namespace Game::Core::States
