/*
 * Reads single fields and small objects for the settings loaders, refusing values outside their
 * range through the JSON node so that the error points at the offending field.
 */
#include "game/player/SettingsJson.h"

#include <limits>
#include <vector>

namespace Game::Player {

float NonNegative(const Model::JsonNode& object, std::string_view name)
{
    return object.Require(name).AsFloatIn(0.0f, std::numeric_limits<float>::max());
}

float Positive(const Model::JsonNode& object, std::string_view name)
{
    const Model::JsonNode node = object.Require(name);
    const float value = node.AsFloat();
    // Written as a negated comparison so that NaN, for which every comparison is false, is refused
    // along with zero and negatives.
    if (!(value > 0.0f))
        node.Fail("expected a number above 0");
    return value;
}

MinMaxFloat ReadMinMaxFloat(const Model::JsonNode& node)
{
    const float min = node.Require("_min").AsFloat();
    const Model::JsonNode maxNode = node.Require("_max");
    const float max = maxNode.AsFloat();
    // Equal bounds pass; NaN on either side fails.
    if (!(max >= min))
        maxNode.Fail("expected a number not below _min");
    return MinMaxFloat(node.Require("_name").AsString(), min, max);
}

MinMaxFloatRange ReadMinMaxFloatRange(const Model::JsonNode& node)
{
    std::vector<MinMaxFloat> ranges;
    for (const Model::JsonNode& item : node.Require("_ranges").AsArray())
        ranges.push_back(ReadMinMaxFloat(item));
    return MinMaxFloatRange(std::move(ranges));
}

} // namespace Game::Player
