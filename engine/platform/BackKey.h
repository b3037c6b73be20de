#pragma once
// Engine::Platform::BackKey — the platform back key as a held state per frame:
// the Android back button (SDL's AC_BACK) and Escape on the desktop.
//
// Main thread only. Feed it from the EventPump (Attach). A press and release
// that both fall between two frames still reads as held for that one frame,
// so a quick tap is never lost.
#include "engine/platform/EventPump.h"

namespace Engine::Platform {

class BackKey {
public:
    /// The back key the game reads (the game executable attaches it to its pump).
    static BackKey& Main();

    /// Starts listening to the pump's events; the pump must outlive this object.
    void Attach(EventPump& pump);

    /// Whether the back key was down at any time since the last frame began.
    bool IsHeld() const { return _down || _pressedThisFrame; }

    /// Feeds one SDL event (Attach does this for the pump's events).
    void Handle(const SDL_Event& event);
    /// Starts a new frame: a key released before it no longer reads as held.
    void BeginFrame() { _pressedThisFrame = false; }

    /// Whether the key event is one of the back keys.
    static bool IsBackKey(const SDL_Keysym& key);

private:
    bool _down = false;
    bool _pressedThisFrame = false;
};

} // namespace Engine::Platform
