#pragma once
// Field readers shared by the riding settings loaders. Internal to game/player.
#include "game/model/JsonRead.h"
#include "game/player/MinMaxFloat.h"
#include "game/player/MinMaxFloatRange.h"

#include <string_view>

namespace Game::Player {

/// A required number >= 0.
float NonNegative(const Model::JsonNode& object, std::string_view name);
/// A required number > 0.
float Positive(const Model::JsonNode& object, std::string_view name);
/// {"_name": text, "_min": number, "_max": number} with _min <= _max.
MinMaxFloat ReadMinMaxFloat(const Model::JsonNode& node);
/// {"_ranges": [MinMaxFloat...]}.
MinMaxFloatRange ReadMinMaxFloatRange(const Model::JsonNode& node);

} // namespace Game::Player
