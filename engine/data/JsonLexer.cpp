/*
 * Scans single JSON numbers and strings straight from a byte range and turns faults into readable
 * messages. Each scan returns an empty Fault on success, or one holding the position and the
 * reason; its results are written only on success, though the scratch buffer may change either
 * way. Describe later works out line and column from that position, so the scans need not count
 * lines.
 */
#include "engine/data/JsonLexer.h"

#include "engine/data/Utf8.h"

#include <cstdint>
#include <cstring>

namespace Engine::Data::JsonLexer {
namespace {

// Needs four bytes before end. On a bad digit code is left half built, so use it only after true.
bool ReadHex(const char* at, const char* end, std::uint32_t& code)
{
    if (end - at < 4) {
        return false;
    }
    code = 0;
    for (int i = 0; i < 4; ++i) {
        const char h = at[i];
        code <<= 4;
        if (h >= '0' && h <= '9') {
            code |= static_cast<std::uint32_t>(h - '0');
        } else if (h >= 'a' && h <= 'f') {
            code |= static_cast<std::uint32_t>(h - 'a' + 10);
        } else if (h >= 'A' && h <= 'F') {
            code |= static_cast<std::uint32_t>(h - 'A' + 10);
        } else {
            return false;
        }
    }
    return true;
}

// Describe searches the reason for "NUL" to add the byte offset, so that word must stay in the
// text.
Fault ControlCharacter(const char* at)
{
    return {at, *at == '\0' ? "a NUL byte in a string" : "control character in a string (write it as an escape)"};
}

} // namespace

Fault ScanNumber(const char* at, const char* end, Number& number)
{
    const char* c = at;
    // Steps c over a run of digits and tells whether there was at least one.
    auto digits = [&] {
        const char* first = c;
        while (c < end && IsDigit(*c)) {
            ++c;
        }
        return c > first;
    };
    if (c < end && *c == '-') {
        ++c;
    }
    // A leading zero stands alone: for "012" the scan ends after the 0 and leaves "12" for the
    // caller to deal with.
    if (c < end && *c == '0') {
        ++c;
    } else if (!digits()) {
        // Nothing was consumed, not even a minus, so the byte cannot begin a number at all.
        if (c == at) {
            return {c, c < end ? UnexpectedByte(*c) : "unexpected end of file"};
        }
        return {c, "expected a digit"};
    }
    number.IsIntegral = true;
    if (c < end && *c == '.') {
        ++c;
        number.IsIntegral = false;
        if (!digits()) {
            return {c, "expected a digit after '.'"};
        }
    }
    if (c < end && (*c == 'e' || *c == 'E')) {
        ++c;
        number.IsIntegral = false;
        if (c < end && (*c == '+' || *c == '-')) {
            ++c;
        }
        if (!digits()) {
            return {c, "expected a digit in the exponent"};
        }
    }
    number.End = c;
    return {};
}

// Expects at just past the opening quote. The resulting text views either the input or scratch, so
// it holds only while that storage lives unchanged.
Fault ScanString(const char* at, const char* end, LoneSurrogates surrogates, std::string& scratch,
                 std::string_view& text, const char*& next, bool& ascii)
{
    const char* start = at;
    std::uint64_t high = 0;
    at = Detail::PlainRun(at, end, high);
    if (at == end) {
        return {at, "unterminated string"};
    }
    // No escape came before the closing quote, so the text can view the input without a copy.
    if (*at == '"') {
        text = std::string_view(start, static_cast<std::size_t>(at - start));
        next = at + 1;
        ascii = high == 0;
        return {};
    }
    // An escape or control character stopped the run; from here the decoded text is gathered in
    // scratch, starting with the plain part already passed.
    scratch.assign(start, at);
    while (true) {
        const char* plain = at;
        at = Detail::PlainRun(at, end, high);
        scratch.append(plain, at);
        if (at == end) {
            return {at, "unterminated string"};
        }
        const char c = *at;
        if (c == '"') {
            break;
        }
        if (c != '\\') {
            return ControlCharacter(at);
        }
        if (end - at < 2) {
            return {end, "unterminated string"};
        }
        const char e = at[1];
        switch (e) {
        case '"':
            scratch += '"';
            break;
        case '\\':
            scratch += '\\';
            break;
        case '/':
            scratch += '/';
            break;
        case 'b':
            scratch += '\b';
            break;
        case 'f':
            scratch += '\f';
            break;
        case 'n':
            scratch += '\n';
            break;
        case 'r':
            scratch += '\r';
            break;
        case 't':
            scratch += '\t';
            break;
        case 'u': {
            std::uint32_t code = 0;
            if (!ReadHex(at + 2, end, code)) {
                return {at + 2, "expected four hex digits after \\u"};
            }
            at += 6;
            if (code >= 0xD800 && code <= 0xDBFF) {
                std::uint32_t low = 0;
                if (end - at >= 6 && at[0] == '\\' && at[1] == 'u' && ReadHex(at + 2, end, low) && low >= 0xDC00 &&
                    low <= 0xDFFF) {
                    at += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (surrogates == LoneSurrogates::Reject) {
                    return {at - 6, "unpaired surrogate in \\u escape"};
                }
            } else if (code >= 0xDC00 && code <= 0xDFFF && surrogates == LoneSurrogates::Reject) {
                return {at - 6, "unpaired surrogate in \\u escape"};
            }
            // A lone surrogate has no UTF-8 form: AppendUtf8 writes U+FFFD.
            AppendUtf8(scratch, code);
            // Skips the two-byte step after the switch, as at has already moved past the escape.
            continue;
        }
        default:
            return {at + 1, "unknown escape"};
        }
        at += 2;
    }
    text = scratch;
    next = at + 1;
    ascii = false; // escapes may have written non-ASCII; the caller checks the text
    return {};
}

// Both results count from 1, and begin must be the start of the whole text.
void LineAndColumn(const char* begin, const char* at, std::size_t& line, std::size_t& column)
{
    line = 1;
    const char* lineStart = begin;
    for (const char* c = begin; c < at; ++c) {
        if (*c == '\n') {
            ++line;
            lineStart = c + 1;
        }
    }
    column = 1;
    for (const char* c = lineStart; c < at; ++c) {
        // UTF-8 continuation bytes (10xxxxxx) are not counted, so a two-byte character such as é
        // moves the column by one.
        if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) {
            ++column;
        }
    }
}

std::string Describe(const char* begin, const Fault& fault)
{
    std::size_t line = 0;
    std::size_t column = 0;
    LineAndColumn(begin, fault.At, line, column);
    std::string text = "malformed JSON at line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    text += fault.What;
    if (std::strstr(fault.What, "NUL") != nullptr) {
        text += " (byte offset " + std::to_string(fault.At - begin) + "; the file is damaged or not text)";
    }
    return text;
}

} // namespace Engine::Data::JsonLexer
