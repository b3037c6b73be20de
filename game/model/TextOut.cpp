/*
 * Keeps the target string larger than its text and writes through raw pointers into it, until
 * Finish trims the excess.
 */
#include "game/model/TextOut.h"

#include "engine/data/JsonText.h"

#include "game/model/FloatText.h"

#include <algorithm>

namespace Game::Model {

TextOut::TextOut(std::string& target) : _target(target)
{
    const std::size_t used = _target.size();
    _target.resize(std::max(_target.capacity(), used + 256));
    _cur = _target.data() + used;
    _end = _target.data() + _target.size();
}

void TextOut::Grow(std::size_t size)
{
    const std::size_t used = Size();
    // Resizing can move the buffer, so the offset is saved first and both pointers are rebuilt.
    // Doubling keeps repeated growth cheap.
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
    // Reserves the worst-case escaped size, since WriteJsonString gets no end pointer.
    Reserve(Engine::Data::MaxJsonStringSize(text));
    _cur = Engine::Data::WriteJsonString(_cur, text);
}

} // namespace Game::Model
