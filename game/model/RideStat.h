#pragma once
// Game::Model::RideStat — the record of one ride started in a level.
//
// The score manager appends the tricks and coins during the ride; the finish
// sets TimeSec. Everything else is computed from those lists, so a stored
// file whose computed members disagree is corrected by the next save. Task
// conditions, the level result and the progress screens read it. Main thread.
#include "game/model/CoinStat.h"
#include "game/model/TrickStat.h"

#include <string>
#include <vector>

namespace Game::Model {

class RideStat {
public:
    /// The recorded tricks in the order they ended.
    std::vector<TrickStat> Tricks;
    /// One entry per coin picked up, in pick-up order.
    std::vector<CoinStat> Coins;
    /// Whole seconds of the ride's stopwatch at the finish; 0 when abandoned.
    float TimeSec = 0.0f;
    /// True only for the tutorial ride in which the last tutorial task was done.
    bool IsCompleted = false;

    // --- Trick counts ------------------------------------------------------
    /// Number of recorded tricks.
    int TotalTricks() const;
    /// Successful tricks with at least one air element.
    int SuccessAirTricks() const;
    /// Failed tricks with at least one air element.
    int FailedAirTricks() const;
    /// Successful tricks with at least one sliding element.
    int SuccessRailTricks() const;
    /// Failed tricks with at least one sliding element.
    int FailedRailsTricks() const;
    /// Successful tricks with an element of this kind, in ride order.
    std::vector<const TrickStat*> TricksSuccess(TrickElementType type) const;
    /// Failed tricks with an element of this kind, in ride order.
    std::vector<const TrickStat*> TricksFailed(TrickElementType type) const;

    // --- Best trick --------------------------------------------------------
    /// The successful trick with the highest score, the first on a tie; null when none.
    const TrickStat* BestTrick() const;
    /// BestTrick's score, 0 when none.
    int BestTrickScore() const;
    /// BestTrick's title, "" when none.
    std::string BestTrickTitle() const;

    // --- Coins and score ---------------------------------------------------
    /// Number of coins picked up.
    int CoinsCount() const;
    /// Points of all coins.
    int CoinsSum() const;
    /// Points of the successful tricks plus CoinsSum; failed tricks add nothing.
    int Score() const;

    /// The record's text form, its type name (task errors quote it).
    std::string ToString() const { return "RideStat"; }
};

} // namespace Game::Model
