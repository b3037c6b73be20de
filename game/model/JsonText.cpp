/*
 * Appends JSON strings and integers to a caller's buffer without clearing it, so a document grows
 * piece by piece.
 */
#include "game/model/JsonText.h"

#include <charconv>

namespace Game::Data {

void AppendJsonString(std::string& out, std::string_view text)
{
    static constexpr char c_hex[] = "0123456789abcdef";
    out += '"';
    std::size_t clean = 0; // start of the run that needs no escaping
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\') {
            continue;
        }
        // Flushes the plain bytes before this one, then restarts the run behind it, since the
        // switch writes the escaped form.
        out.append(text.data() + clean, i - clean);
        clean = i + 1;
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            out += "\\u00";
            out += c_hex[c >> 4];
            out += c_hex[c & 0xF];
            break;
        }
    }
    out.append(text.data() + clean, text.size() - clean);
    out += '"';
}

void AppendInt(std::string& out, std::int64_t value)
{
    // The longest 64-bit value takes 20 characters with its sign, so to_chars always has room.
    char buffer[24];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, result.ptr);
}

} // namespace Game::Data
