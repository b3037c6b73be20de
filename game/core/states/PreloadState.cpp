/*
 * Waits in a coroutine for the sound manager, then hands the machine its next state. The callback
 * is run from OnExit, so it follows from leaving this state by whichever route.
 */
#include "game/core/states/PreloadState.h"

#include "game/core/states/CareerState.h"
#include "game/services/SoundManager.h"

namespace Game::Core::States {

PreloadState::PreloadState(std::function<void()> initCallback, NextState next)
    : _initCallback(std::move(initCallback)), _next(std::move(next))
{
}

void PreloadState::OnEnter() { Start(Enter(Self<PreloadState>())); }

Engine::Core::Routine PreloadState::Enter(std::shared_ptr<PreloadState> self)
{
    while (Services::SoundManager::Instance() == nullptr) {
        co_yield Engine::Core::WaitFrame();
        if (!self->IsCurrent()) {
            co_return;
        }
    }
    if (!self->IsCurrent()) {
        co_return;
    }
    self->Go(self->_next ? self->_next() : std::make_shared<CareerState>(Career::Career::Views::_Unknown));
}

void PreloadState::OnExit()
{
    // A moved-from std::function has an unspecified value, so the member is cleared explicitly,
    // and before the call, so that a repeated exit cannot run the callback twice.
    if (std::function<void()> callback = std::move(_initCallback)) {
        _initCallback = nullptr;
        callback();
    }
}

} // namespace Game::Core::States
