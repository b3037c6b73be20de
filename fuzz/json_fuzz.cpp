// Any bytes through the JSON reader: the tree (data files), the path-reporting
// reader on top of it, and the pull reader (the profile). No crash, leak or
// hang; a text the tree accepts the pull reader skips too, and a document the
// tree accepts reads back the same after writing its strings out again.
#include "engine/data/JsonPull.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

using Engine::Data::JsonNode;
using Engine::Data::JsonValue;

void Visit(const JsonNode& node, int depth)
{
    const JsonValue& value = node.Value();
    if (value.is_object()) {
        for (const auto& [name, member] : node.AsObject()) {
            Visit(member, depth + 1);
        }
    } else if (value.is_array()) {
        for (const JsonNode& item : node.AsArray()) {
            Visit(item, depth + 1);
        }
    } else if (value.is_string()) {
        // A string the reader accepted writes out as a JSON string that reads back the same.
        std::string written;
        Engine::Data::AppendJsonString(written, value.Text());
        std::string error;
        const auto again = Engine::Data::JsonDocument::Parse(written, error);
        if (!again || again->Root().Text() != value.Text()) {
            std::abort();
        }
    } else if (value.is_number()) {
        try {
            (void)node.AsFloat();
            (void)node.AsInt();
        } catch (const Engine::Data::DataError&) {
        }
    }
}

bool PullAccepts(const std::string& text)
{
    try {
        Engine::Data::JsonPull json(text);
        json.Skip();
        return json.AtEnd();
    } catch (const Engine::Data::JsonPullError&) {
        return false;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    bool treeAccepts = false;
    try {
        const Engine::Data::JsonFile file = Engine::Data::ParseJsonFile(text, "fuzz.json");
        treeAccepts = true;
        Visit(JsonNode::Root(file), 0);
    } catch (const Engine::Data::DataError&) {
    }
    const bool pullAccepts = PullAccepts(std::string(Engine::Data::SkipUtf8Bom(text)));
    if (treeAccepts && !pullAccepts) {
        std::abort(); // the pull reader is the more lenient of the two, never the stricter
    }
    return 0;
}
