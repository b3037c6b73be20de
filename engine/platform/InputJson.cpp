/*
 * Reads and writes whole files and checks single JSON values, throwing InputDataError on the first
 * problem. The checks build on each other: NumberIn calls Number, and the SDL name lookups go
 * through Named, which calls String. Object and Array hand back the node they were given, so a
 * check can be wrapped around a value where it is used.
 */
#include "engine/platform/InputJson.h"

#include "engine/platform/AssetFiles.h"

#include <cmath>
#include <memory>

namespace Engine::Platform::InputJson {

void Fail(const Node& at, std::string_view message) { at.Fail(message); }

namespace {
// Lets RwHandle close the stream on every way out of WriteFile, a throw included.
struct RwCloser {
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using RwHandle = std::unique_ptr<SDL_RWops, RwCloser>;

// For failures of the file as a whole, where there is no node or field to point at.
[[noreturn]] void FailFile(const std::string& path, const std::string& message)
{
    throw InputDataError(path, "", message);
}
} // namespace

Engine::Data::JsonFile ReadFile(const std::string& path)
{
    // Read as every data file is: regular files only, within the size cap.
    std::string problem;
    std::optional<std::string> text = AssetFiles::Read(path, problem);
    if (!text)
        FailFile(path, problem);
    return Engine::Data::ParseJsonFile(std::move(*text), path);
}

void WriteFile(const std::string& path, std::string_view text)
{
    RwHandle rw(SDL_RWFromFile(path.c_str(), "wb"));
    // The element size is 1, so the returned count is in bytes and a partial write counts as a
    // failure. The SDL error text is copied into the message before the throw closes the stream.
    // Mode "wb" has already emptied an existing file by then, so a failed write does not keep the
    // old contents.
    if (!rw || SDL_RWwrite(rw.get(), text.data(), 1, text.size()) != text.size())
        FailFile(path, std::string("cannot write: ") + SDL_GetError());
}

const Node& Object(const Node& value)
{
    if (!value.Value().is_object())
        Fail(value, "expected an object");
    return value;
}

const Node& Array(const Node& value)
{
    if (!value.Value().is_array())
        Fail(value, "expected an array");
    return value;
}

Node Required(const Node& object, std::string_view name)
{
    std::optional<Node> found = object.Find(name);
    // There is no node to fail at, so the path is built from the parent and the absent name.
    if (!found)
        throw InputDataError(object.File(), object.MemberPath(name), "missing");
    return *found;
}

void OnlyMembers(const Node& object, std::initializer_list<std::string_view> allowed)
{
    object.OnlyMembers(allowed, "unknown field");
}

std::string String(const Node& value)
{
    if (!value.Value().is_string())
        Fail(value, "expected a string");
    return value.AsString();
}

double Number(const Node& value)
{
    if (!value.Value().is_number())
        Fail(value, "expected a number");
    const double number = value.AsDouble();
    // Must come before any range check: comparisons with NaN are false, so it would pass both
    // limits in NumberIn.
    if (!std::isfinite(number))
        Fail(value, "expected a finite number");
    return number;
}

// Both limits are allowed values. With 0 to 0.95, as for the dead zone, 0.95 passes and 1 fails
// with the value quoted in the message.
double NumberIn(const Node& value, double min, double max)
{
    const double number = Number(value);
    if (number < min || number > max)
        Fail(value, "expected a number from " + Engine::Data::NumberText(min) + " to " + Engine::Data::NumberText(max) +
                        ", got " + value.Value().dump());
    return number;
}

std::int64_t Integer(const Node& value, std::int64_t min, std::int64_t max)
{
    const Engine::Data::JsonValue& json = value.Value();
    if (!json.is_number_integer())
        Fail(value, "expected a whole number");
    // Unsigned values past the signed range are out of range, not wrapped.
    const std::int64_t number = json.get<std::int64_t>();
    if (json.is_number_unsigned() || number < min || number > max)
        Fail(value, "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max));
    return number;
}

namespace {
// A value named by SDL: the name looked up, or a failure saying what it should be.
template <class T, class Lookup>
T Named(const Node& value, Lookup lookup, T invalid, std::string_view what, std::string_view hint)
{
    // Held in a local because the lookup takes a C string and the error message needs the name
    // again.
    const std::string name = String(value);
    const T found = lookup(name.c_str());
    if (found == invalid)
        Fail(value, "unknown " + std::string(what) + " '" + name + "' (" + std::string(hint) + ")");
    return found;
}
} // namespace

SDL_Scancode Key(const Node& value)
{
    return Named(value, SDL_GetScancodeFromName, SDL_SCANCODE_UNKNOWN, "key name",
                 "SDL scancode names, e.g. \"Space\", \"Left Shift\"");
}

SDL_GameControllerButton Button(const Node& value)
{
    return Named(value, SDL_GameControllerGetButtonFromString, SDL_CONTROLLER_BUTTON_INVALID, "gamepad button",
                 "SDL names, e.g. \"a\", \"leftshoulder\"");
}

// Accepts triggers as well as stick axes; callers that need only one kind check that themselves.
SDL_GameControllerAxis Axis(const Node& value)
{
    return Named(value, SDL_GameControllerGetAxisFromString, SDL_CONTROLLER_AXIS_INVALID, "gamepad axis",
                 "SDL names, e.g. \"leftx\", \"righttrigger\"");
}

} // namespace Engine::Platform::InputJson
