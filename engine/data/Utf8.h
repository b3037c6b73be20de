#pragma once
// Engine::Data UTF-8 — the one codec of the engine and the game: every text
// file, data file, profile and label is UTF-8, and every part that encodes,
// decodes, checks or repairs it does so here, so a stored name and the label
// that shows it never disagree about what a broken byte means.
//
// Ill-formed input follows Unicode's "maximal subpart" practice (the one the
// WHATWG encoding standard and browsers use): each longest start of a
// sequence that cannot be completed becomes one U+FFFD, and decoding goes on
// at the next byte. So "\xE2\x82" is one replacement, "\xC0\xAF" (an
// overlong form) two, "\xED\xA0\x80" (an encoded surrogate) three, and an
// ASCII byte after a cut-short sequence always survives.
//
// Plain functions; any thread.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Data {

/// What ill-formed text reads as.
inline constexpr char32_t c_replacementChar = 0xFFFD;

/// One decoded step: the code point (U+FFFD when ill-formed), how many bytes
/// it took (at least one), and whether they were a well-formed sequence.
struct CodePointAt {
    char32_t Code = 0;
    std::size_t Length = 0;
    bool Valid = false;
};

/// Appends code point `code` as UTF-8 (a surrogate or a value past U+10FFFF as U+FFFD).
void AppendUtf8(std::string& out, char32_t code);
/// Decodes the sequence at text[at] (at < text.size()).
CodePointAt DecodeAt(std::string_view text, std::size_t at);
/// Decodes the whole text into code points, appending to `out`.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);
/// Whether the text is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);
/// The text itself when it is well-formed, else a copy in `storage` with each
/// ill-formed part replaced by U+FFFD (the result then points into storage).
std::string_view ToValidUtf8(std::string_view text, std::string& storage);

} // namespace Engine::Data
