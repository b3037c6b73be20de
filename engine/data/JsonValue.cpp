#include "engine/data/JsonValue.h"

#include "engine/data/JsonLexer.h"
#include "engine/data/TextEncoding.h"
#include "engine/data/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace Engine::Data {

// Recursive descent over the text. Children of an array or object are
// collected on scratch stacks and copied into the arena in one block when
// the container closes, so every container's children are contiguous.
// Nothing about positions is tracked while parsing: a fault records where it
// is, line and column are counted from the start only then, and the path to
// a value fault is collected as the recursion unwinds.
class JsonParser {
public:
    JsonParser(JsonDocument& document, JsonError& error) : _doc(document), _error(error)
    {
        _begin = _doc._text->data();
        _at = _begin;
        _end = _at + _doc._text->size();
        const std::string_view text(_begin, _doc._text->size());
        _at += text.size() - SkipUtf8Bom(text).size();
    }

    bool Run()
    {
        JsonValue root;
        _at = JsonLexer::SkipSpace(_at, _end);
        if (!ParseValue(root, 0)) {
            return Finish();
        }
        _at = JsonLexer::SkipSpace(_at, _end);
        if (_at != _end) {
            Fail("unexpected text after the document");
            return Finish();
        }
        JsonValue* stored = Allocate<JsonValue>(1);
        *stored = root;
        _doc._root = stored;
        return true;
    }

private:
    static constexpr int c_maxDepth = 256;
    static constexpr std::size_t c_blockSize = 256 * 1024;

    template <class T>
    T* Allocate(std::size_t count)
    {
        const std::size_t bytes = std::max<std::size_t>(sizeof(T) * count, 1);
        const std::size_t aligned = (_used + alignof(T) - 1) & ~(alignof(T) - 1);
        if (_block == nullptr || aligned + bytes > _blockSize) {
            _blockSize = std::max(c_blockSize, bytes);
            // Not zeroed: every byte handed out is written before it is read.
            _doc._blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(_blockSize));
            _block = _doc._blocks.back().get();
            _used = 0;
            return Allocate<T>(count);
        }
        _used = aligned + bytes;
        return reinterpret_cast<T*>(_block + aligned);
    }

    // A closed container's children, moved from the scratch stack into one arena block.
    template <class T>
    const T* Store(std::vector<T>& stack, std::size_t base)
    {
        T* stored = Allocate<T>(stack.size() - base);
        std::copy(stack.begin() + static_cast<std::ptrdiff_t>(base), stack.end(), stored);
        stack.resize(base);
        return stored;
    }

    // A container whose elements were all read (unless a fault ended it) becomes the value.
    template <class T>
    bool Close(JsonValue& value, std::vector<T>& stack, std::size_t base)
    {
        if (_fault) {
            return false;
        }
        value._count = static_cast<std::uint32_t>(stack.size() - base);
        if constexpr (std::is_same_v<T, JsonMember>) {
            value._type = JsonValue::Type::Object;
            value._members = Store(stack, base);
        } else {
            value._type = JsonValue::Type::Array;
            value._items = Store(stack, base);
        }
        return true;
    }

    bool Fail(const char* what) { return Fail(JsonLexer::Fault{_at, what}); }

    bool Fail(const JsonLexer::Fault& fault)
    {
        _fault = fault;
        return false;
    }

    // A value that is well-formed but cannot be held: named by its path.
    bool FailValue(const char* what)
    {
        _fault = {_at, what};
        _valueFault = true;
        return false;
    }

    bool Finish()
    {
        if (_valueFault) {
            std::size_t line = 0;
            std::size_t column = 0;
            JsonLexer::LineAndColumn(_begin, _fault.At, line, column);
            _error.Message = std::string(_fault.What) + " (line " + std::to_string(line) + ", column " +
                             std::to_string(column) + ")";
            for (auto segment = _path.rbegin(); segment != _path.rend(); ++segment) {
                if (segment->front() != '[' && !_error.Path.empty()) {
                    _error.Path += '.';
                }
                _error.Path += *segment;
            }
        } else {
            // "malformed JSON at " is the caller's: Describe's text without it.
            _error.Message = JsonLexer::Describe(_begin, _fault).substr(std::strlen("malformed JSON at "));
        }
        return false;
    }

    // On the way out of a failed child: its segment, for a value fault.
    bool InMember(std::string_view key)
    {
        if (_valueFault) {
            _path.emplace_back(key);
        }
        return false;
    }
    bool InItem(std::size_t index)
    {
        if (_valueFault) {
            // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + ... + "]".
            std::string segment(1, '[');
            segment += std::to_string(index);
            segment += ']';
            _path.push_back(std::move(segment));
        }
        return false;
    }

    bool Literal(const char* word, std::size_t length)
    {
        if (static_cast<std::size_t>(_end - _at) < length || std::memcmp(_at, word, length) != 0) {
            return Fail("unexpected character");
        }
        _at += length;
        return true;
    }

    bool ParseValue(JsonValue& value, int depth)
    {
        if (_at == _end) {
            return Fail("unexpected end of file");
        }
        switch (*_at) {
        case '{':
            return ParseObject(value, depth + 1);
        case '[':
            return ParseArray(value, depth + 1);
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
        default:
            return ParseNumber(value);
        }
    }

    bool ParseNumber(JsonValue& value)
    {
        const char* start = _at;
        JsonLexer::Number number;
        if (const JsonLexer::Fault fault = JsonLexer::ScanNumber(_at, _end, number)) {
            return Fail(fault);
        }
        const char* c = number.End;
        value._text = start;
        value._length = static_cast<std::uint32_t>(c - start);
        _at = c;
        if (number.IsIntegral) {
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
        if (result.ec != std::errc()) {
            _at = start;
            return FailValue("number out of range");
        }
        return true;
    }

    // Plain strings point into the text; only strings with escapes are copied.
    bool ParseString(const char*& text, std::uint32_t& length)
    {
        std::string_view view;
        const char* next = nullptr;
        bool ascii = false;
        if (!JsonLexer::ScanPlainString(_at + 1, _end, view, next, ascii)) {
            const JsonLexer::Fault fault =
                JsonLexer::ScanString(_at + 1, _end, JsonLexer::LoneSurrogates::Reject, _scratch, view, next, ascii);
            if (fault) {
                return Fail(fault);
            }
        }
        // Data files are UTF-8; a stray Latin-1 byte is an editor's mistake
        // that would otherwise show up as a box on screen much later.
        if (!ascii && !IsValidUtf8(view)) {
            return Fail("invalid UTF-8 in a string (save the file as UTF-8)");
        }
        _at = next;
        if (view.data() == _scratch.data()) {
            char* copy = Allocate<char>(view.size());
            std::memcpy(copy, view.data(), view.size());
            text = copy;
        } else {
            text = view.data();
        }
        length = static_cast<std::uint32_t>(view.size());
        return true;
    }

    // The opening bracket of a container: false when nested too deeply;
    // `empty` when its close follows at once (and is consumed).
    bool Open(int depth, char close, bool& empty)
    {
        if (depth > c_maxDepth) {
            return Fail("nested too deeply");
        }
        _at = JsonLexer::SkipSpace(_at + 1, _end);
        empty = _at < _end && *_at == close;
        _at += empty ? 1 : 0;
        return true;
    }

    // After a container's element: 1 when ',' says another follows, 0 at
    // the (consumed) close, -1 after a fault.
    int Next(char close, const char* expected)
    {
        _at = JsonLexer::SkipSpace(_at, _end);
        if (_at < _end && (*_at == ',' || *_at == close)) {
            return *_at++ == ',' ? 1 : 0;
        }
        Fail(_at == _end ? "unexpected end of file" : expected);
        return -1;
    }

    // An array or object: its elements, each read by `element`, until the close.
    template <class T, class Element>
    bool ParseContainer(JsonValue& value, int depth, char close, const char* expected, std::vector<T>& stack,
                        Element element)
    {
        const std::size_t base = stack.size();
        bool empty = false;
        if (!Open(depth, close, empty)) {
            return false;
        }
        for (int more = empty ? 0 : 1; more == 1;) {
            if (!element(base)) {
                return false;
            }
            more = Next(close, expected);
        }
        return Close(value, stack, base);
    }

    bool ParseArray(JsonValue& value, int depth)
    {
        return ParseContainer(value, depth, ']', "expected ',' or ']'", _values, [&](std::size_t base) {
            JsonValue item;
            _at = JsonLexer::SkipSpace(_at, _end);
            if (!ParseValue(item, depth)) {
                return InItem(_values.size() - base);
            }
            _values.push_back(item);
            return true;
        });
    }

    bool ParseObject(JsonValue& value, int depth)
    {
        return ParseContainer(value, depth, '}', "expected ',' or '}'", _members, [&](std::size_t base) {
            _at = JsonLexer::SkipSpace(_at, _end);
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
            _at = JsonLexer::SkipSpace(_at, _end);
            if (_at == _end || *_at != ':') {
                return Fail("expected ':' after the member name");
            }
            ++_at;
            _at = JsonLexer::SkipSpace(_at, _end);
            if (!ParseValue(member.value, depth)) {
                return InMember(member.key);
            }
            _members.push_back(member);
            return true;
        });
    }

    // A repeated member would silently override the first one in most
    // readers; in hand-edited data it is nearly always a mistake.
    bool IsDuplicate(std::size_t base, std::string_view key) const
    {
        for (std::size_t i = base; i < _members.size(); ++i) {
            if (_members[i].key == key) {
                return true;
            }
        }
        return false;
    }

    JsonDocument& _doc;
    JsonError& _error;
    const char* _begin = nullptr;
    const char* _at = nullptr;
    const char* _end = nullptr;
    std::byte* _block = nullptr;
    std::size_t _blockSize = 0;
    std::size_t _used = 0;
    std::vector<JsonValue> _values;
    std::vector<JsonMember> _members;
    std::string _scratch;
    JsonLexer::Fault _fault;
    bool _valueFault = false;
    std::vector<std::string> _path; // innermost first, collected while unwinding
};

std::optional<JsonDocument> JsonDocument::Parse(std::string text, JsonError& error)
{
    JsonDocument document;
    document._text = std::make_unique<std::string>(std::move(text));
    JsonParser parser(document, error);
    if (!parser.Run()) {
        return std::nullopt;
    }
    return document;
}

std::optional<JsonDocument> JsonDocument::Parse(std::string text, std::string& error)
{
    JsonError fault;
    std::optional<JsonDocument> document = Parse(std::move(text), fault);
    if (!document) {
        error = fault.Path.empty() ? fault.Message : fault.Path + ": " + fault.Message;
    }
    return document;
}

JsonDocument::~JsonDocument() = default;

std::span<const JsonValue> JsonValue::elements() const
{
    return _type == Type::Array ? std::span<const JsonValue>(_items, _count) : std::span<const JsonValue>();
}

std::span<const JsonMember> JsonValue::items() const
{
    return _type == Type::Object ? std::span<const JsonMember>(_members, _count) : std::span<const JsonMember>();
}

const JsonValue* JsonValue::find(std::string_view key) const
{
    for (const JsonMember& member : items()) {
        if (member.key == key) {
            return &member.value;
        }
    }
    return nullptr;
}

std::string JsonValue::dump() const
{
    switch (_type) {
    case Type::Null:
        return "null";
    case Type::Boolean:
        return _boolean ? "true" : "false";
    case Type::Integer:
    case Type::Unsigned:
    case Type::Float:
        return std::string(Text());
    case Type::String: {
        std::string text(1, '"');
        text.append(Text());
        text += '"';
        return text;
    }
    case Type::Array:
        return "[...]";
    case Type::Object:
        return "{...}";
    }
    return "";
}

} // namespace Engine::Data
