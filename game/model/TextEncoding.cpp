/*
 * Turns the bytes of a stored file into UTF-8 text, choosing the decoder by the byte-order mark.
 * UTF-16 and UTF-32 are decoded strictly into the caller's storage, and one bad unit fails the
 * whole text. UTF-8 is scanned in place and copied only when something needs replacing. The result
 * therefore points into either the input or the storage, and both must outlive it.
 */
#include "game/model/TextEncoding.h"

#include <cstdint>
#include <cstring>

namespace Game::Model {

namespace {

// substr stops at the end of the input, so a file shorter than the mark simply compares unequal.
bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

// Reads one code unit, most significant byte first. For little endian the index runs backwards:
// bytes 41 00 are taken as 00, then 41, giving 0x41. The caller must ensure that `width` bytes
// exist at `at`.
std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::string& out)
{
    if (bytes.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t code = Unit(bytes, i, 2, bigEndian);
        if (code >= 0xD800 && code <= 0xDBFF) {
            // A high surrogate as the last unit has no partner to read.
            if (i + 4 > bytes.size()) return false;
            const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF) return false;
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            // Skips the low half; the loop itself steps over the high one.
            i += 2;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            return false;
        }
        AppendUtf8(out, code);
    }
    return true;
}

bool DecodeUtf32(std::string_view bytes, bool bigEndian, std::string& out)
{
    if (bytes.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t code = Unit(bytes, i, 4, bigEndian);
        // Surrogates are not characters in UTF-32, and AppendUtf8 does not check its argument, so
        // both limits are enforced here.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        AppendUtf8(out, code);
    }
    return true;
}

// Length of the well-formed UTF-8 sequence at `at`, or 0 with `bad` set to
// the length of its longest ill-formed start (at least one byte), which
// becomes one U+FFFD.
std::size_t SequenceAt(std::string_view text, std::size_t at, std::size_t& bad)
{
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // These bounds apply to the second byte only. Some leads narrow them to shut out overlong
    // forms, surrogates and values past the Unicode range; the loop then returns to 80..BF.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead < 0x80) {
        return 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead == 0xE0) {
        length = 3;
        low = 0xA0;
    } else if (lead == 0xED) {
        length = 3;
        high = 0x9F; // not the surrogates
    } else if (lead >= 0xE1 && lead <= 0xEF) {
        length = 3;
    } else if (lead == 0xF0) {
        length = 4;
        low = 0x90;
    } else if (lead >= 0xF1 && lead <= 0xF3) {
        length = 4;
    } else if (lead == 0xF4) {
        length = 4;
        high = 0x8F; // not beyond U+10FFFF
    } else {
        // A stray continuation byte, C0, C1 or anything from F5 up cannot start a sequence.
        bad = 1;
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const std::size_t p = at + i;
        if (p >= text.size() || static_cast<unsigned char>(text[p]) < low ||
            static_cast<unsigned char>(text[p]) > high) {
            // The first `i` bytes fitted and are dropped together. In E2 82 41 the third byte
            // fails, so bad is 2 and 41 is read again as "A".
            bad = i;
            return 0;
        }
        low = 0x80;
        high = 0xBF;
    }
    return length;
}

// The text in place when it is well-formed UTF-8; otherwise a copy in
// `storage` with every ill-formed part replaced by U+FFFD.
std::string_view AsUtf8(std::string_view text, std::string& storage)
{
    std::size_t at = 0;
    std::size_t bad = 0;
    while (at < text.size()) {
        // Eight ASCII bytes at a time: nearly all of a profile is ASCII.
        if (at + 8 <= text.size()) {
            std::uint64_t word = 0;
            std::memcpy(&word, text.data() + at, 8);
            // A byte outside ASCII has its top bit set, so one mask tests all eight, whatever the
            // machine's byte order.
            if ((word & 0x8080808080808080ULL) == 0) {
                at += 8;
                continue;
            }
        }
        const std::size_t length = SequenceAt(text, at, bad);
        if (length == 0) {
            break;
        }
        at += length;
    }
    if (at >= text.size()) {
        return text;
    }
    storage.reserve(text.size() + 16);
    // Everything before `at` has passed the scan and is copied unchecked; checking resumes at the
    // first bad byte.
    storage.assign(text.data(), at);
    while (at < text.size()) {
        const std::size_t length = SequenceAt(text, at, bad);
        if (length == 0) {
            AppendUtf8(storage, 0xFFFD);
            at += bad;
        } else {
            storage.append(text.data() + at, length);
            at += length;
        }
    }
    return storage;
}

} // namespace

// The ranges pick one to four bytes: U+20AC takes three, E2 82 AC. The code must be a valid code
// point, as nothing is rejected here.
void AppendUtf8(std::string& out, std::uint32_t code)
{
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

std::optional<std::string_view> DecodeByByteOrderMark(std::string_view bytes, std::string& storage)
{
    using namespace std::string_view_literals;
    // Cleared before the input is read, so `bytes` must not point into `storage`.
    storage.clear();
    bool ok = true;
    // UTF-32 LE must be tested before UTF-16 LE: its mark starts with the same two bytes.
    if (StartsWith(bytes, "\x00\x00\xFE\xFF"sv)) {
        ok = DecodeUtf32(bytes.substr(4), true, storage);
    } else if (StartsWith(bytes, "\xFF\xFE\x00\x00"sv)) {
        ok = DecodeUtf32(bytes.substr(4), false, storage);
    } else if (StartsWith(bytes, "\xFE\xFF"sv)) {
        ok = DecodeUtf16(bytes.substr(2), true, storage);
    } else if (StartsWith(bytes, "\xFF\xFE"sv)) {
        ok = DecodeUtf16(bytes.substr(2), false, storage);
    } else if (StartsWith(bytes, "\xEF\xBB\xBF"sv)) {
        return AsUtf8(bytes.substr(3), storage);
    } else {
        return AsUtf8(bytes, storage);
    }
    // On failure `storage` still holds the text decoded up to the bad unit.
    if (!ok) {
        return std::nullopt;
    }
    return std::string_view(storage);
}

} // namespace Game::Model
