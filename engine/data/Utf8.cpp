#include "engine/data/Utf8.h"

#include <cstring>

namespace Engine::Data {
namespace {

// What a lead byte allows: the sequence length (0: never a lead), the range
// of the second byte (which rules out overlong forms, the surrogates and
// values past U+10FFFF), and the payload bits of the lead.
struct Lead {
    std::size_t Length;
    unsigned char Low;
    unsigned char High;
    unsigned char Bits;
};

Lead LeadOf(unsigned char b)
{
    if (b < 0x80)
        return {1, 0, 0, 0x7F};
    if (b < 0xC2)
        return {0, 0, 0, 0};
    if (b < 0xE0)
        return {2, 0x80, 0xBF, 0x1F};
    if (b < 0xF0)
        return {3, static_cast<unsigned char>(b == 0xE0 ? 0xA0 : 0x80),
                static_cast<unsigned char>(b == 0xED ? 0x9F : 0xBF), 0x0F};
    if (b < 0xF5)
        return {4, static_cast<unsigned char>(b == 0xF0 ? 0x90 : 0x80),
                static_cast<unsigned char>(b == 0xF4 ? 0x8F : 0xBF), 0x07};
    return {0, 0, 0, 0};
}

// Length of the well-formed sequence at `at`, or 0 with `bad` set to the
// length of its maximal subpart (at least one byte).
std::size_t SequenceAt(std::string_view text, std::size_t at, std::size_t& bad, char32_t& code)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    const Lead rule = LeadOf(lead);
    if (rule.Length == 0) {
        bad = 1;
        return 0;
    }
    code = lead & rule.Bits;
    unsigned char low = rule.Low;
    unsigned char high = rule.High;
    for (std::size_t i = 1; i < rule.Length; ++i) {
        const std::size_t p = at + i;
        const auto byte = p < text.size() ? static_cast<unsigned char>(text[p]) : 0;
        if (p >= text.size() || byte < low || byte > high) {
            bad = i;
            return 0;
        }
        code = (code << 6) | (byte & 0x3Fu);
        low = 0x80;
        high = 0xBF;
    }
    return rule.Length;
}

// Index of the first byte that is not plain ASCII from `at`, eight at a time:
// nearly all of a profile or a data file is ASCII.
std::size_t SkipAscii(std::string_view text, std::size_t at)
{
    while (at + 8 <= text.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, text.data() + at, 8);
        if ((word & 0x8080808080808080ULL) != 0) {
            break;
        }
        at += 8;
    }
    while (at < text.size() && static_cast<unsigned char>(text[at]) < 0x80) {
        ++at;
    }
    return at;
}

// Index of the first ill-formed byte, or text.size().
std::size_t FirstInvalid(std::string_view text)
{
    std::size_t at = 0;
    while ((at = SkipAscii(text, at)) < text.size()) {
        std::size_t bad = 0;
        char32_t code = 0;
        const std::size_t length = SequenceAt(text, at, bad, code);
        if (length == 0) {
            return at;
        }
        at += length;
    }
    return at;
}

} // namespace

void AppendUtf8(std::string& out, char32_t code)
{
    if (code >= 0xD800 && (code <= 0xDFFF || code > 0x10FFFF)) {
        code = c_replacementChar;
    }
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

CodePointAt DecodeAt(std::string_view text, std::size_t at)
{
    std::size_t bad = 0;
    char32_t code = 0;
    const std::size_t length = SequenceAt(text, at, bad, code);
    if (length == 0) {
        return {c_replacementChar, bad, false};
    }
    return {code, length, true};
}

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const CodePointAt step = DecodeAt(text, at);
        out.push_back(step.Code);
        at += step.Length;
    }
}

bool IsValidUtf8(std::string_view text) { return FirstInvalid(text) == text.size(); }

std::string_view ToValidUtf8(std::string_view text, std::string& storage)
{
    std::size_t at = FirstInvalid(text);
    if (at == text.size()) {
        return text;
    }
    storage.clear();
    storage.reserve(text.size() + 16);
    storage.assign(text.data(), at);
    while (at < text.size()) {
        const CodePointAt step = DecodeAt(text, at);
        if (step.Valid) {
            storage.append(text.data() + at, step.Length);
        } else {
            AppendUtf8(storage, c_replacementChar);
        }
        at += step.Length;
    }
    return storage;
}

} // namespace Engine::Data
