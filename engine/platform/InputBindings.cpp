/*
 * Builds the bindings from JSON, stopping with an error at the first field that is missing,
 * unknown or of the wrong kind. Parse and Load differ only in where the text comes from. FromJson
 * checks the member names of each object before reading its values, then fills the arrays by
 * index, so the name tables here must keep the order of the enums.
 */
#include "engine/platform/InputBindings.h"

namespace Engine::Platform {

namespace {
// Indexed by InputAction, both for InputActionName and to fill the action arrays. A new action
// also needs its name in the two member lists in FromJson.
constexpr std::array<std::string_view, c_inputActionCount> c_actionNames{"jump", "rail", "grab1", "grab2", "debugDraw"};
// In the order of StickDirection, which ActionInput::Stick uses to index StickKeys.
constexpr std::array<std::string_view, 4> c_directionNames{"up", "down", "left", "right"};
// Past this a stick could never leave its dead zone on a worn pad.
constexpr double c_maxDeadZone = 0.95;

using InputJson::Node;

// An empty array gives an empty list, so that action or direction has no key; a missing one is an
// error.
std::vector<SDL_Scancode> KeyList(const Node& object, std::string_view name)
{
    std::vector<SDL_Scancode> keys;
    for (const Node& item : InputJson::Array(InputJson::Required(object, name)).AsArray())
        keys.push_back(InputJson::Key(item));
    return keys;
}

// Tries the name as an axis first, then as a button. "lefttrigger" becomes an axis control and "a"
// a button control, while "leftx" is refused with its own message rather than as an unknown
// button.
GamepadControl Control(const Node& value)
{
    const std::string name = InputJson::String(value);
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return {true, axis};
    if (axis != SDL_CONTROLLER_AXIS_INVALID)
        InputJson::Fail(value, "stick axis '" + name + "' cannot hold an action (use a button or a trigger)");
    return {false, InputJson::Button(value)};
}

std::vector<GamepadControl> ControlList(const Node& object, std::string_view name)
{
    std::vector<GamepadControl> controls;
    for (const Node& item : InputJson::Array(InputJson::Required(object, name)).AsArray())
        controls.push_back(Control(item));
    return controls;
}

SDL_GameControllerAxis StickAxis(const Node& object, std::string_view name)
{
    // Kept as a node, not just its text, so that the trigger error below can name the field.
    const Node value = InputJson::Required(object, name);
    const SDL_GameControllerAxis axis = InputJson::Axis(value);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        InputJson::Fail(value, "a trigger cannot steer (use leftx, lefty, rightx or righty)");
    return axis;
}
} // namespace

std::string_view InputActionName(InputAction action) { return c_actionNames[static_cast<std::size_t>(action)]; }

InputBindings InputBindings::FromJson(const Node& json)
{
    InputBindings bindings;
    InputJson::OnlyMembers(InputJson::Object(json), {"keyboard", "gamepad"});

    const Node keyboard = InputJson::Required(json, "keyboard");
    InputJson::OnlyMembers(InputJson::Object(keyboard), {"stick", "jump", "rail", "grab1", "grab2", "debugDraw"});
    const Node keyStick = InputJson::Required(keyboard, "stick");
    InputJson::OnlyMembers(InputJson::Object(keyStick), {"up", "down", "left", "right"});
    for (std::size_t d = 0; d < c_directionNames.size(); ++d)
        bindings.StickKeys[d] = KeyList(keyStick, c_directionNames[d]);
    for (std::size_t a = 0; a < c_inputActionCount; ++a)
        bindings.ActionKeys[a] = KeyList(keyboard, c_actionNames[a]);

    const Node pad = InputJson::Required(json, "gamepad");
    InputJson::OnlyMembers(InputJson::Object(pad), {"stick", "jump", "rail", "grab1", "grab2", "debugDraw"});
    const Node padStick = InputJson::Required(pad, "stick");
    InputJson::OnlyMembers(InputJson::Object(padStick), {"x", "y", "deadZone"});
    bindings.StickAxisX = StickAxis(padStick, "x");
    bindings.StickAxisY = StickAxis(padStick, "y");
    // One axis for both directions would confine the stick to a diagonal.
    if (bindings.StickAxisX == bindings.StickAxisY)
        InputJson::Fail(InputJson::Required(padStick, "y"), "must differ from x");
    // The upper limit also keeps the divisor 1 - deadZone in ActionInput::Stick at 0.05 or more.
    bindings.StickDeadZone =
        static_cast<float>(InputJson::NumberIn(InputJson::Required(padStick, "deadZone"), 0.0, c_maxDeadZone));
    for (std::size_t a = 0; a < c_inputActionCount; ++a)
        bindings.ActionControls[a] = ControlList(pad, c_actionNames[a]);
    return bindings;
}

InputBindings InputBindings::Parse(std::string_view text, std::string fileName)
{
    return Engine::Data::ReadAs<InputBindings>(Engine::Data::ParseJsonFile(std::string(text), std::move(fileName)));
}

InputBindings InputBindings::Load(const std::string& path)
{
    return Engine::Data::ReadAs<InputBindings>(InputJson::ReadFile(path));
}

} // namespace Engine::Platform
