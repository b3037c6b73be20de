/*
 * Tracks the back key with two flags, the current state and a latch for the frame, which the
 * pump's frame-start call clears before new events arrive.
 */
#include "engine/platform/BackKey.h"

namespace Engine::Platform {

BackKey& BackKey::Main()
{
    static BackKey key;
    return key;
}

void BackKey::Attach(EventPump& pump)
{
    pump.AddFrameStart([this] { BeginFrame(); });
    pump.AddHandler([this](const SDL_Event& event) { Handle(event); });
}

bool BackKey::IsBackKey(const SDL_Keysym& key)
{
    return key.sym == SDLK_ESCAPE || key.sym == SDLK_AC_BACK || key.scancode == SDL_SCANCODE_AC_BACK;
}

void BackKey::Handle(const SDL_Event& event)
{
    if ((event.type != SDL_KEYDOWN && event.type != SDL_KEYUP) || !IsBackKey(event.key.keysym)) {
        return;
    }
    if (event.type == SDL_KEYDOWN) {
        _down = true;
        _pressedThisFrame = true;
    } else {
        // The latch stays set, so a tap within one Pump reads as held until the next.
        _down = false;
    }
}

} // namespace Engine::Platform
