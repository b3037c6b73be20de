#include "game/model/TextEncoding.h"

#include <cstdint>

namespace Game::Data {

namespace {

bool StartsWith(std::string_view bytes, std::string_view mark) { return bytes.substr(0, mark.size()) == mark; }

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
            if (i + 4 > bytes.size()) return false;
            const std::uint32_t low = Unit(bytes, i + 2, 2, bigEndian);
            if (low < 0xDC00 || low > 0xDFFF) return false;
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
    if (bytes.size() % 4 != 0) return false;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint32_t code = Unit(bytes, i, 4, bigEndian);
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        AppendUtf8(out, code);
    }
    return true;
}

} // namespace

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
        return bytes.substr(3);
    } else {
        return bytes;
    }
    if (!ok) {
        return std::nullopt;
    }
    return std::string_view(storage);
}

} // namespace Game::Data
