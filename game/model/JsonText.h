#pragma once
// Game::Data JSON text pieces for the profile writer.
//
// The profile is written by hand rather than through a JSON library so that
// member order and number text stay exactly as stored files have them, and
// so that a save during a ride costs one pass over one reserved string.
#include <cstdint>
#include <string>
#include <string_view>

namespace Game::Data {

/// Appends a JSON string: quote, backslash and control characters escaped,
/// every other byte (UTF-8 included) as it is.
void AppendJsonString(std::string& out, std::string_view text);
/// Appends a decimal integer.
void AppendInt(std::string& out, std::int64_t value);

} // namespace Game::Data
