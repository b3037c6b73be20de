/*
 * Keeps the field path of a running load and turns failures into DataError exceptions that carry
 * the file, path and message. Loaders push a segment on the way into a member or element and pop
 * it on the way out, usually through PathScope, so the stack mirrors the reader's position in the
 * document. Text is built from it only when Path or Fail is called. DescribeJson words the
 * offending value, and ParseJson hands the raw text to the engine's JSON reader.
 */
#include "engine/core/data/DataError.h"

#include "engine/data/JsonReader.h"

namespace Engine::Core {
ReadContext::ReadContext(std::string file, ReferenceResolver* resolver) : _file(std::move(file)), _resolver(resolver) {}

void ReadContext::Push(std::string_view member) { _segments.push_back({member, 0, false}); }

void ReadContext::Push(std::size_t index) { _segments.push_back({{}, index, true}); }

void ReadContext::Pop()
{
    // Popping an empty path does nothing, so it stays at the document root.
    if (!_segments.empty()) {
        _segments.pop_back();
    }
}

std::string ReadContext::Path() const
{
    std::string path;
    for (const Segment& segment : _segments) {
        // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) on "[" + ... + "]".
        if (segment.IsIndex) {
            path += '[';
            path += std::to_string(segment.Index);
            path += ']';
        } else {
            // The dot goes only between a member and what precedes it: "objects", 3, "speed"
            // becomes "objects[3].speed". At the root the path is empty.
            if (!path.empty()) {
                path += '.';
            }
            path.append(segment.Member);
        }
    }
    return path;
}

void ReadContext::Fail(const std::string& message) const { throw DataError(_file, Path(), message); }

void ReadContext::Expected(std::string_view what, const Json& got) const
{
    Fail("expected " + std::string(what) + ", got " + DescribeJson(got));
}

ReferenceResolver& ReadContext::Resolver() const
{
    // Fail throws, so the dereference below is reached only with a resolver present.
    if (_resolver == nullptr) {
        Fail("references are not allowed in this file");
    }
    return *_resolver;
}

std::string DescribeJson(const Json& value)
{
    switch (value.type()) {
    case Json::Type::Null:
        return "null";
    case Json::Type::Boolean:
        return value.get<bool>() ? "true" : "false";
    case Json::Type::String: {
        std::string text(value.Text());
        // Keeps messages to one short line: a 50-byte string is cut to 37 bytes plus "...", 40 in
        // all, while one of exactly 40 is shown whole.
        if (text.size() > 40) {
            text = text.substr(0, 37) + "...";
        }
        return "the string \"" + text + "\"";
    }
    case Json::Type::Integer:
    case Json::Type::Unsigned:
    case Json::Type::Float:
        // Uses the number's own text from the document rather than a converted value.
        return "the number " + std::string(value.Text());
    case Json::Type::Object:
        return "an object";
    case Json::Type::Array:
        return "an array of " + std::to_string(value.size());
    }
    return "an unsupported value";
}

JsonDocument ParseJson(const std::string& file, std::string text)
{
    return std::move(Engine::Data::ParseJsonFile(std::move(text), file).Document);
}

} // namespace Engine::Core
