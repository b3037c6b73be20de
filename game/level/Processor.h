#pragma once
// Processor — the evaluator of task conditions over a level's recorded rides.
//
// The task list calls Process once per open task when the level-result screen
// is shown; a task is done when at least one finished ride satisfies its whole
// condition. The functions walk the ride statistics, narrow the tricks or
// coins with the filters written in the condition and compare a count or a sum
// with the number after the operator. They only read the statistics.
//
// Errors: every malformed condition raises ConditionError with the language's
// fixed message. ProcessCondition and ProcessRide each append
// " from condition '<text>' for RideStat" on the way out, so the final message
// names the clause and the whole condition. The caller logs it and leaves the
// task open. $sequence may nest 8 deep; deeper nesting raises rather than
// recursing without bound.
//
// Stateless; main thread, synchronous. The operations are public one by one
// because each is a rule of its own with its own cases.
#include "game/level/ConditionTypes.h"
#include "game/model/RideStat.h"

#include <deque>
#include <string_view>
#include <vector>

namespace Game::Level {

class Processor {
public:
    using OperType = Level::OperType;
    using FnType = Level::FnType;
    /// Tricks of one ride, by identity: membership never compares values.
    using TrickList = std::vector<const Model::TrickStat*>;
    using CoinList = std::vector<const Model::CoinStat*>;

    // --- Whole conditions ---------------------------------------------------
    /// True when at least one ride, in list order, satisfies the whole condition; false for no rides.
    static bool Process(std::string_view condition, const std::deque<Model::RideStat>& rides);
    /// The whole condition (clauses joined by AND) for one ride.
    static bool ProcessRide(std::string_view condition, const Model::RideStat& ride);
    /// One clause "selector --> aggregate"; sequence is -1 except inside $sequence.
    static bool ProcessCondition(std::string_view selector, std::string_view aggregate, const Model::RideStat& ride,
                                 int sequence);
    /// fieldValue oper value.
    static bool ProcessField(std::string_view fieldName, int fieldValue, OperType oper, int value);

    // --- Coins --------------------------------------------------------------
    /// A coins part: its filters, then count compared with the number.
    static bool ProcessCoins(std::string_view param, std::string_view aggregate, const CoinList& coins);
    /// The coins that pass one filter (cointype=..., score ...), in order.
    static CoinList ProcessCoinsFilter(std::string_view param, const CoinList& coins);

    // --- Tricks -------------------------------------------------------------
    /// A tricks part: filters, an optional run of `sequence` tricks within origin, then count.
    static bool ProcessTricks(std::string_view param, std::string_view aggregate, const TrickList& tricks,
                              TrickList& filtered, const TrickList& origin, int sequence);
    /// A selector of several parts: a run of consecutive tricks of origin, each one of `filtered`.
    static bool ProcessTricksSequence(const TrickList& origin, const TrickList& filtered, std::string_view aggregate);
    /// The tricks that pass one filter (result=..., score ..., elements(...)).
    static TrickList ProcessTricksFilter(std::string_view param, const TrickList& tricks);
    /// The tricks that pass the entries of elements(...).
    static TrickList ProcessTricksElementsFilter(std::string_view param, const TrickList& tricks);
    /// The tricks that pass one air entry (trick=..., turns ..., grabs(...), grabs.$unique(...)).
    static TrickList ProcessTricksElementsAirFilter(std::string_view param, const TrickList& tricks);
    /// The tricks that pass one sliding entry (sliding=...).
    static TrickList ProcessTricksElementsSlidingFilter(std::string_view param, const TrickList& tricks);

    /// The first run of `length` consecutive tricks of origin that are all in candidates; empty when none.
    static TrickList FindRun(const TrickList& origin, const TrickList& candidates, int length);
};

} // namespace Game::Level
