/*
 * Puts entry routines on the shared host and funnels state changes through one check, so that a
 * state already left cannot move the machine; its request is logged and dropped.
 */
#include "game/core/states/StateRoutine.h"

#include "engine/core/Log.h"
#include "game/core/GameFSM.h"
#include "game/core/MonoHelper.h"

namespace Game::Core::States {

void StateRoutine::Start(Engine::Core::Routine routine) { MonoHelper::StartCoroutine(std::move(routine)); }

void StateRoutine::Go(std::shared_ptr<BaseGameState> next)
{
    const std::shared_ptr<StateRoutine> keep = shared_from_this();
    if (GameFSM* fsm = FSM) {
        fsm->SetState(std::move(next));
    } else {
        Engine::Core::Log::Warning("(gameState) " + ToString() + " is no longer current; " + next->ToString() +
                                   " not entered");
    }
}

} // namespace Game::Core::States
