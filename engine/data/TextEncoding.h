#pragma once
// Engine::Data text encoding of files: the byte-order mark.
//
// Every file the game writes is UTF-8 without a mark, but a file that went
// through another editor may carry one, and the mark then says how the text
// is encoded. Every reader goes through one of the two calls below (the
// JSON readers do it for their callers), so a marked file reads the same
// everywhere.
//
// Plain functions; any thread.
#include <optional>
#include <string>
#include <string_view>

namespace Engine::Data {

/// The text without a leading UTF-8 byte-order mark.
std::string_view SkipUtf8Bom(std::string_view text);

/// The UTF-8 text of a file's bytes: without a mark they are taken as UTF-8
/// (returned in place); a UTF-8 mark is dropped; UTF-16 and UTF-32 (either
/// byte order) are converted into `storage`, which the result then points
/// into. None when the bytes do not fit the marked encoding. Ill-formed UTF-8
/// is read with each bad part as U+FFFD (Utf8.h), copied into `storage`: one
/// odd byte saved by another editor must not cost a whole file. A reader that
/// repairs the strings it reads itself (the pull reader) passes
/// `repairUtf8` false and saves a pass over the text.
std::optional<std::string_view> DecodeByByteOrderMark(std::string_view bytes, std::string& storage,
                                                      bool repairUtf8 = true);

} // namespace Engine::Data
