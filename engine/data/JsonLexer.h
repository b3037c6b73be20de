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
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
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

inline const char* SkipSpace(const char* at, const char* end)
{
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

namespace Detail {

static_assert(std::endian::native == std::endian::little, "PlainRun reads words little-endian");

// Runs of plain string bytes: not a quote, a backslash or a control
// character. Eight bytes at a time (strings are most of a profile's bytes):
// per byte lane, "equals c" is "x ^ c has a zero byte" and "below 0x20" is
// "x - 0x20 borrows into the top bit" among bytes without it. A false alarm
// can only sit above a true one, so the lowest flagged lane is the first
// special byte (the words are read little-endian, as the targets are).
// `high` collects the top bits of the plain bytes: zero when all were ASCII.
inline const char* PlainRun(const char* at, const char* end, std::uint64_t& high)
{
    constexpr std::uint64_t c_ones = 0x0101010101010101ULL;
    constexpr std::uint64_t c_highs = 0x8080808080808080ULL;
    while (end - at >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, at, 8);
        const std::uint64_t quote = word ^ (c_ones * '"');
        const std::uint64_t slash = word ^ (c_ones * '\\');
        const std::uint64_t special =
            (((quote - c_ones) & ~quote) | ((slash - c_ones) & ~slash) | ((word - c_ones * 0x20) & ~word)) & c_highs;
        if (special != 0) {
            high |= word & c_highs & ((special & (~special + 1)) - 1); // the lanes below the first special one
            return at + (std::countr_zero(special) >> 3);
        }
        high |= word & c_highs;
        at += 8;
    }
    while (at < end) {
        const auto c = static_cast<unsigned char>(*at);
        if (c == '"' || c == '\\' || c < 0x20) {
            break;
        }
        high |= c & 0x80u;
        ++at;
    }
    return at;
}

} // namespace Detail

/// The common case of ScanString, inline: a string without escapes ends at
/// the next quote. False when it does not (escapes, a control character, no
/// end): then ScanString gives the text or the fault.
inline bool ScanPlainString(const char* at, const char* end, std::string_view& text, const char*& next, bool& ascii)
{
    std::uint64_t high = 0;
    const char* stop = Detail::PlainRun(at, end, high);
    if (stop == end || *stop != '"') {
        return false;
    }
    text = std::string_view(at, static_cast<std::size_t>(stop - at));
    next = stop + 1;
    ascii = high == 0;
    return true;
}

/// Scans the string whose opening quote is at[-1]. A string without escapes
/// is returned in place (`text` points into the source); one with escapes
/// is unescaped into `scratch` and `text` points there. `next` is the byte
/// after the closing quote. `ascii` is true when the text is known to be
/// plain ASCII (then it needs no UTF-8 check); the lexer itself does not
/// check UTF-8, its readers do (Utf8.h).
Fault ScanString(const char* at, const char* end, LoneSurrogates surrogates, std::string& scratch,
                 std::string_view& text, const char*& next, bool& ascii);

/// Line and column (both from 1; columns count characters, not the
/// continuation bytes of UTF-8) of `at` in text starting at `begin`.
void LineAndColumn(const char* begin, const char* at, std::size_t& line, std::size_t& column);

/// "malformed JSON at line L, column C: what" for a fault in text starting
/// at `begin` (a NUL byte also gets its byte offset).
std::string Describe(const char* begin, const Fault& fault);

} // namespace Engine::Data::JsonLexer
