#include "game/model/JsonRead.h"

#include "engine/files/RegularFile.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

namespace Game::Model {

namespace {

std::string Compose(const std::string& file, const std::string& path, const std::string& reason)
{
    std::string text = file;
    text += ": ";
    if (!path.empty()) {
        text += path;
        text += ": ";
    }
    text += reason;
    return text;
}

std::string MemberPath(const std::string& parent, std::string_view name)
{
    std::string path = parent;
    if (!path.empty()) {
        path += '.';
    }
    path += name;
    return path;
}

std::string FormatNumber(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

JsonFileError::JsonFileError(std::string file, std::string path, std::string reason)
    : std::runtime_error(Compose(file, path, reason))
    , _file(std::move(file))
    , _path(std::move(path))
    , _reason(std::move(reason))
{
}

std::string_view SkipUtf8Bom(std::string_view text)
{
    if (text.size() >= 3 && static_cast<unsigned char>(text[0]) == 0xEF &&
        static_cast<unsigned char>(text[1]) == 0xBB && static_cast<unsigned char>(text[2]) == 0xBF) {
        text.remove_prefix(3);
    }
    return text;
}

JsonDocument ParseJsonText(std::string_view text, std::string fileName)
{
    JsonDocument document;
    document.File = std::move(fileName);
    try {
        document.Root = nlohmann::ordered_json::parse(SkipUtf8Bom(text));
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonFileError(document.File, "",
                            "malformed JSON at byte " + std::to_string(error.byte) + ": " + error.what());
    }
    return document;
}

JsonDocument ReadJsonFile(const std::filesystem::path& file)
{
    std::string problem;
    const std::optional<std::string> content =
        Engine::Files::ReadWhole(file.string(), Engine::Files::c_dataFileLimit, problem);
    if (!content) {
        throw JsonFileError(file.string(), "", problem);
    }
    return ParseJsonText(*content, file.string());
}

JsonNode::JsonNode(const nlohmann::ordered_json& value, const std::string& file, std::string path)
    : _value(&value)
    , _file(&file)
    , _path(std::move(path))
{
}

JsonNode JsonNode::Root(const JsonDocument& document) { return JsonNode(document.Root, document.File, ""); }

void JsonNode::Fail(std::string_view reason) const { throw JsonFileError(*_file, _path, std::string(reason)); }

std::optional<JsonNode> JsonNode::Find(std::string_view name) const
{
    if (!_value->is_object()) {
        Fail("expected an object");
    }
    const auto found = _value->find(name);
    if (found == _value->end()) {
        return std::nullopt;
    }
    return JsonNode(*found, *_file, MemberPath(_path, name));
}

bool JsonNode::Has(std::string_view name) const { return _value->is_object() && _value->contains(name); }

JsonNode JsonNode::Require(std::string_view name) const
{
    std::optional<JsonNode> member = Find(name);
    if (!member) {
        throw JsonFileError(*_file, MemberPath(_path, name), "missing member");
    }
    return *member;
}

std::int64_t JsonNode::AsInt64() const
{
    if (_value->is_number_unsigned()) {
        const auto value = _value->get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            Fail("expected an integer of 64 bits");
        }
        return static_cast<std::int64_t>(value);
    }
    if (!_value->is_number_integer()) {
        Fail("expected an integer");
    }
    return _value->get<std::int64_t>();
}

int JsonNode::AsInt() const
{
    const std::int64_t value = AsInt64();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) {
        Fail("expected an integer of 32 bits");
    }
    return static_cast<int>(value);
}

double JsonNode::AsDouble() const
{
    if (!_value->is_number()) {
        Fail("expected a number");
    }
    return _value->get<double>();
}

float JsonNode::AsFloat() const
{
    const double value = AsDouble();
    if (std::isfinite(value) && std::fabs(value) > static_cast<double>(std::numeric_limits<float>::max())) {
        Fail("expected a number within the float range");
    }
    return static_cast<float>(value);
}

bool JsonNode::AsBool() const
{
    if (!_value->is_boolean()) {
        Fail("expected true or false");
    }
    return _value->get<bool>();
}

std::string JsonNode::AsString() const
{
    if (!_value->is_string()) {
        Fail("expected a string");
    }
    return _value->get<std::string>();
}

std::vector<JsonNode> JsonNode::AsArray() const
{
    if (!_value->is_array()) {
        Fail("expected an array");
    }
    std::vector<JsonNode> items;
    items.reserve(_value->size());
    for (std::size_t i = 0; i < _value->size(); ++i) {
        items.emplace_back((*_value)[i], *_file, _path + "[" + std::to_string(i) + "]");
    }
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::AsObject() const
{
    if (!_value->is_object()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string, JsonNode>> members;
    for (auto it = _value->begin(); it != _value->end(); ++it) {
        members.emplace_back(it.key(), JsonNode(it.value(), *_file, MemberPath(_path, it.key())));
    }
    return members;
}

float JsonNode::AsFloatIn(float min, float max) const
{
    const float value = AsFloat();
    if (!(value >= min && value <= max)) {
        Fail("expected a number from " + FormatNumber(min) + " to " + FormatNumber(max));
    }
    return value;
}

int JsonNode::AsIntIn(int min, int max) const
{
    const int value = AsInt();
    if (value < min || value > max) {
        Fail("expected an integer from " + std::to_string(min) + " to " + std::to_string(max));
    }
    return value;
}

} // namespace Game::Model
