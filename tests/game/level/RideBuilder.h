/*
 * Builds ride records for tests in a single expression, leaving the fields a test does not name at
 * their construction values. The element builders return owning pointers to the common base type.
 * The trick builder takes these over and stores them in argument order, and the one-spin shorthand
 * is composed from both.
 */
#pragma once
// Small builders for ride records in evaluator tests.
#include "game/model/RideStat.h"

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace TestRides {

using Game::Model::CoinStat;
using Game::Model::CoinType;
using Game::Model::RideStat;
using Game::Model::TrickElement;
using Game::Model::TrickStat;
using Game::Tricks::GrabTypes;
using Game::Tricks::RailSlidingTypes;
using Game::Tricks::TrickResults;
using Game::Tricks::TrickTypes;

inline std::unique_ptr<TrickElement> Air(TrickTypes trick, int turns, std::vector<GrabTypes> grabs, int score,
                                         std::optional<std::string> place = std::nullopt)
{
    auto e = std::make_unique<Game::Model::AirElement>();
    e->Trick = trick;
    e->Turns = turns;
    e->Grabs = std::move(grabs);
    e->Score = score;
    e->Place = std::move(place);
    // The pointer to the derived element converts to one to TrickElement here, so different kinds
    // can share one list.
    return e;
}

inline std::unique_ptr<TrickElement> Slide(RailSlidingTypes sliding, int score, std::string place)
{
    auto e = std::make_unique<Game::Model::SlidingElement>();
    e->Sliding = sliding;
    e->Score = score;
    e->Place = std::move(place);
    return e;
}

inline std::unique_ptr<TrickElement> Switch()
{
    auto e = std::make_unique<Game::Model::SwitchElement>();
    e->Score = 10;
    return e;
}

// The fold over the comma operator pushes left to right, so argument order becomes element order.
// Elements come by value and are moved on, because a unique_ptr cannot be copied.
template <class... Elements>
TrickStat Trick(TrickResults result, Elements... elements)
{
    TrickStat trick;
    trick.Result = result;
    (trick.Elements.push_back(std::move(elements)), ...);
    return trick;
}

/// A trick of one spin element, the commonest trick there is.
inline TrickStat Spin(TrickResults result) { return Trick(result, Air(TrickTypes::Spin, 1, {}, 10)); }

inline CoinStat Coin(CoinType type, int score)
{
    CoinStat coin;
    coin.Type = type;
    coin.Score = score;
    return coin;
}

} // namespace TestRides
