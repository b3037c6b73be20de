#pragma once
// Building input scripts for the ride tests: keys and fingers by frame.
#include "engine/platform/InputScript.h"

#include <SDL.h>

#include <string>
#include <vector>

namespace RideTest {

class Script {
public:
    /// Frames are counted at 60 per second from the script's start.
    static std::uint64_t Frame(double seconds) { return static_cast<std::uint64_t>(seconds * 60.0 + 0.5); }

    Script& KeyDown(double at, SDL_Scancode key)
    {
        return Add(at, Key(Engine::Platform::InputEventKind::KeyDown, key));
    }
    Script& KeyUp(double at, SDL_Scancode key) { return Add(at, Key(Engine::Platform::InputEventKind::KeyUp, key)); }
    /// A key held from `at` for `seconds`.
    Script& Hold(double at, double seconds, SDL_Scancode key) { return KeyDown(at, key).KeyUp(at + seconds, key); }
    Script& Tap(double at, SDL_Scancode key) { return Hold(at, 0.05, key); }
    Script& FingerDown(double at, int finger, float x, float y)
    {
        return Add(at, Pointer(Engine::Platform::InputEventKind::PointerDown, finger, x, y));
    }
    Script& FingerMove(double at, int finger, float x, float y)
    {
        return Add(at, Pointer(Engine::Platform::InputEventKind::PointerMove, finger, x, y));
    }
    Script& FingerUp(double at, int finger, float x, float y)
    {
        return Add(at, Pointer(Engine::Platform::InputEventKind::PointerUp, finger, x, y));
    }

    /// The script, events sorted by frame (stable, so same-frame events keep their order).
    Engine::Platform::InputScript Build() const;

private:
    static Engine::Platform::InputEvent Key(Engine::Platform::InputEventKind kind, SDL_Scancode key);
    static Engine::Platform::InputEvent Pointer(Engine::Platform::InputEventKind kind, int finger, float x, float y);
    Script& Add(double at, const Engine::Platform::InputEvent& event);

    std::vector<Engine::Platform::InputScriptEntry> _entries;
};

} // namespace RideTest
