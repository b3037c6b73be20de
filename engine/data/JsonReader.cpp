/*
 * Turns JSON text into a document and hands out nodes that each pair a value with the path leading
 * to it, so a rejected value can be located in its file. Callers parse first, take the root node,
 * then descend by member or item; each step down extends the parent's path. The typed reads check
 * the kind before converting and throw a DataError on a mismatch. Nodes hold pointers to the
 * document's values and to the file name, so the parsed file has to outlive them and stay where it
 * is.
 */
#include "engine/data/JsonReader.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace Engine::Data {

JsonFile ParseJsonFile(std::string text, std::string fileName)
{
    JsonError error;
    std::optional<JsonDocument> document = JsonDocument::Parse(std::move(text), error);
    if (!document) {
        // A non-empty path means the parser could tie the error to one field, so its message goes
        // out unchanged under that path; otherwise the message completes the "malformed JSON at"
        // text.
        if (!error.Path.empty()) {
            throw DataError(std::move(fileName), error.Path, error.Message);
        }
        throw DataError(std::move(fileName), "", "malformed JSON at " + error.Message);
    }
    return JsonFile{std::move(fileName), std::move(*document)};
}

// Default stream formatting keeps six significant digits, which hides float noise: 0.95f widened
// to double still prints as 0.95. From 1000000 upwards it switches to the form 1e+06.
std::string NumberText(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

JsonNode::JsonNode(const JsonValue& value, const std::string& file, std::string path)
    : _value(&value), _file(&file), _path(std::move(path))
{
}

JsonNode JsonNode::Root(const JsonFile& file) { return JsonNode(file.Document.Root(), file.Name, ""); }

// "Cost" under "assets[3]" gives "assets[3].Cost"; at the root, where the path is empty, no dot is
// added and the result is "Cost".
std::string JsonNode::MemberPath(std::string_view name) const
{
    std::string path = _path;
    if (!path.empty()) {
        path += '.';
    }
    path += name;
    return path;
}

std::string JsonNode::ItemPath(std::size_t index) const
{
    std::string path = _path;
    path += '[';
    path += std::to_string(index);
    path += ']';
    return path;
}

void JsonNode::Fail(std::string_view reason) const { throw DataError(*_file, _path, std::string(reason)); }

std::optional<JsonNode> JsonNode::Find(std::string_view name) const
{
    if (!_value->is_object()) {
        Fail("expected an object");
    }
    const JsonValue* found = _value->find(name);
    if (found == nullptr) {
        return std::nullopt;
    }
    return JsonNode(*found, *_file, MemberPath(name));
}

bool JsonNode::Has(std::string_view name) const { return _value->is_object() && _value->contains(name); }

JsonNode JsonNode::Require(std::string_view name) const
{
    std::optional<JsonNode> member = Find(name);
    if (!member) {
        // The error carries the path of the absent member, not of this object, so the message
        // points at the field to add.
        throw DataError(*_file, MemberPath(name), "missing member");
    }
    return *member;
}

void JsonNode::OnlyMembers(std::initializer_list<std::string_view> allowed, std::string_view reason) const
{
    if (!_value->is_object()) {
        Fail("expected an object");
    }
    // Stops at the first unknown member, and the list of allowed names is built only once one is
    // found.
    for (const JsonMember& member : _value->items()) {
        bool known = false;
        for (std::string_view candidate : allowed) {
            known = known || candidate == member.key;
        }
        if (!known) {
            std::string list;
            for (std::string_view candidate : allowed) {
                list += (list.empty() ? "" : ", ") + std::string(candidate);
            }
            throw DataError(*_file, MemberPath(member.key), std::string(reason) + " (expected one of: " + list + ")");
        }
    }
}

std::int64_t JsonNode::AsInt64() const
{
    // Tested before the integer check, so that such a value is reported as a matter of size and
    // not as a non-integer.
    if (_value->is_number_unsigned()) {
        Fail("expected an integer of 64 bits");
    }
    if (!_value->is_number_integer()) {
        Fail("expected an integer");
    }
    return _value->get<std::int64_t>();
}

int JsonNode::AsInt() const
{
    const std::int64_t value = AsInt64();
    // The range is checked while the value is still 64 bits wide: 2147483648 is refused here,
    // whereas casting first would wrap it to a negative int.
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
    if (!_value->is_number()) {
        Fail("expected a number");
    }
    // From the text, not through double: a float setting is exactly the
    // float nearest to what the designer wrote.
    const std::string_view text = _value->Text();
    float value = 0.0f;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars reports this same code for too large and too small and leaves value untouched, so
    // the double decides: 1e39 is refused, while 1e-50 narrows to 0.
    if (result.ec == std::errc::result_out_of_range) {
        // Underflow reads as zero like any float conversion; overflow is refused.
        if (std::fabs(_value->get<double>()) > static_cast<double>(std::numeric_limits<float>::max())) {
            Fail("expected a number within the float range");
        }
        value = static_cast<float>(_value->get<double>());
    }
    return value;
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
        items.emplace_back((*_value)[i], *_file, ItemPath(i));
    }
    return items;
}

std::vector<std::pair<std::string, JsonNode>> JsonNode::AsObject() const
{
    if (!_value->is_object()) {
        Fail("expected an object");
    }
    std::vector<std::pair<std::string, JsonNode>> members;
    members.reserve(_value->size());
    // Taken by reference because the node keeps the address of member.value, which must not belong
    // to a loop-local copy. The key is copied, so each pair owns its name.
    for (const JsonMember& member : _value->items()) {
        members.emplace_back(std::string(member.key), JsonNode(member.value, *_file, MemberPath(member.key)));
    }
    return members;
}

float JsonNode::AsFloatIn(float min, float max) const
{
    const float value = AsFloat();
    // Both bounds are inclusive. The negated form also refuses when a NaN is involved, since every
    // ordered comparison with NaN is false.
    if (!(value >= min && value <= max)) {
        Fail("expected a number from " + NumberText(min) + " to " + NumberText(max));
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

} // namespace Engine::Data
