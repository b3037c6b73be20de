/*
 * Sleeps against a running deadline, so oversleeping in one call shortens the next wait.
 */
#include "apps/glacemut/FramePacer.h"

#include <SDL.h>

namespace Game::App {

void FramePacer::Wait(int targetFps)
{
    if (targetFps < 1) {
        return;
    }
    const Uint64 frequency = SDL_GetPerformanceFrequency();
    const Uint64 period = frequency / static_cast<Uint64>(targetFps);
    const Uint64 now = SDL_GetPerformanceCounter();
    // On the first call, or over one period late, the schedule restarts from now.
    if (_nextFrameAt == 0 || now > _nextFrameAt + period) {
        _nextFrameAt = now;
    }
    _nextFrameAt += period;
    if (now < _nextFrameAt) {
        SDL_Delay(static_cast<Uint32>((_nextFrameAt - now) * 1000 / frequency));
    }
}

} // namespace Game::App
