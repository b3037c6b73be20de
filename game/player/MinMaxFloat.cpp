/*
 * Builds a named interval and limits values to it; the constructor does not reorder swapped
 * bounds.
 */
#include "game/player/MinMaxFloat.h"

#include "engine/math/Scalar.h"

#include <utility>

namespace Game::Player {

MinMaxFloat::MinMaxFloat(std::string name, float min, float max) : _min(min), _max(max), _name(std::move(name)) {}

float MinMaxFloat::Clamp(float v) const { return Engine::Math::Clamp(v, _min, _max); }

} // namespace Game::Player
