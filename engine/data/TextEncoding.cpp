/*
 * Picks a decoder from the byte-order mark at the start of the bytes and yields UTF-8. UTF-16 and
 * UTF-32 are read unit by unit and appended to the caller's storage, and one bad unit or surrogate
 * fails the whole text. Without such a mark the bytes are taken as UTF-8.
 */
#include "engine/data/TextEncoding.h"

#include "engine/data/Utf8.h"

#include <cstdint>

namespace Engine::Data {
namespace {

using namespace std::string_view_literals;

// substr clamps to the text's length, so a text shorter than the mark compares unequal.
bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

std::uint32_t Unit(std::string_view bytes, std::size_t at, std::size_t width, bool bigEndian)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < width; ++i) {
        // Takes the most significant byte first: little-endian FF FE is read as FE, then FF,
        // giving 0xFEFF.
        const auto byte = static_cast<unsigned char>(bytes[at + (bigEndian ? i : width - 1 - i)]);
        value = (value << 8) | byte;
    }
    return value;
}

bool DecodeUtf16(std::string_view bytes, bool bigEndian, std::string& out)
{
    // Whole units only, which keeps each two-byte read in bounds.
    if (bytes.size() % 2 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        std::uint32_t code = Unit(bytes, i, 2, bigEndian);
        if (code >= 0xD800 && code <= 0xDBFF) {
            if (i + 4 > bytes.size()) {
                return false;
            }
            const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF) {
                return false;
            }
            // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. The
            // extra step below skips the low half.
            code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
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
    if (bytes.size() % 4 != 0) {
        return false;
    }
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t code = Unit(bytes, i, 4, bigEndian);
        // Rejected here because AppendUtf8 would quietly write U+FFFD instead of failing.
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            return false;
        }
        AppendUtf8(out, code);
    }
    return true;
}

} // namespace

std::string_view SkipUtf8Bom(std::string_view text)
{
    if (StartsWith(text, "\xEF\xBB\xBF"sv)) {
        text.remove_prefix(3);
    }
    return text;
}

std::optional<std::string_view> DecodeByByteOrderMark(std::string_view bytes, std::string& storage, bool repairUtf8)
{
    // The decoders append, so leftovers from an earlier call must go first.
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
    } else {
        // The result may view `bytes` itself, which must then outlive it.
        return repairUtf8 ? ToValidUtf8(SkipUtf8Bom(bytes), storage) : SkipUtf8Bom(bytes);
    }
    if (!ok) {
        return std::nullopt;
    }
    return std::string_view(storage);
}

} // namespace Engine::Data
