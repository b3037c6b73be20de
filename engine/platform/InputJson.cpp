#include "engine/platform/InputJson.h"

#include "engine/platform/AssetFiles.h"

#include <cmath>
#include <memory>
#include <sstream>

namespace Engine::Platform::InputJson {

Where Where::Member(std::string_view name) const
{
    return {File, Path.empty() ? std::string(name) : Path + "." + std::string(name)};
}

Where Where::Element(std::size_t index) const { return {File, Path + "[" + std::to_string(index) + "]"}; }

void Fail(const Where& where, std::string_view message)
{
    std::string text(where.File);
    text += ": ";
    if (!where.Path.empty()) {
        text += where.Path;
        text += ": ";
    }
    text += message;
    throw InputDataError(text);
}

namespace {
struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwHandle = std::unique_ptr<SDL_RWops, RwCloser>;

// Short and plain ("0.95", "-1") for messages.
std::string Text(double number)
{
    std::ostringstream out;
    out << number;
    return out.str();
}

} // namespace

nlohmann::ordered_json ReadFile(const std::string& path)
{
    const Where where{path, {}};
    std::string problem;
    const std::optional<std::string> text = AssetFiles::Read(path, problem);
    if (!text)
        Fail(where, problem);
    try {
        return nlohmann::ordered_json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        Fail(where, std::string("not valid JSON: ") + error.what());
    }
}

void WriteFile(const std::string& path, std::string_view text)
{
    RwHandle rw(SDL_RWFromFile(path.c_str(), "wb"));
    if (!rw || SDL_RWwrite(rw.get(), text.data(), 1, text.size()) != text.size())
        Fail({path, {}}, std::string("cannot write: ") + SDL_GetError());
}

const nlohmann::ordered_json& Object(const nlohmann::ordered_json& value, const Where& where)
{
    if (!value.is_object())
        Fail(where, "expected an object");
    return value;
}

const nlohmann::ordered_json& Array(const nlohmann::ordered_json& value, const Where& where)
{
    if (!value.is_array())
        Fail(where, "expected an array");
    return value;
}

const nlohmann::ordered_json& Required(const nlohmann::ordered_json& object, const Where& parent, std::string_view name)
{
    const auto found = object.find(std::string(name));
    if (found == object.end())
        Fail(parent.Member(name), "missing");
    return *found;
}

void OnlyMembers(const nlohmann::ordered_json& object, const Where& where,
                 std::initializer_list<std::string_view> allowed)
{
    for (const auto& [name, value] : object.items()) {
        bool known = false;
        for (std::string_view candidate : allowed)
            known = known || candidate == name;
        if (!known) {
            std::string list;
            for (std::string_view candidate : allowed)
                list += (list.empty() ? "" : ", ") + std::string(candidate);
            Fail(where.Member(name), "unknown field (expected one of: " + list + ")");
        }
    }
}

std::string String(const nlohmann::ordered_json& value, const Where& where)
{
    if (!value.is_string())
        Fail(where, "expected a string");
    return value.get<std::string>();
}

double Number(const nlohmann::ordered_json& value, const Where& where)
{
    if (!value.is_number())
        Fail(where, "expected a number");
    const double number = value.get<double>();
    if (!std::isfinite(number))
        Fail(where, "expected a finite number");
    return number;
}

double NumberIn(const nlohmann::ordered_json& value, const Where& where, double min, double max)
{
    const double number = Number(value, where);
    if (number < min || number > max)
        Fail(where, "expected a number from " + Text(min) + " to " + Text(max) + ", got " + value.dump());
    return number;
}

std::int64_t Integer(const nlohmann::ordered_json& value, const Where& where, std::int64_t min, std::int64_t max)
{
    if (!value.is_number_integer())
        Fail(where, "expected a whole number");
    // Unsigned values past the signed range are out of range, not wrapped.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > static_cast<std::uint64_t>(max))
        Fail(where, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    const std::int64_t number = value.get<std::int64_t>();
    if (number < min || number > max)
        Fail(where, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

SDL_Scancode Key(const nlohmann::ordered_json& value, const Where& where)
{
    const std::string name = String(value, where);
    const SDL_Scancode key = SDL_GetScancodeFromName(name.c_str());
    if (key == SDL_SCANCODE_UNKNOWN)
        Fail(where, "unknown key name '" + name + "' (SDL scancode names, e.g. \"Space\", \"Left Shift\")");
    return key;
}

SDL_GameControllerButton Button(const nlohmann::ordered_json& value, const Where& where)
{
    const std::string name = String(value, where);
    const SDL_GameControllerButton button = SDL_GameControllerGetButtonFromString(name.c_str());
    if (button == SDL_CONTROLLER_BUTTON_INVALID)
        Fail(where, "unknown gamepad button '" + name + "' (SDL names, e.g. \"a\", \"leftshoulder\")");
    return button;
}

SDL_GameControllerAxis Axis(const nlohmann::ordered_json& value, const Where& where)
{
    const std::string name = String(value, where);
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(name.c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID)
        Fail(where, "unknown gamepad axis '" + name + "' (SDL names, e.g. \"leftx\", \"righttrigger\")");
    return axis;
}

} // namespace Engine::Platform::InputJson
