/*
 * Reads JSON text in one forward pass, keeping a cursor and a comma flag instead of a tree. A
 * caller opens a container with BeginObject or BeginArray, then alternates NextMember or NextItem
 * with exactly one value read, nested container or Skip, until the call returns false, having
 * consumed the closing bracket. The single _needComma flag is enough for any nesting depth:
 * opening a container clears it, and finishing a value or closing a container sets it for the
 * parent. Faults leave as ProfileReadError and nothing here catches them.
 */
#include "game/model/JsonPull.h"

#include "game/model/TextEncoding.h"

#include <charconv>
#include <cstdlib>
#include <limits>

namespace Game::Model {

namespace {

constexpr bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }
constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

// Keeps a view, not a copy: the text must outlive the reader and the member names it returns in
// place.
JsonPull::JsonPull(std::string_view text)
    : _text(text)
{
}

void JsonPull::FailType(std::string_view expected) const
{
    throw ProfileReadError(ProfileReadError::Kinds::WrongType, std::string(expected));
}

void JsonPull::FailSyntax(std::string_view reason) const
{
    // The message reports _pos as it stands, so callers leave the cursor at the fault until after
    // this call.
    throw ProfileReadError(ProfileReadError::Kinds::Malformed,
                           "malformed JSON at byte " + std::to_string(_pos) + ": " + std::string(reason));
}

void JsonPull::SkipSpace()
{
    while (_pos < _text.size() && IsSpace(_text[_pos])) {
        ++_pos;
    }
}

bool JsonPull::AtEnd()
{
    SkipSpace();
    return _pos >= _text.size();
}

char JsonPull::PeekValue()
{
    SkipSpace();
    return _pos < _text.size() ? _text[_pos] : '\0';
}

void JsonPull::BeginObject(const char* expected)
{
    const char c = PeekValue();
    if (c != '{') {
        // Running out of text is a syntax fault, while a present value of another kind is a type
        // fault; BeginArray and the value readers make the same split.
        if (c == '\0') FailSyntax("unexpected end");
        FailType(expected);
    }
    ++_pos;
    _needComma = false;
}

bool JsonPull::NextMember(std::string_view& name)
{
    SkipSpace();
    if (_pos >= _text.size()) FailSyntax("unexpected end inside an object");
    if (_text[_pos] == '}') {
        ++_pos;
        _needComma = true; // the object is an item of its parent
        return false;
    }
    // The flag is still clear before the first member, so "{," fails the name check below. So does
    // "{"a":1,}", because after the comma a '}' is no longer accepted.
    if (_needComma) {
        if (_text[_pos] != ',') FailSyntax("expected ',' or '}'");
        ++_pos;
        SkipSpace();
    }
    if (_pos >= _text.size() || _text[_pos] != '"') FailSyntax("expected a member name");
    // Names without escapes are returned in place, which is every name the game writes.
    const std::size_t start = _pos + 1;
    std::size_t end = start;
    while (end < _text.size() && _text[end] != '"' && _text[end] != '\\' &&
           static_cast<unsigned char>(_text[end]) >= 0x20) {
        ++end;
    }
    if (end < _text.size() && _text[end] == '"') {
        name = _text.substr(start, end - start);
        _pos = end + 1;
    } else {
        // The cursor still stands on the opening quote, so ReadString can start over and unescape
        // the whole name. The returned view then points into _nameBuffer and holds only until the
        // next name that takes this path. Unterminated names and control characters also come
        // here, and ReadString throws for them.
        ReadString(_nameBuffer);
        name = _nameBuffer;
    }
    SkipSpace();
    if (_pos >= _text.size() || _text[_pos] != ':') FailSyntax("expected ':'");
    ++_pos;
    // ReadString may have set the flag for the name itself; the member's value must not be
    // preceded by a comma.
    _needComma = false;
    return true;
}

void JsonPull::BeginArray(const char* expected)
{
    const char c = PeekValue();
    if (c != '[') {
        if (c == '\0') FailSyntax("unexpected end");
        FailType(expected);
    }
    ++_pos;
    _needComma = false;
}

bool JsonPull::NextItem()
{
    SkipSpace();
    if (_pos >= _text.size()) FailSyntax("unexpected end inside an array");
    if (_text[_pos] == ']') {
        ++_pos;
        _needComma = true;
        return false;
    }
    // A trailing comma as in "[1,]" is not caught here: the call returns true and the value reader
    // then meets ']' and throws.
    if (_needComma) {
        if (_text[_pos] != ',') FailSyntax("expected ',' or ']'");
        ++_pos;
    }
    // The caller must consume one value after each true. Otherwise the cursor stays put, and the
    // next call reports the same item again.
    _needComma = false;
    return true;
}

void JsonPull::ExpectLiteral(std::string_view literal)
{
    // Compares only the literal's own length, and substr shortens itself near the end of the text,
    // so a cut-off "tru" is a mismatch rather than an overrun.
    if (_text.substr(_pos, literal.size()) != literal) FailSyntax("unknown literal");
    _pos += literal.size();
    _needComma = true;
}

bool JsonPull::TryNull()
{
    // On false the cursor rests on the value, ready for a typed read. A value that starts with 'n'
    // but is not null throws.
    if (PeekValue() != 'n') return false;
    ExpectLiteral("null");
    return true;
}

bool JsonPull::ReadBool()
{
    const char c = PeekValue();
    if (c == 't') {
        ExpectLiteral("true");
        return true;
    }
    if (c == 'f') {
        ExpectLiteral("false");
        return false;
    }
    if (c == '\0') FailSyntax("unexpected end");
    FailType("expected true or false");
}

std::string_view JsonPull::NumberToken(bool& isIntegral)
{
    // Expects the cursor on the first character of the number, with spaces already skipped. The
    // scan runs on p and moves _pos only when the token is complete, so "bad number" reports where
    // the number starts.
    const std::size_t start = _pos;
    std::size_t p = _pos;
    if (p < _text.size() && _text[p] == '-') ++p;
    if (p >= _text.size() || !IsDigit(_text[p])) FailSyntax("bad number");
    // A leading zero ends the integer part: "012" yields the token "0" and leaves "12" at the
    // cursor, where NextItem or NextMember then misses its comma.
    if (_text[p] == '0') {
        ++p;
    } else {
        while (p < _text.size() && IsDigit(_text[p])) ++p;
    }
    isIntegral = true;
    if (p < _text.size() && _text[p] == '.') {
        isIntegral = false;
        ++p;
        if (p >= _text.size() || !IsDigit(_text[p])) FailSyntax("bad number");
        while (p < _text.size() && IsDigit(_text[p])) ++p;
    }
    if (p < _text.size() && (_text[p] == 'e' || _text[p] == 'E')) {
        isIntegral = false;
        ++p;
        if (p < _text.size() && (_text[p] == '+' || _text[p] == '-')) ++p;
        if (p >= _text.size() || !IsDigit(_text[p])) FailSyntax("bad number");
        while (p < _text.size() && IsDigit(_text[p])) ++p;
    }
    _pos = p;
    _needComma = true;
    return _text.substr(start, p - start);
}

int JsonPull::ReadInt()
{
    const char c = PeekValue();
    if (c != '-' && !IsDigit(c)) {
        if (c == '\0') FailSyntax("unexpected end");
        if (c == '"' || c == '{' || c == '[' || c == 't' || c == 'f' || c == 'n') FailType("expected an integer");
        FailSyntax("unexpected character");
    }
    bool isIntegral = false;
    const std::string_view token = NumberToken(isIntegral);
    // Decided by spelling, not by value: "1.0" and "1e2" are refused although both are whole
    // numbers.
    if (!isIntegral) FailType("expected an integer");
    int value = 0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    // The token already has valid integer form, so what fails here is range: 2147483647 passes,
    // 2147483648 does not.
    if (result.ec != std::errc()) FailType("expected an integer of 32 bits");
    return value;
}

float JsonPull::ReadFloat()
{
    const char c = PeekValue();
    if (c == '"') {
        // The writer's form of NaN and the infinities.
        std::string text;
        ReadString(text);
        if (text == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (text == "Infinity") return std::numeric_limits<float>::infinity();
        if (text == "-Infinity") return -std::numeric_limits<float>::infinity();
        FailType("expected a number");
    }
    if (c != '-' && !IsDigit(c)) {
        if (c == '\0') FailSyntax("unexpected end");
        if (c == '{' || c == '[' || c == 't' || c == 'f' || c == 'n') FailType("expected a number");
        FailSyntax("unexpected character");
    }
    bool isIntegral = false;
    const std::string_view token = NumberToken(isIntegral);
    double value = 0.0;
    const auto result = std::from_chars(token.data(), token.data() + token.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        // Beyond double either way: strtod gives the infinity or the zero
        // that any float conversion would.
        value = std::strtod(std::string(token).c_str(), nullptr);
    }
    // Through double on purpose: the stored files were always read that way.
    return static_cast<float>(value);
}

void JsonPull::ReadString(std::string& out)
{
    const char c = PeekValue();
    if (c != '"') {
        if (c == '\0') FailSyntax("unexpected end");
        FailType("expected a string");
    }
    out.clear();
    ++_pos;
    // Start of the run of plain bytes not yet copied. Runs are appended in one piece at an escape
    // or at the closing quote, so a string without escapes costs a single append.
    std::size_t clean = _pos;
    while (true) {
        if (_pos >= _text.size()) FailSyntax("unterminated string");
        const char ch = _text[_pos];
        if (ch == '"') {
            out.append(_text.data() + clean, _pos - clean);
            ++_pos;
            break;
        }
        if (static_cast<unsigned char>(ch) < 0x20) FailSyntax("control character in a string");
        if (ch != '\\') {
            ++_pos;
            continue;
        }
        out.append(_text.data() + clean, _pos - clean);
        if (_pos + 1 >= _text.size()) FailSyntax("unterminated string");
        const char escape = _text[_pos + 1];
        _pos += 2;
        switch (escape) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case '/': out += '/'; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
            auto readHex = [this](std::uint32_t& code) {
                // Moves the cursor only when all four digits are good, so a failed attempt
                // consumes nothing.
                if (_pos + 4 > _text.size()) return false;
                code = 0;
                for (int i = 0; i < 4; ++i) {
                    const int digit = HexValue(_text[_pos + static_cast<std::size_t>(i)]);
                    if (digit < 0) return false;
                    code = code * 16 + static_cast<std::uint32_t>(digit);
                }
                _pos += 4;
                return true;
            };
            std::uint32_t code = 0;
            if (!readHex(code)) FailSyntax("bad \\u escape");
            if (code >= 0xD800 && code <= 0xDBFF && _text.substr(_pos, 2) == "\\u") {
                const std::size_t save = _pos;
                _pos += 2;
                std::uint32_t low = 0;
                if (readHex(low) && low >= 0xDC00 && low <= 0xDFFF) {
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else {
                    _pos = save;
                }
            }
            // A lone surrogate has no UTF-8 form; like any ill-formed text it reads as U+FFFD.
            if (code >= 0xD800 && code <= 0xDFFF) {
                code = 0xFFFD;
            }
            AppendUtf8(out, code);
            break;
        }
        default: FailSyntax("bad escape");
        }
        // The next plain run starts after the escape; without this the raw escape text would be
        // copied too.
        clean = _pos;
    }
    _needComma = true;
}

void JsonPull::SkipString()
{
    // The caller has seen the opening quote, and must set _needComma itself afterwards.
    ++_pos;
    while (true) {
        if (_pos >= _text.size()) FailSyntax("unterminated string");
        const char ch = _text[_pos];
        if (ch == '"') {
            ++_pos;
            return;
        }
        if (static_cast<unsigned char>(ch) < 0x20) FailSyntax("control character in a string");
        // Stepping over the byte behind a backslash keeps \" from ending the string. The step may
        // pass the end of the text, which the check at the top of the loop turns into an error.
        _pos += ch == '\\' ? 2 : 1;
    }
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
        const char c = PeekValue();
        switch (c) {
        case '{':
            ++_pos;
            _needComma = false;
            // NextMember has already consumed the '}' of an empty object, so that object counts as
            // a finished value and is never pushed.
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
        case '"': SkipString(); _needComma = true; done = true; break;
        case 't': ExpectLiteral("true"); done = true; break;
        case 'f': ExpectLiteral("false"); done = true; break;
        case 'n': ExpectLiteral("null"); done = true; break;
        case '\0': FailSyntax("unexpected end");
        default: {
            bool isIntegral = false;
            NumberToken(isIntegral);
            done = true;
            break;
        }
        }
        // A finished value may also finish its parents, so this climbs until a container has
        // another item or none is left. For [[1],2], the 1 ends the inner array, which is popped;
        // the outer one then offers 2, and the outer loop reads on.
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

} // namespace Game::Model
