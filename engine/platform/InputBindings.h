#pragma once
// Engine::Platform::InputBindings — which keys and gamepad controls produce the
// ride's named actions (and the developer's debug-view toggle), loaded from assets/settings/InputBindings.json so that
// the mapping is data, not code. Read once at start-up on the main thread.
//
// File format (every field required, arrays may be empty):
//   { "keyboard": { "stick": { "up": [keys], "down": [...], "left": [...], "right": [...] },
//                   "jump": [keys], "rail": [...], "grab1": [...], "grab2": [...],
//                   "debugDraw": [...] },
//     "gamepad":  { "stick": { "x": axis, "y": axis, "deadZone": 0..0.95 },
//                   "jump": [controls], "rail": [...], "grab1": [...], "grab2": [...],
//                   "debugDraw": [...] } }
// Keys are SDL scancode names ("Space", "Left Shift"); gamepad controls are SDL
// game controller button names ("a", "leftshoulder") or the trigger axes
// ("lefttrigger", "righttrigger"), which count as held past half way.
#include "engine/platform/InputJson.h"

#include <SDL.h>

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Platform {

/// The ride's discrete actions besides the stick, then the toggle of the physics debug view.
enum class InputAction : std::uint8_t { Jump, Rail, Grab1, Grab2, DebugDraw };
inline constexpr std::size_t c_inputActionCount = 5;
/// The action's name in the bindings file ("jump", "rail", "grab1", "grab2", "debugDraw").
std::string_view InputActionName(InputAction action);

/// The stick's four key directions, in the order of InputBindings::StickKeys.
enum class StickDirection : std::uint8_t { Up, Down, Left, Right };

/// A gamepad control that can hold an action: a button, or a trigger axis.
struct GamepadControl {
    bool IsAxis = false;
    int Code = 0; ///< SDL_GameControllerButton, or SDL_GameControllerAxis when IsAxis

    bool operator==(const GamepadControl&) const = default;
};

struct InputBindings {
    std::array<std::vector<SDL_Scancode>, 4> StickKeys;                   ///< by StickDirection
    std::array<std::vector<SDL_Scancode>, c_inputActionCount> ActionKeys; ///< by InputAction
    SDL_GameControllerAxis StickAxisX = SDL_CONTROLLER_AXIS_LEFTX;
    SDL_GameControllerAxis StickAxisY = SDL_CONTROLLER_AXIS_LEFTY;
    float StickDeadZone = 0.2f; ///< radial, as a fraction of full deflection
    std::array<std::vector<GamepadControl>, c_inputActionCount> ActionControls; ///< by InputAction

    /// Reads the bindings from a parsed document; errors name its file and the field.
    static InputBindings FromJson(const InputJson::Node& json);
    /// Parses bindings text that came from fileName (for messages).
    static InputBindings Parse(std::string_view text, std::string fileName);
    /// Loads a bindings file; throws InputDataError naming the file and the field.
    static InputBindings Load(const std::string& path);
};

} // namespace Engine::Platform
