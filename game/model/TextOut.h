#pragma once
// Game::Model::TextOut — fast appending into one std::string.
//
// The profile writer emits a few hundred thousand small pieces per save.
// std::string::append checks and updates the size on every piece; this
// keeps a raw cursor into already sized storage and checks the room once per
// value, which is what makes a save during a ride cheap.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace Game::Model {

class TextOut {
public:
    /// Appends to `target`; the text is complete once Finish() has run.
    explicit TextOut(std::string& target);
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;
    ~TextOut() { Finish(); }

    /// Makes room for `size` more bytes.
    void Reserve(std::size_t size)
    {
        if (static_cast<std::size_t>(_end - _cur) < size) {
            Grow(size);
        }
    }
    /// A string literal, its length known at compile time.
    template <std::size_t N>
    void Literal(const char (&text)[N])
    {
        Reserve(N - 1);
        std::memcpy(_cur, text, N - 1);
        _cur += N - 1;
    }
    /// One character.
    void Char(char c)
    {
        Reserve(1);
        *_cur++ = c;
    }
    /// Bytes as they are.
    void Raw(std::string_view text)
    {
        Reserve(text.size());
        std::memcpy(_cur, text.data(), text.size());
        _cur += text.size();
    }
    /// A decimal integer.
    void Int(std::int64_t value)
    {
        Reserve(20);
        _cur = std::to_chars(_cur, _cur + 20, value).ptr;
    }
    /// A float in the stored form (FloatText.h).
    void Float(float value);
    /// A JSON string: quote, backslash and control characters escaped.
    void String(std::string_view text);

    /// Bytes written so far, counting what the target held before.
    std::size_t Size() const { return static_cast<std::size_t>(_cur - _target.data()); }
    /// Part of what was written; valid until the next write.
    std::string_view Slice(std::size_t start, std::size_t length) const
    {
        return std::string_view(_target.data() + start, length);
    }
    /// Cuts the target to what was written. Idempotent.
    void Finish();

private:
    void Grow(std::size_t size);

    std::string& _target;
    char* _cur;
    char* _end;
};

} // namespace Game::Model
