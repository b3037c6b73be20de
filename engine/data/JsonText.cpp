/*
 * Turns strings and doubles into JSON text. AppendJsonString repairs the UTF-8, grows the output
 * to the worst case, lets WriteJsonString fill it through a raw pointer, then trims the excess.
 */
#include "engine/data/JsonText.h"

#include "engine/data/Utf8.h"

#include <charconv>
#include <cmath>

namespace Engine::Data {

char* WriteJsonString(char* out, std::string_view text)
{
    static constexpr char c_hex[] = "0123456789abcdef";
    *out++ = '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // Bytes from 0x80 up pass unchanged, so multi-byte UTF-8 sequences stay whole.
        if (c >= 0x20 && c != '"' && c != '\\') {
            *out++ = ch;
            continue;
        }
        *out++ = '\\';
        switch (c) {
        case '"':
            *out++ = '"';
            break;
        case '\\':
            *out++ = '\\';
            break;
        case '\b':
            *out++ = 'b';
            break;
        case '\f':
            *out++ = 'f';
            break;
        case '\n':
            *out++ = 'n';
            break;
        case '\r':
            *out++ = 'r';
            break;
        case '\t':
            *out++ = 't';
            break;
        default:
            *out++ = 'u';
            *out++ = '0';
            *out++ = '0';
            *out++ = c_hex[c >> 4];
            *out++ = c_hex[c & 0xF];
            break;
        }
    }
    *out++ = '"';
    return out;
}

void AppendJsonString(std::string& out, std::string_view text)
{
    std::string repaired;
    // The view may now point into `repaired`, which must therefore outlive the write below.
    text = ToValidUtf8(text, repaired);
    const std::size_t used = out.size();
    out.resize(used + MaxJsonStringSize(text));
    char* end = WriteJsonString(out.data() + used, text);
    out.resize(static_cast<std::size_t>(end - out.data()));
}

void AppendJsonNumber(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // The longest shortest-form double, such as -1.7976931348623157e+308, takes 24 characters, so
    // to_chars cannot run out of room.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    out.append(text, written.ptr);
}

} // namespace Engine::Data
