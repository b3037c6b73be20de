#include "engine/data/JsonPull.h"

#include "engine/data/JsonLexer.h"
#include "engine/data/Utf8.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace Engine::Data {

namespace {
using JsonLexer::IsDigit;
} // namespace

JsonPull::JsonPull(std::string_view text) : _text(text) {}

void JsonPull::Raise(JsonPullError::Kinds kind, std::string message) const
{
    throw JsonPullError(kind, std::move(message));
}

void JsonPull::FailType(std::string_view expected) const
{
    Raise(JsonPullError::Kinds::WrongType, std::string(expected));
    std::abort(); // Raise always throws; this keeps [[noreturn]] honest for the compiler
}

void JsonPull::FailAt(const char* at, const char* reason) const
{
    Raise(JsonPullError::Kinds::Malformed, JsonLexer::Describe(_text.data(), {at, reason}));
    std::abort(); // as above
}

void JsonPull::FailSyntax(const char* reason) const { FailAt(_text.data() + _pos, reason); }

void JsonPull::SkipSpace()
{
    _pos =
        static_cast<std::size_t>(JsonLexer::SkipSpace(_text.data() + _pos, _text.data() + _text.size()) - _text.data());
}

bool JsonPull::AtEnd()
{
    SkipSpace();
    return _pos >= _text.size();
}

char JsonPull::PeekValue()
{
    SkipSpace();
    if (_pos >= _text.size()) {
        return '\0';
    }
    // A damaged file is often full of zero bytes: say so, rather than
    // mistaking the first one for the end of the text.
    if (_text[_pos] == '\0') {
        FailSyntax("a NUL byte");
    }
    return _text[_pos];
}

char JsonPull::NextValueByte(const char* expected)
{
    const char c = PeekValue();
    if (c == '\0') {
        FailSyntax(expected);
    }
    return c;
}

void JsonPull::Open(char bracket, const char* expected)
{
    if (NextValueByte("unexpected end of file") != bracket) {
        FailType(expected);
    }
    ++_pos;
    _needComma = false;
}

void JsonPull::BeginObject(const char* expected) { Open('{', expected); }

// The string whose quote is at the cursor (inline: it is the inner loop of a profile read).
[[gnu::always_inline]] inline bool JsonPull::ScanStringHere(std::string& scratch, std::string_view& text)
{
    const char* begin = _text.data() + _pos + 1;
    const char* end = _text.data() + _text.size();
    const char* next = nullptr;
    bool ascii = false;
    if (!JsonLexer::ScanPlainString(begin, end, text, next, ascii)) {
        const JsonLexer::Fault fault =
            JsonLexer::ScanString(begin, end, JsonLexer::LoneSurrogates::Replace, scratch, text, next, ascii);
        if (fault)
            FailAt(fault.At, fault.What);
    }
    _pos = static_cast<std::size_t>(next - _text.data());
    return ascii;
}

bool JsonPull::NextMember(std::string_view& name)
{
    SkipSpace();
    if (_pos >= _text.size())
        FailSyntax("unexpected end of file inside an object");
    if (_text[_pos] == '}') {
        ++_pos;
        _needComma = true; // the object is an item of its parent
        return false;
    }
    if (_needComma) {
        if (_text[_pos] != ',')
            FailSyntax("expected ',' or '}'");
        ++_pos;
        SkipSpace();
    }
    if (_pos >= _text.size() || _text[_pos] != '"')
        FailSyntax("expected a member name in quotes");
    ScanStringHere(_nameBuffer, name); // names are only compared with known ones: no repair needed
    SkipSpace();
    if (_pos >= _text.size() || _text[_pos] != ':')
        FailSyntax("expected ':' after the member name");
    ++_pos;
    _needComma = false;
    return true;
}

void JsonPull::BeginArray(const char* expected) { Open('[', expected); }

bool JsonPull::NextItem()
{
    SkipSpace();
    if (_pos >= _text.size())
        FailSyntax("unexpected end of file inside an array");
    if (_text[_pos] == ']') {
        ++_pos;
        _needComma = true;
        return false;
    }
    if (_needComma) {
        if (_text[_pos] != ',')
            FailSyntax("expected ',' or ']'");
        ++_pos;
    }
    _needComma = false;
    return true;
}

void JsonPull::ExpectLiteral(std::string_view literal)
{
    if (_text.substr(_pos, literal.size()) != literal)
        FailSyntax("unexpected character");
    _pos += literal.size();
    _needComma = true;
}

bool JsonPull::TryNull()
{
    if (PeekValue() != 'n')
        return false;
    ExpectLiteral("null");
    return true;
}

bool JsonPull::ReadBool()
{
    const char c = NextValueByte("unexpected end of file");
    if (c == 't') {
        ExpectLiteral("true");
        return true;
    }
    if (c == 'f') {
        ExpectLiteral("false");
        return false;
    }
    FailType("expected true or false");
}

std::string_view JsonPull::NumberToken(bool& isIntegral)
{
    const char* start = _text.data() + _pos;
    JsonLexer::Number number;
    if (const JsonLexer::Fault fault = JsonLexer::ScanNumber(start, _text.data() + _text.size(), number)) {
        FailAt(fault.At, fault.What);
    }
    isIntegral = number.IsIntegral;
    _pos = static_cast<std::size_t>(number.End - _text.data());
    _needComma = true;
    return {start, static_cast<std::size_t>(number.End - start)};
}

int JsonPull::ReadInt()
{
    const char c = NextValueByte("unexpected end of file");
    if (c != '-' && !IsDigit(c)) {
        if (c == '"' || c == '{' || c == '[' || c == 't' || c == 'f' || c == 'n')
            FailType("expected an integer");
        FailSyntax("unexpected character");
    }
    // Most of a profile's values are small integers: read them in one pass.
    // Anything unusual (a leading zero, a fraction, many digits) takes the
    // general path below, which has every rule and message.
    {
        const char* p = _text.data() + _pos;
        const char* end = _text.data() + _text.size();
        const bool negative = *p == '-';
        p += negative ? 1 : 0;
        if (p < end && IsDigit(*p) && !(*p == '0' && p + 1 < end && IsDigit(p[1]))) {
            std::int64_t value = 0;
            int digits = 0;
            for (; p < end && IsDigit(*p) && digits < 11; ++p, ++digits) {
                value = value * 10 + (*p - '0');
            }
            if (p == end || (!IsDigit(*p) && *p != '.' && *p != 'e' && *p != 'E')) {
                value = negative ? -value : value;
                if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
                    FailType("expected an integer of 32 bits");
                }
                _pos = static_cast<std::size_t>(p - _text.data());
                _needComma = true;
                return static_cast<int>(value);
            }
        }
    }
    bool isIntegral = false;
    const std::string_view token = NumberToken(isIntegral);
    if (!isIntegral)
        FailType("expected an integer");
    int value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec != std::errc())
        FailType("expected an integer of 32 bits");
    return value;
}

float JsonPull::ReadFloat()
{
    const char c = NextValueByte("unexpected end of file");
    if (c == '"') {
        // The writer's form of NaN and the infinities.
        ReadString(_scratch);
        if (_scratch == "NaN")
            return std::numeric_limits<float>::quiet_NaN();
        if (_scratch == "Infinity")
            return std::numeric_limits<float>::infinity();
        if (_scratch == "-Infinity")
            return -std::numeric_limits<float>::infinity();
        FailType("expected a number");
    }
    if (c != '-' && !IsDigit(c)) {
        if (c == '{' || c == '[' || c == 't' || c == 'f' || c == 'n')
            FailType("expected a number");
        FailSyntax("unexpected character");
    }
    bool isIntegral = false;
    const std::string_view token = NumberToken(isIntegral);
    double value = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double either way: strtod gives the infinity or the zero
        // that any float conversion would (the stored format was always
        // read that way, and a profile must not be lost for a volume).
        value = std::strtod(std::string(token).c_str(), nullptr);
    }
    // Through double on purpose: the stored files were always read that way.
    return static_cast<float>(value);
}

void JsonPull::ReadString(std::string& out)
{
    if (NextValueByte("unexpected end of file") != '"') {
        FailType("expected a string");
    }
    std::string_view text;
    const bool ascii = ScanStringHere(out, text);
    if (ascii || IsValidUtf8(text)) {
        if (text.data() != out.data()) {
            out.assign(text);
        }
    } else {
        // Ill-formed UTF-8 (a name saved by another editor in a legacy code
        // page) reads as U+FFFD, so what is written again is UTF-8.
        std::string repaired;
        out.assign(ToValidUtf8(text, repaired));
    }
    _needComma = true;
}

void JsonPull::SkipString()
{
    // Scanned like a read one (escapes checked), so skipping never accepts
    // what reading would refuse; only a string with escapes costs a copy.
    std::string_view text;
    ScanStringHere(_scratch, text);
}

void JsonPull::Skip()
{
    // Iterative over nesting, so a hostile file of deep brackets cannot
    // overflow the stack; the same checks as reading, so a malformed value
    // is rejected even where its content does not matter.
    std::string open; // '{' or '[' per enclosing container of the skipped value
    std::string_view name;
    while (true) {
        bool done = false;
        const char c = NextValueByte("unexpected end of file");
        switch (c) {
        case '{':
            ++_pos;
            _needComma = false;
            if (NextMember(name)) {
                open += '{';
            } else {
                done = true;
            }
            break;
        case '[':
            ++_pos;
            _needComma = false;
            if (NextItem()) {
                open += '[';
            } else {
                done = true;
            }
            break;
        case '"':
            SkipString();
            _needComma = true;
            done = true;
            break;
        case 't':
            ExpectLiteral("true");
            done = true;
            break;
        case 'f':
            ExpectLiteral("false");
            done = true;
            break;
        case 'n':
            ExpectLiteral("null");
            done = true;
            break;
        default: {
            bool isIntegral = false;
            NumberToken(isIntegral);
            done = true;
            break;
        }
        }
        while (done) {
            if (open.empty()) {
                _needComma = true;
                return;
            }
            const bool more = open.back() == '{' ? NextMember(name) : NextItem();
            if (more) {
                done = false;
            } else {
                open.pop_back();
            }
        }
    }
}

} // namespace Engine::Data
