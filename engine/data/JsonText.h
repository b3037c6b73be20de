#pragma once
// Engine::Data JSON text out: the one string escaper and number form for
// every JSON the game writes (the profile, stored settings, input
// recordings), so what the readers accept and what the writers produce are
// the same language.
//
// Strings: quote, backslash and control characters escaped, everything
// else as UTF-8; ill-formed UTF-8 is written as U+FFFD, so a written file
// always reads back. Numbers: the shortest text that reads back to the same
// double. Plain functions; any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Data {

/// The most bytes WriteJsonString can write for `text` (quotes included).
inline std::size_t MaxJsonStringSize(std::string_view text) { return 2 + text.size() * 6; }
/// Writes `text` as a JSON string at `out` (room for MaxJsonStringSize) and
/// returns the end. The text must be well-formed UTF-8 (the caller's
/// guarantee: AppendJsonString checks it).
char* WriteJsonString(char* out, std::string_view text);
/// Appends `text` as a JSON string; ill-formed UTF-8 becomes U+FFFD.
void AppendJsonString(std::string& out, std::string_view text);
/// Appends the shortest text that reads back to `value`; NaN and the
/// infinities, which JSON has no form for, as null.
void AppendJsonNumber(std::string& out, double value);

} // namespace Engine::Data
