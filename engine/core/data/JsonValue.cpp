/*
 * Parses JSON text into a tree of JsonValue nodes and answers lookups on that tree.
 * JsonDocument::Parse moves the text into the document, and a temporary JsonParser walks it once,
 * with _at as the shared read position. Nodes, member lists and unescaped strings go into blocks
 * owned by the document, while plain strings and numbers point straight into its text. So values,
 * keys and spans must not outlive the document. Every parse step returns false after recording one
 * message, and callers pass that false straight up, so the first error ends the parse.
 */
#include "engine/core/data/JsonValue.h"

#include "engine/core/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <unordered_set>

namespace Engine::Core {

// Recursive descent over the text. Children of an array or object are
// collected on scratch stacks and copied into the arena in one block when
// the container closes, so every container's children are contiguous.
class JsonParser {
public:
    // The document's text must already be in place, since all positions are raw pointers into it.
    // The parser keeps references to both arguments, so it must not outlive them.
    JsonParser(JsonDocument& document, std::string& error) : _doc(document), _error(error) {
        _at = _doc._text->data();
        _end = _at + _doc._text->size();
        _lineStart = _at;
    }

    bool Run() {
        JsonValue root;
        SkipSpace();
        if (!ParseValue(root, 0)) {
            return false;
        }
        SkipSpace();
        // Only white space may follow the root value: "{} x" is refused with the column of the x.
        if (_at != _end) {
            return Fail("unexpected text after the document");
        }
        // The root starts as a local and is copied into the arena, so the pointer kept in the
        // document stays valid once the parser is gone.
        JsonValue* stored = Allocate<JsonValue>(1);
        *stored = root;
        _doc._root = stored;
        return true;
    }

private:
    // The root container is at depth 1, so 256 nested levels are accepted and the 257th is
    // refused. This bounds the recursion, and with it the stack that a file can use up.
    static constexpr int c_maxDepth = 256;
    static constexpr std::size_t c_blockSize = 256 * 1024;

    // Hands out space from the current block, first rounding the offset up to the type's
    // alignment: with 5 bytes used and alignment 8, (5 + 7) & ~7 gives 8. Blocks are neither moved
    // nor freed while parsing, so earlier pointers stay valid when a new one is added.
    template <class T>
    T* Allocate(std::size_t count) {
        // At least one byte is taken, so an empty container still gets a non-null pointer.
        const std::size_t bytes = std::max<std::size_t>(sizeof(T) * count, 1);
        const std::size_t aligned = (_used + alignof(T) - 1) & ~(alignof(T) - 1);
        if (_block == nullptr || aligned + bytes > _blockSize) {
            // A request larger than the usual block gets a block of its own size. With the offset
            // back at 0 the request then fits, so the call below recurses just once.
            _blockSize = std::max(c_blockSize, bytes);
            _doc._blocks.push_back(std::make_unique<std::byte[]>(_blockSize));
            _block = _doc._blocks.back().get();
            _used = 0;
            return Allocate<T>(count);
        }
        _used = aligned + bytes;
        return reinterpret_cast<T*>(_block + aligned);
    }

    // Records the message for the position in _at and returns false, so callers can write "return
    // Fail(...)". They move _at to the offending character first if it is not already there. The
    // column is counted only now, from the start of the current line.
    bool Fail(const char* what) {
        std::size_t column = 1;
        for (const char* c = _lineStart; c < _at && c < _end; ++c) {
            // Columns count characters, not the continuation bytes of UTF-8.
            if ((static_cast<unsigned char>(*c) & 0xC0) != 0x80) {
                ++column;
            }
        }
        _error = "line " + std::to_string(_line) + ", column " + std::to_string(column) + ": " + what;
        return false;
    }

    void SkipSpace() {
        while (_at < _end) {
            const char c = *_at;
            // Strings refuse raw control characters, so line breaks can occur only in the white
            // space skipped here, and this is the one place that counts lines. In "\r\n" only the
            // second character counts.
            if (c == '\n') {
                ++_line;
                _lineStart = _at + 1;
            } else if (c != ' ' && c != '\t' && c != '\r') {
                return;
            }
            ++_at;
        }
    }

    bool Literal(const char* word, std::size_t length) {
        // The length is compared first, so memcmp never reads past the end. On a mismatch _at
        // stays on the word's first letter, which is the column reported.
        if (static_cast<std::size_t>(_end - _at) < length || std::memcmp(_at, word, length) != 0) {
            return Fail("unexpected character");
        }
        _at += length;
        return true;
    }

    // Picks the parser from the first character and expects white space to be skipped already.
    // Containers get depth + 1. Whatever matches no case goes to ParseNumber, which also rejects
    // stray characters.
    bool ParseValue(JsonValue& value, int depth) {
        if (_at == _end) {
            return Fail("unexpected end of file");
        }
        switch (*_at) {
        case '{': return ParseObject(value, depth + 1);
        case '[': return ParseArray(value, depth + 1);
        case '"':
            value._type = JsonValue::Type::String;
            return ParseString(value._text, value._length);
        case 't':
            value._type = JsonValue::Type::Boolean;
            value._boolean = true;
            return Literal("true", 4);
        case 'f':
            value._type = JsonValue::Type::Boolean;
            value._boolean = false;
            return Literal("false", 5);
        case 'n':
            value._type = JsonValue::Type::Null;
            return Literal("null", 4);
        default: return ParseNumber(value);
        }
    }

    // Checks the JSON grammar by hand before converting, because from_chars alone would accept
    // forms such as "1." or "007". The cursor c runs ahead, and _at moves only on success or to
    // mark the error.
    bool ParseNumber(JsonValue& value) {
        const char* start = _at;
        const char* c = _at;
        auto digits = [&] {
            const char* first = c;
            while (c < _end && *c >= '0' && *c <= '9') {
                ++c;
            }
            return c > first;
        };
        if (c < _end && *c == '-') {
            ++c;
        }
        // A leading zero stands alone: in "012" the number ends after the 0, and the caller then
        // rejects the 1.
        if (c < _end && *c == '0') {
            ++c;
        } else if (!digits()) {
            _at = c;
            // With nothing consumed the character cannot start a value at all; after a minus sign
            // a digit is missing.
            return Fail(start == c ? "unexpected character" : "expected a digit");
        }
        bool isFloat = false;
        if (c < _end && *c == '.') {
            ++c;
            isFloat = true;
            if (!digits()) {
                _at = c;
                return Fail("expected a digit after '.'");
            }
        }
        if (c < _end && (*c == 'e' || *c == 'E')) {
            ++c;
            isFloat = true;
            if (c < _end && (*c == '+' || *c == '-')) {
                ++c;
            }
            if (!digits()) {
                _at = c;
                return Fail("expected a digit in the exponent");
            }
        }
        // The number keeps its source text, so messages and dump show it as written: 1e5 stays
        // "1e5".
        value._text = start;
        value._length = static_cast<std::uint32_t>(c - start);
        _at = c;
        if (!isFloat) {
            // Tries signed, then unsigned, then floating point, so a whole number keeps its exact
            // value as long as either integer type can hold it. "1.0" skips both and becomes a
            // Float.
            if (std::from_chars(start, c, value._integer).ec == std::errc()) {
                value._type = JsonValue::Type::Integer;
                return true;
            }
            if (*start != '-' && std::from_chars(start, c, value._unsigned).ec == std::errc()) {
                value._type = JsonValue::Type::Unsigned;
                return true;
            }
        }
        // Too large for an integer, or written with fraction or exponent.
        value._type = JsonValue::Type::Float;
        const auto result = std::from_chars(start, c, value._float);
        // Reached for a number the floating type cannot hold, such as 1e400. Moving _at back
        // points the error at the number's start.
        if (result.ec != std::errc()) {
            _at = start;
            return Fail("number out of range");
        }
        return true;
    }

    // Reads exactly four digits without a bounds check, so callers test the remaining length
    // first. Each digit shifts in four bits: "00e9" gives 0xE9.
    static bool ReadHex(const char* at, unsigned& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = at[i];
            code <<= 4;
            if (h >= '0' && h <= '9') code |= static_cast<unsigned>(h - '0');
            else if (h >= 'a' && h <= 'f') code |= static_cast<unsigned>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') code |= static_cast<unsigned>(h - 'A' + 10);
            else return false;
        }
        return true;
    }

    // Plain strings point into the text; only strings with escapes are copied.
    bool ParseString(const char*& text, std::uint32_t& length) {
        ++_at; // opening quote
        const char* start = _at;
        // First pass: runs to the closing quote or the first backslash. Without a backslash the
        // result is just a pointer and length into the document's text.
        while (_at < _end && *_at != '"' && *_at != '\\') {
            if (static_cast<unsigned char>(*_at) < 0x20) {
                return Fail("control character in a string (write it as an escape)");
            }
            ++_at;
        }
        if (_at == _end) {
            return Fail("unterminated string");
        }
        if (*_at == '"') {
            text = start;
            length = static_cast<std::uint32_t>(_at - start);
            ++_at;
            return true;
        }
        // Starts the copy with everything before the first backslash; the loop below continues
        // from there.
        std::string unescaped(start, _at);
        while (_at < _end && *_at != '"') {
            const char c = *_at;
            if (static_cast<unsigned char>(c) < 0x20) {
                return Fail("control character in a string (write it as an escape)");
            }
            if (c != '\\') {
                unescaped += c;
                ++_at;
                continue;
            }
            if (_end - _at < 2) {
                return Fail("unterminated string");
            }
            const char e = _at[1];
            _at += 2;
            switch (e) {
            case '"': unescaped += '"'; break;
            case '\\': unescaped += '\\'; break;
            case '/': unescaped += '/'; break;
            case 'b': unescaped += '\b'; break;
            case 'f': unescaped += '\f'; break;
            case 'n': unescaped += '\n'; break;
            case 'r': unescaped += '\r'; break;
            case 't': unescaped += '\t'; break;
            case 'u': {
                unsigned code = 0;
                if (_end - _at < 4 || !ReadHex(_at, code)) {
                    return Fail("expected four hex digits after \\u");
                }
                _at += 4;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    unsigned low = 0;
                    if (_end - _at < 6 || _at[0] != '\\' || _at[1] != 'u' || !ReadHex(_at + 2, low) || low < 0xDC00 ||
                        low > 0xDFFF) {
                        return Fail("unpaired surrogate in \\u escape");
                    }
                    _at += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return Fail("unpaired surrogate in \\u escape");
                }
                Engine::Core::AppendUtf8(unescaped, code);
                break;
            }
            // Steps back one byte so the column names the letter after the backslash.
            default: _at -= 1; return Fail("unknown escape");
            }
        }
        if (_at == _end) {
            return Fail("unterminated string");
        }
        ++_at;
        // The local string dies on return, so its bytes move into the arena. They carry no
        // terminating zero; the length alone marks the end.
        char* copy = Allocate<char>(unescaped.size());
        std::memcpy(copy, unescaped.data(), unescaped.size());
        text = copy;
        length = static_cast<std::uint32_t>(unescaped.size());
        return true;
    }

    bool ParseArray(JsonValue& value, int depth) {
        if (depth > c_maxDepth) {
            return Fail("nested too deeply");
        }
        ++_at;
        // Remembers where this array's items start on the shared stack, as outer arrays may have
        // unfinished items below. For [1,[2,3]] the inner array starts at 1, pushes two items,
        // copies them out and shrinks the stack back to 1; the outer one then pushes the finished
        // inner array and ends with two items.
        const std::size_t base = _values.size();
        SkipSpace();
        if (_at < _end && *_at == ']') {
            ++_at;
        } else {
            while (true) {
                // Parsed into a local, not into a slot of _values, because nested arrays may grow
                // that vector and move its storage.
                JsonValue item;
                SkipSpace();
                if (!ParseValue(item, depth)) {
                    return false;
                }
                _values.push_back(item);
                SkipSpace();
                // After a comma another value must follow, so "[1,]" fails at the bracket with
                // "unexpected character".
                if (_at < _end && *_at == ',') {
                    ++_at;
                    continue;
                }
                if (_at < _end && *_at == ']') {
                    ++_at;
                    break;
                }
                return Fail(_at == _end ? "unexpected end of file" : "expected ',' or ']'");
            }
        }
        const std::size_t count = _values.size() - base;
        JsonValue* items = Allocate<JsonValue>(count);
        std::copy(_values.begin() + static_cast<std::ptrdiff_t>(base), _values.end(), items);
        // Must drop exactly the items copied above, or the enclosing array would take them for its
        // own.
        _values.resize(base);
        value._type = JsonValue::Type::Array;
        value._count = static_cast<std::uint32_t>(count);
        value._items = items;
        return true;
    }

    bool ParseObject(JsonValue& value, int depth) {
        if (depth > c_maxDepth) {
            return Fail("nested too deeply");
        }
        ++_at;
        // Works like the base in ParseArray, on the separate stack for members, so arrays and
        // objects can nest in each other without mixing their children.
        const std::size_t base = _members.size();
        SkipSpace();
        if (_at < _end && *_at == '}') {
            ++_at;
        } else {
            while (true) {
                SkipSpace();
                // This also refuses a trailing comma: in {"a":1,} the closing brace stands where a
                // quoted name is due.
                if (_at == _end || *_at != '"') {
                    return Fail(_at == _end ? "unexpected end of file" : "expected a member name in quotes");
                }
                const char* keyAt = _at;
                JsonMember member;
                const char* keyText = nullptr;
                std::uint32_t keyLength = 0;
                if (!ParseString(keyText, keyLength)) {
                    return false;
                }
                member.key = std::string_view(keyText, keyLength);
                if (IsDuplicate(base, member.key)) {
                    _at = keyAt;
                    return Fail("member name used twice in one object");
                }
                SkipSpace();
                if (_at == _end || *_at != ':') {
                    return Fail("expected ':' after the member name");
                }
                ++_at;
                SkipSpace();
                if (!ParseValue(member.value, depth)) {
                    return false;
                }
                // Pushed only once its value is complete; by then any nested object has taken its
                // own members off the stack.
                _members.push_back(member);
                SkipSpace();
                if (_at < _end && *_at == ',') {
                    ++_at;
                    continue;
                }
                if (_at < _end && *_at == '}') {
                    ++_at;
                    break;
                }
                return Fail(_at == _end ? "unexpected end of file" : "expected ',' or '}'");
            }
        }
        const std::size_t count = _members.size() - base;
        JsonMember* members = Allocate<JsonMember>(count);
        std::copy(_members.begin() + static_cast<std::ptrdiff_t>(base), _members.end(), members);
        _members.resize(base);
        value._type = JsonValue::Type::Object;
        value._count = static_cast<std::uint32_t>(count);
        value._members = members;
        return true;
    }

    // A repeated member would silently override the first one in most
    // readers; in hand-edited data it is nearly always a mistake.
    bool IsDuplicate(std::size_t base, std::string_view key) const {
        // Starting at base limits the search to the object being read, so {"a":{"a":1}} is
        // allowed.
        for (std::size_t i = base; i < _members.size(); ++i) {
            if (_members[i].key == key) {
                return true;
            }
        }
        return false;
    }

    JsonDocument& _doc;
    std::string& _error;
    // Read position, end of text and start of the current line; all three point into the
    // document's text.
    const char* _at = nullptr;
    const char* _end = nullptr;
    const char* _lineStart = nullptr;
    std::size_t _line = 1;
    // The block being filled, its size and the bytes used so far; the document owns the memory.
    std::byte* _block = nullptr;
    std::size_t _blockSize = 0;
    std::size_t _used = 0;
    // Scratch stacks shared by all nesting levels, each container using the part above its own
    // base.
    std::vector<JsonValue> _values;
    std::vector<JsonMember> _members;
};

std::optional<JsonDocument> JsonDocument::Parse(std::string text, std::string& error) {
    JsonDocument document;
    // The string lives on the heap so that moving the document leaves its characters where they
    // are; even a short string stored inside the std::string object keeps its address, and the
    // pointers into it stay valid.
    document._text = std::make_unique<std::string>(std::move(text));
    JsonParser parser(document, error);
    if (!parser.Run()) {
        // The half-built document is dropped here with its blocks, leaving only the message in
        // error.
        return std::nullopt;
    }
    return document;
}

JsonDocument::~JsonDocument() = default;

std::span<const JsonValue> JsonValue::elements() const {
    // Any other type gives an empty span, so callers can loop over a value without checking its
    // type first.
    return _type == Type::Array ? std::span<const JsonValue>(_items, _count) : std::span<const JsonValue>();
}

std::span<const JsonMember> JsonValue::items() const {
    return _type == Type::Object ? std::span<const JsonMember>(_members, _count) : std::span<const JsonMember>();
}

const JsonValue* JsonValue::find(std::string_view key) const {
    // Searches in document order and returns nullptr for a missing key as well as for a value that
    // is no object. The result points into the document's storage.
    for (const JsonMember& member : items()) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

std::string JsonValue::dump() const {
    switch (_type) {
    case Type::Null: return "null";
    case Type::Boolean: return _boolean ? "true" : "false";
    case Type::Integer:
    case Type::Unsigned:
    case Type::Float: return std::string(Text());
    case Type::String: {
        std::string text(1, '"');
        text.append(Text());
        text += '"';
        return text;
    }
    // Containers are shortened to a fixed mark whatever they hold, even when empty, so the output
    // is a summary and cannot be parsed back.
    case Type::Array: return "[...]";
    case Type::Object: return "{...}";
    }
    return "";
}

} // namespace Engine::Core
