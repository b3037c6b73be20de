/*
 * Turns hexadecimal text and packed 32-bit integers into Color32 values; text is read two digits
 * at a time by HexPair, which rejects bad input by throwing.
 */
#include "game/services/utils/ColorUtils.h"

#include <stdexcept>
#include <string>

namespace Game::Services::Utils {

namespace {

std::uint8_t HexPair(const std::string& digits, std::size_t at)
{
    // Covers short input such as "#12345": the third pair starts at 4 with five digits in all, and
    // 4 + 2 > 5 throws.
    if (at + 2 > digits.size()) {
        throw std::invalid_argument("ConvertHexToColor: too few digits in \"" + digits + "\"");
    }
    int value = 0;
    for (std::size_t i = at; i < at + 2; ++i) {
        const char c = digits[i];
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0) {
            throw std::invalid_argument("ConvertHexToColor: not a hexadecimal digit in \"" + digits + "\"");
        }
        value = value * 16 + digit;
    }
    return static_cast<std::uint8_t>(value);
}

} // namespace

Color32 ColorUtils::ConvertHexToColor(std::string_view hex)
{
    std::string digits(hex);
    // Marks are erased wherever they occur, not just in front, so the offsets 0, 2, 4 and 6 below
    // count digits only.
    for (const std::string_view mark : {std::string_view("0x"), std::string_view("#")}) {
        for (std::size_t at; (at = digits.find(mark)) != std::string::npos;) {
            digits.erase(at, mark.size());
        }
    }
    Color32 color{HexPair(digits, 0), HexPair(digits, 2), HexPair(digits, 4), 255};
    if (digits.size() == 8) {
        color.a = HexPair(digits, 6);
    }
    return color;
}

Color32 ColorUtils::ConvertUintToColor(std::uint32_t value)
{
    // Exchanging bytes 0 and 2 puts red lowest for the unpacking below: 0xFF112233 becomes
    // 0xFF332211, giving r 0x11, g 0x22, b 0x33, a 0xFF.
    const std::uint32_t swapped = (value & 0xFF00FF00u) | ((value & 0xFFu) << 16) | ((value >> 16) & 0xFFu);
    return Color32{static_cast<std::uint8_t>(swapped & 0xFF), static_cast<std::uint8_t>((swapped >> 8) & 0xFF),
                   static_cast<std::uint8_t>((swapped >> 16) & 0xFF), static_cast<std::uint8_t>(swapped >> 24)};
}

} // namespace Game::Services::Utils
