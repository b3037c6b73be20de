/*
 * Decides whether a ride satisfies a condition text. ProcessRide cuts the text into clauses at AND
 * and each clause at its arrow; EvaluateClause then reduces the selector's parts to a count or a
 * sum, which ProcessField compares with the aggregate's number. Tricks and coins travel as lists
 * of pointers into the ride, so the ride must stay alive and unchanged meanwhile. Faults raised
 * while a ride is evaluated leave as ConditionError, with context added at each level.
 */
#include "game/level/Processor.h"

#include "game/level/ConditionError.h"
#include "game/level/ConditionValues.h"
#include "game/level/Parser.h"
#include "game/level/ProcessorErrors.h"
#include "game/model/ScoreMath.h"

#include <algorithm>
#include <string>
#include <unordered_set>

namespace Game::Level {

using Detail::Raise;
using Detail::RaiseWithName;
using Tricks::TrickResults;
using TrickList = Processor::TrickList;
using CoinList = Processor::CoinList;

namespace {

// The ride's context is appended on the way out of each level, so one message
// tells which clause of which condition failed on which record.
[[noreturn]] void RethrowWithContext(const std::exception& e, std::string_view text, const Model::RideStat& ride)
{
    // Only the message of the caught exception survives, not its type. A fault inside a clause
    // passes through here at least twice, first with the selector and then with the whole
    // condition, so the innermost text comes first.
    std::string message(e.what());
    message.append(" from condition '").append(text).append("' for ").append(ride.ToString());
    throw ConditionError(message);
}

// Keeps the ride's order, which FindRun relies on to tell neighbours. The pointers refer to the
// ride's own elements; FindRun compares addresses, so copies would not match.
TrickList TricksOf(const Model::RideStat& ride)
{
    TrickList list;
    list.reserve(ride.Tricks.size());
    for (const Model::TrickStat& trick : ride.Tricks)
        list.push_back(&trick);
    return list;
}

TrickList TricksWithResult(const TrickList& tricks, TrickResults result)
{
    TrickList list;
    list.reserve(tricks.size());
    for (const Model::TrickStat* trick : tricks) {
        if (trick->Result == result)
            list.push_back(trick);
    }
    return list;
}

// score and timesec: parts without parameters whose function must be sum.
// TimeSec comes from a file the player could edit, so its truncation
// saturates instead of reaching an undefined conversion.
bool ProcessRideSum(std::string_view field, int value, std::string_view params, std::string_view aggregate)
{
    if (!params.empty())
        Raise("Not supported " + std::string(field) + " param '", params, "'");
    // The value is already the ride's total, so nothing is added up here; "score --> sum >= 500"
    // with a score of 620 simply tests 620 >= 500.
    const auto [fn, oper, number] = Parser::ExtractFnValue(aggregate);
    if (fn != FnType::Sum)
        RaiseWithName("Aggregate '{0}' not supported for " + std::string(field), ToString(fn));
    return Processor::ProcessField(field, value, oper, number);
}

bool EvaluateClause(std::string_view selector, std::string_view aggregate, const Model::RideStat& ride, int sequence,
                    int depth);

// $sequence nests by recursion. Shipped conditions nest once at most; a file
// that nests thousands deep would otherwise exhaust the stack, and every
// level repeats the text in its error message, so the cost grows squared.
constexpr int c_maxSequenceDepth = 8;

// Reads "3, tricks(x)" as a run length and a selector; commas inside the selector's brackets don't
// cut it. The selector is then evaluated with that length, so its tricks must stand next to each
// other in the ride.
bool ProcessSequence(std::string_view params, std::string_view aggregate, const Model::RideStat& ride, int depth)
{
    const std::vector<std::string_view> pieces = Parser::SplitByComma(params);
    const std::optional<int> length = Parser::TryToInt(pieces[0]);
    if (!length)
        Raise("Not defined sequence count at '", pieces[0], "'");
    if (pieces.size() != 2 || pieces[1].empty())
        Raise("Not defined sequence filter");
    // The outermost $sequence arrives with depth 0, so eight levels (0 to 7) pass and the ninth
    // raises.
    if (depth >= c_maxSequenceDepth)
        Raise("Not supported $sequence nested deeper than " + std::to_string(c_maxSequenceDepth));
    return EvaluateClause(pieces[1], aggregate, ride, *length, depth + 1);
}

// With one part, that part's verdict is the result. With several, the filtered tricks of all parts
// are pooled and judged as one run.
bool EvaluateClause(std::string_view selector, std::string_view aggregate, const Model::RideStat& ride, int sequence,
                    int depth)
{
    try {
        const std::vector<std::string_view> parts = Parser::SplitByComma(selector);
        const TrickList all = TricksOf(ride);
        TrickList joined; // the filtered tricks of every tricks part, for a comma sequence
        bool result = false;
        for (std::string_view part : parts) {
            const auto [name, params] = Parser::ExtractParam(part);
            TrickList filtered;
            if (Parser::EqualsNoCase(name, "tricks")) {
                result = Processor::ProcessTricks(params, aggregate, all, filtered, all, sequence);
            } else if (Parser::EqualsNoCase(name, "trickssuccess")) {
                // The full list still goes in as the origin, so a failed trick between two
                // successes breaks their run.
                result = Processor::ProcessTricks(params, aggregate, TricksWithResult(all, TrickResults::Success),
                                                  filtered, all, sequence);
            } else if (Parser::EqualsNoCase(name, "tricksfailed")) {
                result = Processor::ProcessTricks(params, aggregate, TricksWithResult(all, TrickResults::Failed),
                                                  filtered, all, sequence);
            } else if (Parser::EqualsNoCase(name, "coins")) {
                CoinList coins;
                coins.reserve(ride.Coins.size());
                for (const Model::CoinStat& coin : ride.Coins)
                    coins.push_back(&coin);
                result = Processor::ProcessCoins(params, aggregate, coins);
            } else if (Parser::EqualsNoCase(name, "score")) {
                result = ProcessRideSum("Score", ride.Score(), params, aggregate);
            } else if (Parser::EqualsNoCase(name, "timesec")) {
                result = ProcessRideSum("TimeSec", Model::TruncateToInt(ride.TimeSec), params, aggregate);
            } else if (Parser::EqualsNoCase(name, "$sequence")) {
                result = ProcessSequence(params, aggregate, ride, depth);
            } else {
                Raise("Not supported type '", name, "'");
            }
            // Parts other than the three tricks kinds leave `filtered` empty and add nothing. A
            // trick matched by two parts appears twice, which does no harm because FindRun puts
            // the candidates in a set.
            joined.insert(joined.end(), filtered.begin(), filtered.end());
        }
        // Every part above was still evaluated (and could raise); with several
        // parts only the run over all of them decides.
        if (parts.size() >= 2)
            result = Processor::ProcessTricksSequence(all, joined, aggregate);
        return result;
    } catch (const std::exception& e) {
        RethrowWithContext(e, selector, ride);
    }
}

} // namespace

// The text is parsed on the first call, so a malformed number raises only once its value is
// needed. A failed parse leaves `_parsed` false, and the next call raises again.
int Detail::LazyNumber::Get()
{
    if (!_parsed) {
        _value = Parser::ToInt(_text);
        _parsed = true;
    }
    return _value;
}

// Stops at the first ride that passes. Without rides the answer is false and the condition is not
// even parsed, so a malformed one raises nothing.
bool Processor::Process(std::string_view condition, const std::deque<Model::RideStat>& rides)
{
    return std::any_of(rides.begin(), rides.end(),
                       [&](const Model::RideStat& ride) { return ProcessRide(condition, ride); });
}

bool Processor::ProcessRide(std::string_view condition, const Model::RideStat& ride)
{
    try {
        for (std::string_view clause : Parser::SplitBy(condition, "AND")) {
            // Checked before the arrow is looked for, because SplitBy ignores separators inside an
            // open bracket: "tricks(x --> count > 1" would otherwise be reported as lacking its
            // arrow.
            if (!Parser::BracketsBalanced(clause))
                Raise("Не совпадает количество открывающих и закрывающих скобок в '", clause, "'");
            const auto [selector, aggregate] = Parser::SplitToTuple(clause, "-->");
            if (aggregate.empty())
                Raise("Не найден указатель агрегата --> в '", clause, "'");
            // The -1 stands for no run length, as ProcessTricks looks for a run only above 0. The
            // first clause that fails ends the ride, so faults in later clauses don't show.
            if (!ProcessCondition(Parser::Trim(selector), aggregate, ride, -1))
                return false;
        }
        return true;
    } catch (const std::exception& e) {
        RethrowWithContext(e, condition, ride);
    }
}

bool Processor::ProcessCondition(std::string_view selector, std::string_view aggregate, const Model::RideStat& ride,
                                 int sequence)
{
    return EvaluateClause(selector, aggregate, ride, sequence, 0);
}

bool Processor::ProcessField(std::string_view fieldName, int fieldValue, OperType oper, int value)
{
    // The field name serves only the message; the comparison itself is the same for all fields.
    if (oper == OperType::_Unknown)
        RaiseWithName(std::string("Operator {0} not supported for ").append(fieldName), ToString(oper));
    return Compare(fieldValue, oper, value);
}

// Returns the first `length` neighbouring tricks of `origin` that are all candidates, or an empty
// list. With origin t0 to t4, candidates t1, t2, t4 and length 2, the counter goes 0, 1, 2 and the
// result is t1, t2. A longer run is cut to `length`.
Processor::TrickList Processor::FindRun(const TrickList& origin, const TrickList& candidates, int length)
{
    if (length <= 0)
        return {};
    // One pass over the ride with a hashed membership test: looking every
    // trick up in the candidate list made a long ride cost its square.
    const std::unordered_set<const Model::TrickStat*> members(candidates.begin(), candidates.end());
    int counter = 0;
    for (std::size_t i = 0; i < origin.size(); ++i) {
        const bool member = members.contains(origin[i]);
        counter = member ? counter + 1 : 0;
        // A counter equal to `length` means at least that many tricks were seen, so the start
        // index i + 1 - length can't fall below 0.
        if (counter == length)
            return TrickList(origin.begin() + static_cast<std::ptrdiff_t>(i + 1 - static_cast<std::size_t>(length)),
                             origin.begin() + static_cast<std::ptrdiff_t>(i + 1));
    }
    return {};
}

bool Processor::ProcessTricks(std::string_view param, std::string_view aggregate, const TrickList& tricks,
                              TrickList& filtered, const TrickList& origin, int sequence)
{
    TrickList current = tricks;
    if (!param.empty()) {
        // Each filter works on what the one before it kept, so a trick must pass all of them.
        for (std::string_view filter : Parser::SplitByComma(param))
            current = ProcessTricksFilter(filter, current);
    }
    // The run is sought in the whole ride, not in the filtered list, where tricks far apart would
    // look like neighbours. After this the count is either `sequence` or 0.
    if (sequence > 0)
        current = FindRun(origin, current, sequence);
    const auto [fn, oper, number] = Parser::ExtractFnValue(aggregate);
    if (fn != FnType::Count)
        RaiseWithName("Function {0} not supported for Tricks", ToString(fn));
    // Taken before the move below, which hands the list to the caller and leaves `current` without
    // a dependable size.
    const int count = static_cast<int>(current.size());
    filtered = std::move(current);
    return ProcessField("Tricks", count, oper, number);
}

// The aggregate's number doubles as the run length, so the run's size is either that number or 0.
// That is why = and >= give the same answer here and the other operators are refused. A number of
// 0 yields an empty run, and 0 = 0 holds.
bool Processor::ProcessTricksSequence(const TrickList& origin, const TrickList& filtered, std::string_view aggregate)
{
    const auto [fn, oper, number] = Parser::ExtractFnValue(aggregate);
    if (oper != OperType::Equal && oper != OperType::EqualOrMore)
        RaiseWithName("Tricks sequence by comma doesn't support {0} operator", ToString(oper));
    const TrickList run = FindRun(origin, filtered, number);
    if (fn != FnType::Count)
        RaiseWithName("Function {0} not supported for Tricks", ToString(fn));
    return ProcessField("Tricks", static_cast<int>(run.size()), oper, number);
}

// Coins are only filtered and counted; a $sequence length around them has no effect, since it is
// not passed in.
bool Processor::ProcessCoins(std::string_view param, std::string_view aggregate, const CoinList& coins)
{
    CoinList current = coins;
    // The filters are optional: "coins --> count >= 5" counts every coin.
    if (!param.empty()) {
        for (std::string_view filter : Parser::SplitByComma(param))
            current = ProcessCoinsFilter(filter, current);
    }
    const auto [fn, oper, number] = Parser::ExtractFnValue(aggregate);
    if (fn != FnType::Count)
        RaiseWithName("Function {0} not supported for Coins", ToString(fn));
    return ProcessField("Coins", static_cast<int>(current.size()), oper, number);
}

Processor::CoinList Processor::ProcessCoinsFilter(std::string_view param, const CoinList& coins)
{
    const auto [left, oper, right] = Parser::ExtractConditionValues(param);
    // In "CoinType = x" the left side arrives as "CoinType " with its blank, which would fail the
    // name comparison.
    const std::string_view property = Parser::Trim(left);
    if (Parser::EqualsNoCase(property, "cointype")) {
        // The type is resolved before the operator is checked, so with both wrong the type is the
        // one reported.
        const std::optional<Model::CoinType> type = ParseEnumValue<Model::CoinType>(right);
        if (!type)
            Raise("CointType not support ", right);
        if (oper != OperType::Equal)
            RaiseWithName("Operator {0} not supported for CoinType", ToString(oper));
        CoinList kept;
        for (const Model::CoinStat* coin : coins) {
            if (coin->Type == *type)
                kept.push_back(coin);
        }
        return kept;
    }
    if (Parser::EqualsNoCase(property, "score"))
        return Detail::KeepByScore(coins, oper, right, [](const Model::CoinStat& coin) { return coin.Score; });
    Raise("Coins not support property ", left);
}

} // namespace Game::Level
