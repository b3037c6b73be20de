#include "engine/platform/InputBindings.h"

namespace Engine::Platform {

namespace {
constexpr std::array<std::string_view, c_inputActionCount> c_actionNames{"jump", "rail", "grab1", "grab2", "debugDraw"};
constexpr std::array<std::string_view, 4> c_directionNames{"up", "down", "left", "right"};
// Past this a stick could never leave its dead zone on a worn pad.
constexpr double c_maxDeadZone = 0.95;

using InputJson::Where;

std::vector<SDL_Scancode> KeyList(const nlohmann::ordered_json& object, const Where& parent, std::string_view name)
{
    const Where where = parent.Member(name);
    const auto& list = InputJson::Array(InputJson::Required(object, parent, name), where);
    std::vector<SDL_Scancode> keys;
    for (std::size_t i = 0; i < list.size(); ++i)
        keys.push_back(InputJson::Key(list[i], where.Element(i)));
    return keys;
}

GamepadControl Control(const nlohmann::ordered_json& value, const Where& where)
{
    const std::string name = InputJson::String(value, where);
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        return {true, axis};
    if (axis != SDL_CONTROLLER_AXIS_INVALID)
        InputJson::Fail(where, "stick axis '" + name + "' cannot hold an action (use a button or a trigger)");
    return {false, InputJson::Button(value, where)};
}

std::vector<GamepadControl> ControlList(const nlohmann::ordered_json& object, const Where& parent,
                                        std::string_view name)
{
    const Where where = parent.Member(name);
    const auto& list = InputJson::Array(InputJson::Required(object, parent, name), where);
    std::vector<GamepadControl> controls;
    for (std::size_t i = 0; i < list.size(); ++i)
        controls.push_back(Control(list[i], where.Element(i)));
    return controls;
}

SDL_GameControllerAxis StickAxis(const nlohmann::ordered_json& object, const Where& parent, std::string_view name)
{
    const Where where = parent.Member(name);
    const SDL_GameControllerAxis axis = InputJson::Axis(InputJson::Required(object, parent, name), where);
    if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
        InputJson::Fail(where, "a trigger cannot steer (use leftx, lefty, rightx or righty)");
    return axis;
}
} // namespace

std::string_view InputActionName(InputAction action) { return c_actionNames[static_cast<std::size_t>(action)]; }

InputBindings InputBindings::FromJson(const nlohmann::ordered_json& json, std::string_view fileName)
{
    const Where root{fileName, {}};
    InputBindings bindings;
    InputJson::OnlyMembers(InputJson::Object(json, root), root, {"keyboard", "gamepad"});

    const Where keyboardAt = root.Member("keyboard");
    const auto& keyboard = InputJson::Object(InputJson::Required(json, root, "keyboard"), keyboardAt);
    InputJson::OnlyMembers(keyboard, keyboardAt, {"stick", "jump", "rail", "grab1", "grab2", "debugDraw"});
    const Where keyStickAt = keyboardAt.Member("stick");
    const auto& keyStick = InputJson::Object(InputJson::Required(keyboard, keyboardAt, "stick"), keyStickAt);
    InputJson::OnlyMembers(keyStick, keyStickAt, {"up", "down", "left", "right"});
    for (std::size_t d = 0; d < c_directionNames.size(); ++d)
        bindings.StickKeys[d] = KeyList(keyStick, keyStickAt, c_directionNames[d]);
    for (std::size_t a = 0; a < c_inputActionCount; ++a)
        bindings.ActionKeys[a] = KeyList(keyboard, keyboardAt, c_actionNames[a]);

    const Where padAt = root.Member("gamepad");
    const auto& pad = InputJson::Object(InputJson::Required(json, root, "gamepad"), padAt);
    InputJson::OnlyMembers(pad, padAt, {"stick", "jump", "rail", "grab1", "grab2", "debugDraw"});
    const Where padStickAt = padAt.Member("stick");
    const auto& padStick = InputJson::Object(InputJson::Required(pad, padAt, "stick"), padStickAt);
    InputJson::OnlyMembers(padStick, padStickAt, {"x", "y", "deadZone"});
    bindings.StickAxisX = StickAxis(padStick, padStickAt, "x");
    bindings.StickAxisY = StickAxis(padStick, padStickAt, "y");
    if (bindings.StickAxisX == bindings.StickAxisY)
        InputJson::Fail(padStickAt.Member("y"), "must differ from x");
    bindings.StickDeadZone = static_cast<float>(
        InputJson::NumberIn(InputJson::Required(padStick, padStickAt, "deadZone"), padStickAt.Member("deadZone"), 0.0,
                            c_maxDeadZone));
    for (std::size_t a = 0; a < c_inputActionCount; ++a)
        bindings.ActionControls[a] = ControlList(pad, padAt, c_actionNames[a]);
    return bindings;
}

InputBindings InputBindings::Load(const std::string& path) { return FromJson(InputJson::ReadFile(path), path); }

} // namespace Engine::Platform
