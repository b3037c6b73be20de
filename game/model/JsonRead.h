#pragma once
// Game::Model JSON reading for the game's data files (settings, catalogue,
// career, task sets).
//
// Data files are edited by hand, so every rejection names the file, the path
// to the field and what was expected: "assets/data/PlayerAssets.json:
// assets[3].Cost: expected an integer". Loaders walk the document through
// JsonNode, which carries that path along. Member order is kept as written
// (ordered_json), so loaders may rely on it. Plain functions, any thread.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Model {

/// A rejected data file: "FILE: path: reason" (path left out for whole-file faults).
class JsonFileError : public std::runtime_error {
public:
    JsonFileError(std::string file, std::string path, std::string reason);

    /// The file as the loader was given it.
    const std::string& File() const { return _file; }
    /// Dotted path to the field at fault, "" for the whole document.
    const std::string& Path() const { return _path; }
    /// What was wrong, e.g. "expected an integer".
    const std::string& Reason() const { return _reason; }

private:
    std::string _file;
    std::string _path;
    std::string _reason;
};

/// A parsed data file. The root node refers into it, so keep it alive.
struct JsonDocument {
    std::string File;
    nlohmann::ordered_json Root;
};

/// Reads and parses a UTF-8 file (a leading byte-order mark is skipped).
/// Throws JsonFileError for a missing or unreadable file and malformed JSON.
JsonDocument ReadJsonFile(const std::filesystem::path& file);
/// Parses text that came from `fileName` (for messages). Same errors.
JsonDocument ParseJsonText(std::string_view text, std::string fileName);

/// One value of a document together with the path that leads to it.
class JsonNode {
public:
    JsonNode(const nlohmann::ordered_json& value, const std::string& file, std::string path);
    /// The document's root.
    static JsonNode Root(const JsonDocument& document);

    // --- Members of an object ----------------------------------------------
    /// The member; throws "expected an object" or "missing member".
    JsonNode Require(std::string_view name) const;
    /// The member if present (null counts as present); throws if this is not an object.
    std::optional<JsonNode> Find(std::string_view name) const;
    /// Whether this is an object that has the member.
    bool Has(std::string_view name) const;

    // --- Values ------------------------------------------------------------
    /// An integer that fits in 32 bits.
    int AsInt() const;
    /// A 64-bit integer.
    std::int64_t AsInt64() const;
    /// Any number, as float.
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
    /// Throws a JsonFileError for this value: "FILE: path: reason".
    [[noreturn]] void Fail(std::string_view reason) const;
    /// A number within [min, max], as float ("expected a number from min to max").
    float AsFloatIn(float min, float max) const;
    /// An integer within [min, max].
    int AsIntIn(int min, int max) const;

    /// The underlying value, for loaders with their own needs.
    const nlohmann::ordered_json& Value() const { return *_value; }
    /// The dotted path ("" at the root).
    const std::string& Path() const { return _path; }
    /// The file name used in messages.
    const std::string& File() const { return *_file; }

private:
    const nlohmann::ordered_json* _value;
    const std::string* _file;
    std::string _path;
};

/// Removes a UTF-8 byte-order mark at the start of `text`.
std::string_view SkipUtf8Bom(std::string_view text);

} // namespace Game::Model
