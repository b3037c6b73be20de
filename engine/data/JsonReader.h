#pragma once
// Engine::Data::JsonNode — reading a data file's JSON with the path to every
// value, so every rejection names the file, the field and what was
// expected: "assets/data/PlayerAssets.json: assets[3].Cost: expected an
// integer". The loaders of the engine (input bindings and scripts, physics
// layers, stored settings) and of the game (tuning, catalogue, career, task
// sets, locale settings) and the tools read through it; the type registry
// walks the same tree with its own ReadContext (engine/core).
//
// Text comes in already read (the platform layer and the asset store own
// file access); ParseJsonFile parses it with the tree's rules (JsonValue.h)
// and turns malformed text into a DataError. Member order is kept as written.
// Plain functions and values; one thread at a time per document.
#include "engine/data/DataError.h"
#include "engine/data/JsonValue.h"

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine::Data {

/// A parsed data file and the name its errors use. Nodes point into it: keep it alive.
struct JsonFile {
    std::string Name;
    JsonDocument Document;
};

/// Parses text that came from `fileName` (a leading byte-order mark is
/// skipped); malformed text throws DataError "FILE: malformed JSON at line
/// L, column C: what", a number too large for a double names its field.
JsonFile ParseJsonFile(std::string text, std::string fileName);

/// One value of a document together with the path that leads to it.
class JsonNode {
public:
    JsonNode(const JsonValue& value, const std::string& file, std::string path);
    /// The document's root.
    static JsonNode Root(const JsonFile& file);

    // --- Members of an object ----------------------------------------------
    /// The member; throws "expected an object" or "missing member".
    JsonNode Require(std::string_view name) const;
    /// The member if present (null counts as present); throws if this is not an object.
    std::optional<JsonNode> Find(std::string_view name) const;
    /// Whether this is an object that has the member.
    bool Has(std::string_view name) const;
    /// Throws for a member not in `allowed` (a misspelt field must not pass
    /// silently): "path.name: <reason> (expected one of: a, b)".
    void OnlyMembers(std::initializer_list<std::string_view> allowed, std::string_view reason = "unknown member") const;

    // --- Values ------------------------------------------------------------
    /// An integer that fits in 32 bits.
    int AsInt() const;
    /// A 64-bit integer.
    std::int64_t AsInt64() const;
    /// Any number within the float range, read from its text as float (so it
    /// is the float nearest to what was written).
    float AsFloat() const;
    /// Any number, as double.
    double AsDouble() const;
    /// true or false.
    bool AsBool() const;
    /// A string.
    std::string AsString() const;
    /// The items of an array, each with its indexed path.
    std::vector<JsonNode> AsArray() const;
    /// The members of an object in document order, each with its path.
    std::vector<std::pair<std::string, JsonNode>> AsObject() const;
    /// Whether the value is null.
    bool IsNull() const { return _value->is_null(); }

    // --- Checks ------------------------------------------------------------
    /// Throws a DataError for this value: "FILE: path: reason".
    [[noreturn]] void Fail(std::string_view reason) const;
    /// A number within [min, max], as float ("expected a number from min to max").
    float AsFloatIn(float min, float max) const;
    /// An integer within [min, max].
    int AsIntIn(int min, int max) const;

    /// The underlying value, for loaders with their own needs.
    const JsonValue& Value() const { return *_value; }
    /// The dotted path ("" at the root).
    const std::string& Path() const { return _path; }
    /// The file name used in messages.
    const std::string& File() const { return *_file; }
    /// The path of a member of this object, or of an item of this array.
    std::string MemberPath(std::string_view name) const;
    std::string ItemPath(std::size_t index) const;

private:
    const JsonValue* _value;
    const std::string* _file;
    std::string _path;
};

/// What a loader's Load and Parse share: T read from the file's root by its
/// static T::FromJson(const JsonNode&).
template <class T>
T ReadAs(const JsonFile& file)
{
    return T::FromJson(JsonNode::Root(file));
}

/// A number in short plain form for messages ("0.95", "-1").
std::string NumberText(double value);

} // namespace Engine::Data
