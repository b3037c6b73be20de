#pragma once
// Engine::Render::DecodeUtf8 — the game's texts are UTF-8 (locale tables,
// scene files); the text layer works on code points.
#include <string_view>
#include <vector>

namespace Engine::Render {

/// The replacement character shown for bytes that are not valid UTF-8.
inline constexpr char32_t c_replacementChar = 0xFFFD;

/// Decodes UTF-8 into code points, appending to `out`. Malformed, overlong and
/// surrogate sequences each become one U+FFFD, so broken text shows a box
/// instead of stopping the game or eating the characters after it.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);

} // namespace Engine::Render
