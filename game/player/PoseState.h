#pragma once
// Game::Player::PoseState — the rider's stance. Owned by the rider
// controller; the animation driver mirrors the bird for it.
namespace Game::Player {

enum class PoseState : int { None = 0, Regular = 1, Switch = 2 };

} // namespace Game::Player
