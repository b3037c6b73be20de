#pragma once
// Engine::Platform::ActionInput — keyboard and game controllers turned into the
// ride's named actions (a stick vector, jump, rail, grab1, grab2, and the
// developer's debugDraw) through the data in InputBindings, so that a ride can
// be played without touch. The back key is BackKey's (engine/platform/BackKey.h).
//
// Owned by Input; main thread only. State changes only through the calls
// below (fed from SDL events or an input script), never by polling SDL's
// keyboard state, so that a script drives it exactly like live keys.
//
// "Held" is per frame: an action counts as held in a frame if it was down at
// any moment of it, so a press and release between two frames is not lost.
#include "engine/platform/InputBindings.h"

#include "engine/math/Types.h"

#include <SDL.h>

#include <array>
#include <bitset>
#include <cstdint>

namespace Engine::Platform {

class ActionInput {
public:
    /// More controllers than this are ignored; the ride has one player.
    static constexpr int c_maxGamepads = 4;

    /// Starts with the given bindings.
    explicit ActionInput(InputBindings bindings = {});

    /// Replaces the bindings; held keys stay held.
    void SetBindings(InputBindings bindings);
    const InputBindings& Bindings() const { return _bindings; }

    // --- Raw input, fed by Input --------------------------------------------
    /// Starts a frame: forgets which actions were pressed or released in the last one.
    void BeginFrame();
    /// A key went down or up.
    void SetKey(SDL_Scancode key, bool down);
    /// A controller button went down or up; pad is the controller's instance id.
    void SetGamepadButton(std::int32_t pad, SDL_GameControllerButton button, bool down);
    /// A controller axis moved; value in [-1, 1] (triggers [0, 1]).
    void SetGamepadAxis(std::int32_t pad, SDL_GameControllerAxis axis, float value);
    /// A controller was unplugged: its buttons and axes return to rest.
    void RemoveGamepad(std::int32_t pad);
    /// Releases every key and control (focus lost): nothing stays stuck down.
    void ReleaseAll();

    // --- Queries for the game -----------------------------------------------
    /// The stick, length at most 1, Y up. Keys win over the gamepad when both are used.
    Math::Vec2 Stick() const;
    /// Whether the action was down at any moment of this frame.
    bool IsHeld(InputAction action) const;
    /// Whether the action went down in this frame.
    bool WasPressed(InputAction action) const;
    /// Whether the action went up in this frame.
    bool WasReleased(InputAction action) const;
    /// Whether a key is down now.
    bool IsKeyDown(SDL_Scancode key) const;
    /// Whether a button is down now on any controller (menus read the d-pad and A / B).
    bool IsGamepadButtonDown(SDL_GameControllerButton button) const;

private:
    struct Gamepad {
        std::int32_t Instance = -1;
        std::bitset<SDL_CONTROLLER_BUTTON_MAX> Buttons;
        std::array<float, SDL_CONTROLLER_AXIS_MAX> Axes{};
    };

    Gamepad* FindPad(std::int32_t pad, bool create);
    bool IsDownNow(InputAction action) const;
    bool AnyKey(const std::vector<SDL_Scancode>& keys) const;
    void Refresh();

    InputBindings _bindings;
    std::bitset<SDL_NUM_SCANCODES> _keys;
    std::array<Gamepad, c_maxGamepads> _pads{};
    std::array<bool, c_inputActionCount> _down{};
    std::array<bool, c_inputActionCount> _heldThisFrame{};
    std::array<bool, c_inputActionCount> _pressed{};
    std::array<bool, c_inputActionCount> _released{};
};

} // namespace Engine::Platform
