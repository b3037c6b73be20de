#include "game/model/TextOut.h"

#include "game/model/FloatText.h"

#include <algorithm>

namespace Game::Model {

TextOut::TextOut(std::string& target)
    : _target(target)
{
    const std::size_t used = _target.size();
    _target.resize(std::max(_target.capacity(), used + 256));
    _cur = _target.data() + used;
    _end = _target.data() + _target.size();
}

void TextOut::Grow(std::size_t size)
{
    const std::size_t used = Size();
    _target.resize(std::max(_target.size() * 2, used + size + 4096));
    _cur = _target.data() + used;
    _end = _target.data() + _target.size();
}

void TextOut::Finish()
{
    const std::size_t used = Size();
    _target.resize(used);
    _cur = _target.data() + used;
    _end = _cur;
}

void TextOut::Float(float value)
{
    Reserve(c_maxFloatText);
    _cur = WriteFloat(_cur, value);
}

void TextOut::String(std::string_view text)
{
    static constexpr char c_hex[] = "0123456789abcdef";
    // Worst case every byte becomes \u00XX.
    Reserve(2 + text.size() * 6);
    *_cur++ = '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x20 && c != '"' && c != '\\') {
            *_cur++ = ch;
            continue;
        }
        *_cur++ = '\\';
        switch (c) {
        case '"': *_cur++ = '"'; break;
        case '\\': *_cur++ = '\\'; break;
        case '\b': *_cur++ = 'b'; break;
        case '\f': *_cur++ = 'f'; break;
        case '\n': *_cur++ = 'n'; break;
        case '\r': *_cur++ = 'r'; break;
        case '\t': *_cur++ = 't'; break;
        default:
            *_cur++ = 'u';
            *_cur++ = '0';
            *_cur++ = '0';
            *_cur++ = c_hex[c >> 4];
            *_cur++ = c_hex[c & 0xF];
            break;
        }
    }
    *_cur++ = '"';
}

} // namespace Game::Model
