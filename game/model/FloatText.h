#pragma once
// Game::Model float text — how profile.json writes a 32-bit float.
//
// Stored files must stay byte for byte what the game has always written: the
// shortest of 7 or 9 significant digits that reads back to the same float, in
// general format (plain decimals, "E+XX" only below 1E-05 or from 10^digits
// up), with ".0" added when the text has neither a point nor an exponent.
// So 0.176f is "0.176", 1 is "1.0", 16777216 is "16777216.0", 1e-8 is
// "1E-08". Pure functions, any thread.
#include <string>

namespace Game::Model {

/// Longest text WriteFloat produces ("-1.17549435E-38" and quoted names fit).
inline constexpr int c_maxFloatText = 24;

/// Writes the stored text of `value` at `out` (room for c_maxFloatText); returns its end.
char* WriteFloat(char* out, float value);
/// Appends the stored text of `value`. NaN and infinities are written as the
/// JSON strings "NaN", "Infinity", "-Infinity", the only form that stays JSON.
void AppendFloat(std::string& out, float value);
/// The stored text of `value`.
std::string FloatText(float value);

} // namespace Game::Model
