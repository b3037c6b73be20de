/*
 * Decodes UTF-8 in one pass, one sequence at a time, and checks each result before appending it.
 */
#include "engine/render/text/Utf8.h"

namespace Engine::Render {

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        int length = 0;
        char32_t code = 0;
        // The smallest code point that needs this length; anything lower is overlong. C0 80
        // decodes to 0, below 0x80, and is replaced.
        char32_t minimum = 0;
        if (lead < 0x80) {
            out.push_back(lead);
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
            minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
            minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
            minimum = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, is replaced on its own.
            out.push_back(c_replacementChar);
            ++i;
            continue;
        }
        int taken = 1;
        // Stops at the first byte that is not a continuation: E2 82 41 takes two bytes, gives one
        // replacement, and 41 is then read as "A".
        while (taken < length && i + taken < size && (bytes[i + taken] & 0xC0) == 0x80) {
            code = (code << 6) | (bytes[i + taken] & 0x3F);
            ++taken;
        }
        const bool valid = taken == length && code >= minimum && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        out.push_back(valid ? code : c_replacementChar);
        // A truncated sequence consumes only its own bytes, so the next
        // character survives.
        i += static_cast<std::size_t>(taken);
    }
}

} // namespace Engine::Render
