#pragma once
// Engine::Platform::InputJson — the small checks that the input bindings and
// input scripts share on top of the data reader (engine/data JsonNode), so
// both name the file and the field at fault in the same words. Internal to
// the input files; main thread.
#include "engine/data/DataError.h"
#include "engine/data/JsonReader.h"

#include <SDL.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Engine::Platform {

/// Bad input data: the message names the file, the field and what was expected.
using InputDataError = Engine::Data::DataError;

namespace InputJson {

using Node = Engine::Data::JsonNode;

/// Throws InputDataError "<file>: <path>: <message>".
[[noreturn]] void Fail(const Node& at, std::string_view message);

/// Reads a whole file through SDL (so Android's packaged assets work) and parses it.
Engine::Data::JsonFile ReadFile(const std::string& path);
/// Writes text to a file through SDL; throws InputDataError naming the file on failure.
void WriteFile(const std::string& path, std::string_view text);

/// The value must be an object; returns it.
const Node& Object(const Node& value);
/// The value must be an array; returns it.
const Node& Array(const Node& value);
/// The named member of an object; fails with "missing" when it is not there.
Node Required(const Node& object, std::string_view name);
/// Rejects members other than the listed ones, so that a misspelt field is not silently ignored.
void OnlyMembers(const Node& object, std::initializer_list<std::string_view> allowed);
/// A string value.
std::string String(const Node& value);
/// A finite number.
double Number(const Node& value);
/// A finite number within [min, max].
double NumberIn(const Node& value, double min, double max);
/// A whole number within [min, max].
std::int64_t Integer(const Node& value, std::int64_t min, std::int64_t max);
/// A key by its SDL scancode name ("Space", "Left Shift", "AC Back").
SDL_Scancode Key(const Node& value);
/// A game controller button by its SDL name ("a", "leftshoulder").
SDL_GameControllerButton Button(const Node& value);
/// A game controller axis by its SDL name ("leftx", "righttrigger").
SDL_GameControllerAxis Axis(const Node& value);

} // namespace InputJson
} // namespace Engine::Platform
