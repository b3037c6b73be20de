#pragma once
// Game::Model::CoinStat — one coin picked up during a ride.
#include <cstdint>

namespace Game::Model {

/// The kinds of coins; stored as integers.
enum class CoinType : int { Apple = 0, Pumpkin = 1, Cheese = 2 };

struct CoinStat {
    /// Which coin it was.
    CoinType Type = CoinType::Apple;
    /// The points it gave, from the coin settings at pick-up time.
    int Score = 0;
};

} // namespace Game::Model
