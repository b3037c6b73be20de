#pragma once
// Engine::Platform::AppEvents — application focus, pause/resume and quit, as
// the OS reports them through SDL, turned into the three calls the engine core
// fans out to components (OnApplicationFocus, OnApplicationPause,
// OnApplicationQuit).
//
// Focus follows the window's keyboard focus. Pause is the mobile life cycle:
// SDL_APP_WILLENTERBACKGROUND pauses, SDL_APP_DIDENTERFOREGROUND resumes; each
// change is reported once even when SDL repeats it. A quit request (window
// closed, SIGINT, SDL_APP_TERMINATING) only sets QuitRequested: the game loop
// ends its frame and then calls the quit fan-out, so quit runs exactly once.
// Main thread only.
#include "engine/platform/EventPump.h"

#include <functional>

namespace Engine::Platform {

class AppEvents {
public:
    /// Where the events go; any may be empty.
    struct Listener {
        std::function<void(bool hasFocus)> FocusChanged;
        std::function<void(bool paused)> PauseChanged;
    };

    /// Starts listening to the pump's events; the pump must outlive this object.
    void Attach(EventPump& pump);
    /// Sets who receives focus and pause changes.
    void SetListener(Listener listener) { _listener = std::move(listener); }

    /// Feeds one SDL event (Attach does this for the pump's events).
    void Handle(const SDL_Event& event);

    /// Whether the OS or the player asked the game to end.
    bool QuitRequested() const { return _quitRequested; }
    /// Asks the game loop to end after the current frame.
    void RequestQuit() { _quitRequested = true; }
    /// The focus state last reported.
    bool HasFocus() const { return _hasFocus; }
    /// The pause state last reported.
    bool IsPaused() const { return _paused; }

private:
    void SetFocus(bool hasFocus);
    void SetPaused(bool paused);

    Listener _listener;
    bool _hasFocus = false;
    bool _paused = false;
    bool _quitRequested = false;
};

} // namespace Engine::Platform
