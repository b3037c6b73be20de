#pragma once
// Game::Player::PoseState — the rider's stance. Owned by the rider
// controller; the animation driver mirrors the bird for it.
#include <cstdint>

namespace Game::Player {

enum class PoseState : std::uint8_t { None = 0, Regular = 1, Switch = 2 };

} // namespace Game::Player
