#pragma once
// Game::Model text encoding of stored files.
//
// The game writes UTF-8 without a byte-order mark, but a file that went
// through another editor may carry one, and the mark then says how the text
// is encoded.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Model {

/// Appends the UTF-8 bytes of one code point.
void AppendUtf8(std::string& out, std::uint32_t code);

/// The UTF-8 text of a file's bytes: without a mark they are taken as UTF-8
/// (returned in place); a UTF-8 mark is dropped; UTF-16 and UTF-32 (either
/// byte order) are converted into `storage`, which the result then points
/// into. None when the bytes do not fit the marked encoding. Ill-formed UTF-8
/// (a name saved by another editor in a legacy code page) is read with each
/// bad part as U+FFFD, copied into `storage`: one odd byte must not cost the
/// whole profile, and what is written again is UTF-8.
std::optional<std::string_view> DecodeByByteOrderMark(std::string_view bytes, std::string& storage);

} // namespace Game::Model
