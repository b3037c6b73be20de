/*
 * Turns raw key, button and axis changes into per-action state. Each setter stores the raw change
 * and then calls Refresh, which recomputes the actions from the bindings and records the edges;
 * the queries read those results. BeginFrame must run before a frame's events, since Refresh adds
 * to the pressed, released and held flags but never clears them. Stick and the two raw "down"
 * queries bypass the flags and read the current state.
 */
#include "engine/platform/InputActions.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::Platform {

namespace {
// A trigger counts as a pressed button past half its travel.
constexpr float c_triggerPressed = 0.5f;
} // namespace

ActionInput::ActionInput(InputBindings bindings) : _bindings(std::move(bindings)) {}

// Refresh at once, since the new bindings can change an action with no new event: one now bound to
// a held key counts as pressed, one that lost its key as released.
void ActionInput::SetBindings(InputBindings bindings)
{
    _bindings = std::move(bindings);
    Refresh();
}

void ActionInput::BeginFrame()
{
    _pressed.fill(false);
    _released.fill(false);
    // An action still down carries over as held, although no event may arrive for it in the new
    // frame.
    _heldThisFrame = _down;
}

void ActionInput::SetKey(SDL_Scancode key, bool down)
{
    if (key <= SDL_SCANCODE_UNKNOWN || key >= SDL_NUM_SCANCODES)
        return;
    _keys[key] = down;
    Refresh();
}

// Looks through every slot for the pad before claiming a free one; otherwise a pad in slot 1 would
// get a second entry once slot 0 was freed. Returns null when the pad is unknown and create is
// false, or all slots are taken.
ActionInput::Gamepad* ActionInput::FindPad(std::int32_t pad, bool create)
{
    for (Gamepad& candidate : _pads)
        if (candidate.Instance == pad)
            return &candidate;
    if (!create)
        return nullptr;
    for (Gamepad& candidate : _pads) {
        if (candidate.Instance < 0) {
            candidate = Gamepad{};
            candidate.Instance = pad;
            return &candidate;
        }
    }
    return nullptr;
}

void ActionInput::SetGamepadButton(std::int32_t pad, SDL_GameControllerButton button, bool down)
{
    // A negative id must stop here: -1 marks a free slot, so FindPad would match one.
    if (pad < 0 || button <= SDL_CONTROLLER_BUTTON_INVALID || button >= SDL_CONTROLLER_BUTTON_MAX)
        return;
    // Only a press claims a slot; a release from an unknown pad changes nothing.
    if (Gamepad* state = FindPad(pad, down)) {
        state->Buttons[button] = down;
        Refresh();
    }
}

void ActionInput::SetGamepadAxis(std::int32_t pad, SDL_GameControllerAxis axis, float value)
{
    // NaN has to be refused before the clamp, which would let it through.
    if (pad < 0 || axis <= SDL_CONTROLLER_AXIS_INVALID || axis >= SDL_CONTROLLER_AXIS_MAX || !std::isfinite(value))
        return;
    if (Gamepad* state = FindPad(pad, value != 0.0f)) {
        state->Axes[axis] = std::clamp(value, -1.0f, 1.0f);
        Refresh();
    }
}

void ActionInput::RemoveGamepad(std::int32_t pad)
{
    if (Gamepad* state = FindPad(pad, false)) {
        *state = Gamepad{};
        Refresh();
    }
}

void ActionInput::ReleaseAll()
{
    _keys.reset();
    for (Gamepad& pad : _pads)
        pad = Gamepad{};
    // Refreshing after the wipe gives every action that was down a normal release in this frame.
    Refresh();
}

bool ActionInput::AnyKey(const std::vector<SDL_Scancode>& keys) const
{
    return std::any_of(keys.begin(), keys.end(), [this](SDL_Scancode key) { return _keys[key]; });
}

bool ActionInput::IsDownNow(InputAction action) const
{
    const auto index = static_cast<std::size_t>(action);
    if (AnyKey(_bindings.ActionKeys[index]))
        return true;
    for (const Gamepad& pad : _pads) {
        if (pad.Instance < 0)
            continue;
        for (const GamepadControl& control : _bindings.ActionControls[index]) {
            if (control.IsAxis ? pad.Axes[control.Code] > c_triggerPressed : pad.Buttons[control.Code])
                return true;
        }
    }
    return false;
}

// Compares each action as a whole, not key by key: with two bound keys down, letting go of one is
// no release. Down and up within one frame leave pressed, released and held all set.
void ActionInput::Refresh()
{
    for (std::size_t a = 0; a < c_inputActionCount; ++a) {
        const bool down = IsDownNow(static_cast<InputAction>(a));
        if (down && !_down[a])
            _pressed[a] = true;
        if (!down && _down[a])
            _released[a] = true;
        _down[a] = down;
        _heldThisFrame[a] = _heldThisFrame[a] || down;
    }
}

Math::Vec2 ActionInput::Stick() const
{
    const auto direction = [this](StickDirection d) {
        return AnyKey(_bindings.StickKeys[static_cast<std::size_t>(d)]) ? 1.0f : 0.0f;
    };
    Math::Vec2 keys(direction(StickDirection::Right) - direction(StickDirection::Left),
                    direction(StickDirection::Up) - direction(StickDirection::Down));
    // Opposite keys cancel to zero and fall through to the gamepad. Normalizing turns up plus
    // right from (1, 1) into about (0.71, 0.71).
    if (keys != Math::Vec2(0.0f))
        return glm::normalize(keys);

    // The strongest pad steers; SDL's stick Y grows downwards, ours upwards.
    Math::Vec2 best(0.0f);
    for (const Gamepad& pad : _pads) {
        if (pad.Instance < 0)
            continue;
        const Math::Vec2 raw(pad.Axes[_bindings.StickAxisX], -pad.Axes[_bindings.StickAxisY]);
        if (glm::length(raw) > glm::length(best))
            best = raw;
    }
    const float length = glm::length(best);
    const float deadZone = _bindings.StickDeadZone;
    // Also keeps a zero length out of the division below when the dead zone is 0.
    if (length <= deadZone)
        return Math::Vec2(0.0f);
    // Rescale past the dead zone so that the stick still reaches every value
    // from 0 to 1 instead of jumping to the dead zone's edge.
    const float scaled = std::min(1.0f, (length - deadZone) / (1.0f - deadZone));
    // With a dead zone of 0.2, a deflection of 0.6 becomes 0.4 / 0.8 = 0.5 in the same direction.
    return best * (scaled / length);
}

bool ActionInput::IsHeld(InputAction action) const { return _heldThisFrame[static_cast<std::size_t>(action)]; }

bool ActionInput::WasPressed(InputAction action) const { return _pressed[static_cast<std::size_t>(action)]; }

bool ActionInput::WasReleased(InputAction action) const { return _released[static_cast<std::size_t>(action)]; }

bool ActionInput::IsKeyDown(SDL_Scancode key) const
{
    return key > SDL_SCANCODE_UNKNOWN && key < SDL_NUM_SCANCODES && _keys[key];
}

bool ActionInput::IsGamepadButtonDown(SDL_GameControllerButton button) const
{
    if (button < 0 || button >= SDL_CONTROLLER_BUTTON_MAX)
        return false;
    for (const Gamepad& pad : _pads)
        if (pad.Instance >= 0 && pad.Buttons.test(static_cast<std::size_t>(button)))
            return true;
    return false;
}

} // namespace Engine::Platform
