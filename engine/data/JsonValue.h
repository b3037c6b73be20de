#pragma once
// Engine::Data::JsonValue / JsonDocument — the read-only JSON tree every
// data loader reads (scenes, templates, settings, data assets, input
// bindings and scripts, locale settings, the game's tuning and content).
// Loaders walk it through JsonNode (JsonReader.h) or the type registry's
// ReadContext, which name the file and the field in every error.
//
// Why not nlohmann::json here: a level scene holds thousands of objects, and
// building nlohmann's tree (a map node and a string per member) cost more
// than the whole rest of a load. This tree lives in one arena owned by its
// document, strings point into the document's text where they need no
// unescaping, and numbers keep their source text for messages. The API
// follows nlohmann's names so readers look familiar.
//
// Parsing never crashes on bad input: malformed text, control characters and
// NUL bytes in strings, bad escapes, lone surrogates, duplicate members and
// nesting deeper than 256 levels are all reported with line and column
// (JsonLexer.h has the token rules, shared with the profile's pull reader).
// A number too large for a double is a fault at its field: the error names
// the path to it. A leading UTF-8 byte-order mark is skipped. Numbers keep
// their text, so a float reads exactly as written (std::from_chars).
//
// A document and its values are immutable once parsed; read them from any
// one thread at a time.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Engine::Data {

struct JsonMember;

class JsonValue {
public:
    enum class Type : std::uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    JsonValue() : _integer(0) {}

    // --- Kind ------------------------------------------------------------------
    Type type() const { return _type; }
    bool is_null() const { return _type == Type::Null; }
    bool is_boolean() const { return _type == Type::Boolean; }
    /// Any number.
    bool is_number() const { return _type == Type::Integer || _type == Type::Unsigned || _type == Type::Float; }
    /// A number written without fraction or exponent (signed or not).
    bool is_number_integer() const { return _type == Type::Integer || _type == Type::Unsigned; }
    /// An integer too large for int64.
    bool is_number_unsigned() const { return _type == Type::Unsigned; }
    /// A number with a fraction or exponent.
    bool is_number_float() const { return _type == Type::Float; }
    bool is_string() const { return _type == Type::String; }
    bool is_array() const { return _type == Type::Array; }
    bool is_object() const { return _type == Type::Object; }

    // --- Values ----------------------------------------------------------------
    /// The value as T: bool, an arithmetic type, std::string or std::string_view.
    /// Converting a value of another kind gives T's zero; check the kind first.
    template <class T>
    T get() const;
    /// The source text of a number, the contents of a string, "" otherwise.
    std::string_view Text() const { return {_text, _length}; }
    /// The value written back as JSON text (short form, for messages).
    std::string dump() const;

    // --- Arrays and objects --------------------------------------------------------
    /// Elements of an array or members of an object; 0 otherwise.
    std::size_t size() const { return _count; }
    bool empty() const { return _count == 0; }
    /// The element at index of an array (index < size()).
    const JsonValue& operator[](std::size_t index) const { return _items[index]; }
    /// The elements of an array.
    std::span<const JsonValue> elements() const;
    /// The members of an object, in file order.
    std::span<const JsonMember> items() const;
    /// The member's value, or nullptr when absent (or not an object).
    const JsonValue* find(std::string_view key) const;
    /// Whether an object has the member.
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    /// The member's value as T, or `fallback` when the member is absent.
    template <class T>
    T value(std::string_view key, T fallback) const
    {
        const JsonValue* member = find(key);
        return member != nullptr ? member->get<T>() : fallback;
    }
    /// The member's text, or `fallback` when the member is absent.
    std::string value(std::string_view key, const char* fallback) const { return value<std::string>(key, fallback); }

private:
    friend class JsonParser;

    Type _type = Type::Null;
    std::uint32_t _length = 0; // string or number text length
    std::uint32_t _count = 0;  // array elements or object members
    const char* _text = nullptr;
    union {
        bool _boolean;
        std::int64_t _integer;
        std::uint64_t _unsigned;
        double _float;
        const JsonValue* _items;
        const JsonMember* _members;
    };
};

struct JsonMember {
    std::string_view key;
    JsonValue value;
};

/// Why a text is not a document.
struct JsonError {
    /// "line 3, column 7: expected ',' or '}'", or "number out of range (line 2, column 9)".
    std::string Message;
    /// The field at fault for a value that cannot be held ("objects[3].speed");
    /// empty for malformed text, which line and column point to.
    std::string Path;
};

/// A parsed document: owns the text and the tree.
class JsonDocument {
public:
    /// Parses text; on malformed input returns nullopt and sets `error`
    /// ("line 3, column 7: expected ',' or '}'").
    static std::optional<JsonDocument> Parse(std::string text, std::string& error);
    /// The same, with the path of a value fault kept apart.
    static std::optional<JsonDocument> Parse(std::string text, JsonError& error);

    JsonDocument(JsonDocument&&) noexcept = default;
    JsonDocument& operator=(JsonDocument&&) noexcept = default;
    ~JsonDocument();

    /// The top-level value.
    const JsonValue& Root() const { return *_root; }

private:
    friend class JsonParser;
    JsonDocument() = default;

    std::unique_ptr<std::string> _text; // stable address: values point into it
    std::vector<std::unique_ptr<std::byte[]>> _blocks;
    const JsonValue* _root = nullptr;
};

// --- Template members -----------------------------------------------------------

template <class T>
T JsonValue::get() const
{
    if constexpr (std::is_same_v<T, bool>) {
        return _type == Type::Boolean && _boolean;
    } else if constexpr (std::is_arithmetic_v<T>) {
        switch (_type) {
        case Type::Integer:
            return static_cast<T>(_integer);
        case Type::Unsigned:
            return static_cast<T>(_unsigned);
        case Type::Float:
            return static_cast<T>(_float);
        default:
            return T{};
        }
    } else if constexpr (std::is_same_v<T, std::string_view>) {
        return _type == Type::String ? Text() : std::string_view();
    } else {
        static_assert(std::is_same_v<T, std::string>, "JsonValue::get: unsupported type");
        return _type == Type::String ? std::string(Text()) : std::string();
    }
}

} // namespace Engine::Data
