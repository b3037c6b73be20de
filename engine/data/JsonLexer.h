#pragma once
// Engine::Data::JsonLexer — the tokens of JSON text, shared by the two
// readers built on them: the document tree (JsonValue.h: data files,
// scenes, settings) and the pull reader (JsonPull.h: the profile). Both
// therefore agree on every rule a token has: what a number looks like, what
// escapes mean, what a lone surrogate becomes, that raw control characters
// and NUL bytes are refused inside strings.
//
// Functions take the cursor and the end of the text and return a Fault
// (null What when the token is fine) that points at the offending byte; the
// readers turn it into their error with line and column.
//
// Plain functions; any thread.
#include <cstddef>
#include <string>
#include <string_view>

namespace Engine::Data::JsonLexer {

/// What an escaped lone surrogate (\ud800 without its pair) becomes.
enum class LoneSurrogates {
    Reject,  ///< a fault: data files are written by people, and this is a typo
    Replace, ///< U+FFFD, like any ill-formed text (the profile keeps a player's name)
};

/// Why a token was refused, and where.
struct Fault {
    const char* At = nullptr;
    const char* What = nullptr;
    explicit operator bool() const { return What != nullptr; }
};

/// The extent of a number token.
struct Number {
    const char* End = nullptr;
    bool IsIntegral = true; ///< written without fraction or exponent
};

inline constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
inline constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

inline const char* SkipSpace(const char* at, const char* end) {
    while (at < end && IsSpace(*at)) {
        ++at;
    }
    return at;
}

/// The message for a byte that cannot start a value ("a NUL byte" for 0,
/// which a damaged file is often full of).
inline const char* UnexpectedByte(char c) { return c == '\0' ? "a NUL byte" : "unexpected character"; }

/// Scans the number at `at` (its first byte is '-' or a digit, or it faults).
Fault ScanNumber(const char* at, const char* end, Number& number);

/// Scans the string whose opening quote is at[-1]. A string without escapes
/// is returned in place (`text` points into the source); one with escapes
/// is unescaped into `scratch` and `text` points there. `next` is the byte
/// after the closing quote.
Fault ScanString(const char* at, const char* end, LoneSurrogates surrogates, std::string& scratch,
                 std::string_view& text, const char*& next);

/// Line and column (both from 1; columns count characters, not the
/// continuation bytes of UTF-8) of `at` in text starting at `begin`.
void LineAndColumn(const char* begin, const char* at, std::size_t& line, std::size_t& column);

/// "malformed JSON at line L, column C: what" for a fault in text starting
/// at `begin` (a NUL byte also gets its byte offset).
std::string Describe(const char* begin, const Fault& fault);

} // namespace Engine::Data::JsonLexer
