#pragma once
// Game::Tricks::Scoring::Coin — a pick-up on a level's slope.
//
// The rider controller calls Handle when the rider enters the coin's trigger
// volume (tagged "Coin") and destroys the coin object afterwards. The coin
// hands its kind and properties to the ride's score manager, which adds the
// points, and plays its sound.
//
// A coin pays once. The rider has several colliders (board, body, trigger
// volumes), and two of them can enter the same coin in one physics step,
// before the deferred destroy has taken the coin away: the second entry used
// to count the coin again. Handle therefore refuses a coin that has already
// paid, and says so by returning false.
//
// Main thread only.
#include "engine/core/Component.h"
#include "game/model/CoinStat.h"
#include "game/player/RideHooks.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Scoring {

class CoinProps;
class ScoreManager;

class Coin : public Engine::Core::Component, public Player::ICoinPickup {
public:
    /// The kind, set per coin in the level data.
    Model::CoinType CoinType = Model::CoinType::Apple;

    /// Pays the coin into the ride and plays its sound; false (and nothing
    /// done) when this coin has already paid.
    bool Handle(ScoreManager& scoreManager);
    /// The rider's trigger rule: pays into the ride's score manager, if there is one.
    void Handle(Player::IScoreHooks* scoreManager) override;
    /// Whether the coin has already paid.
    bool IsCollected() const { return _collected; }

    static void Register(Engine::Core::TypeRegistry& types);

private:
    static constexpr int c_burstParticles = 24;

    /// The pick-up sparkle in the coin's colour where the coin was.
    void Burst(const CoinProps& props) const;

    bool _collected = false;
};

} // namespace Game::Tricks::Scoring
