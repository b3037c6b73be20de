/*
 * Turns SDL events into focus, pause and quit state. Attach registers Handle with the pump; focus
 * and pause go through setters that drop repeats before calling the listener, while quit only
 * raises a flag.
 */
#include "engine/platform/AppEvents.h"

namespace Engine::Platform {

void AppEvents::Attach(EventPump& pump)
{
    pump.AddHandler([this](const SDL_Event& event) { Handle(event); });
}

void AppEvents::Handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        _quitRequested = true;
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        SetPaused(true);
        break;
    case SDL_APP_DIDENTERFOREGROUND:
        SetPaused(false);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
            SetFocus(true);
        } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            SetFocus(false);
        }
        break;
    default:
        break;
    }
}

void AppEvents::SetFocus(bool hasFocus)
{
    // The state starts as false, so a loss before the first gain is not reported.
    if (hasFocus == _hasFocus) {
        return;
    }
    // Stored before the callback, so a listener that asks HasFocus sees the new value.
    _hasFocus = hasFocus;
    if (_listener.FocusChanged) {
        _listener.FocusChanged(hasFocus);
    }
}

void AppEvents::SetPaused(bool paused)
{
    if (paused == _paused) {
        return;
    }
    _paused = paused;
    if (_listener.PauseChanged) {
        _listener.PauseChanged(paused);
    }
}

} // namespace Engine::Platform
