#pragma once
// Engine::Platform::InputJson — the small JSON reading helpers that the input
// bindings and input scripts share, so both name the file and the field at
// fault in the same words. Internal to the input files; main thread.
#include <SDL.h>
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Engine::Platform {

/// Bad input data: the message names the file, the field and what was expected.
class InputDataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace InputJson {

/// Where a value sits: the file and the path inside it ("events[3].x").
struct Where {
    std::string_view File;
    std::string Path;

    /// The path of a member of this object.
    Where Member(std::string_view name) const;
    /// The path of an element of this array.
    Where Element(std::size_t index) const;
};

/// Throws InputDataError "<file>: <path>: <message>".
[[noreturn]] void Fail(const Where& where, std::string_view message);

/// Reads a whole file through SDL (so Android's packaged assets work) and parses it.
nlohmann::ordered_json ReadFile(const std::string& path);
/// Writes text to a file through SDL; throws InputDataError naming the file on failure.
void WriteFile(const std::string& path, std::string_view text);

/// The value must be an object; returns it.
const nlohmann::ordered_json& Object(const nlohmann::ordered_json& value, const Where& where);
/// The value must be an array; returns it.
const nlohmann::ordered_json& Array(const nlohmann::ordered_json& value, const Where& where);
/// The named member of an object; fails with "missing" when it is not there.
const nlohmann::ordered_json& Required(const nlohmann::ordered_json& object, const Where& parent,
                                       std::string_view name);
/// Rejects members other than the listed ones, so that a misspelt field is not silently ignored.
void OnlyMembers(const nlohmann::ordered_json& object, const Where& where,
                 std::initializer_list<std::string_view> allowed);
/// A string value.
std::string String(const nlohmann::ordered_json& value, const Where& where);
/// A finite number.
double Number(const nlohmann::ordered_json& value, const Where& where);
/// A finite number within [min, max].
double NumberIn(const nlohmann::ordered_json& value, const Where& where, double min, double max);
/// A whole number within [min, max].
std::int64_t Integer(const nlohmann::ordered_json& value, const Where& where, std::int64_t min, std::int64_t max);
/// A key by its SDL scancode name ("Space", "Left Shift", "AC Back").
SDL_Scancode Key(const nlohmann::ordered_json& value, const Where& where);
/// A game controller button by its SDL name ("a", "leftshoulder").
SDL_GameControllerButton Button(const nlohmann::ordered_json& value, const Where& where);
/// A game controller axis by its SDL name ("leftx", "righttrigger").
SDL_GameControllerAxis Axis(const nlohmann::ordered_json& value, const Where& where);

} // namespace InputJson
} // namespace Engine::Platform
