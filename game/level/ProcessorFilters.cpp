// The trick filters of the evaluator: result=, score, elements(...) and the
// air and sliding entries inside elements(...).
#include "game/level/ConditionValues.h"
#include "game/level/Parser.h"
#include "game/level/Processor.h"
#include "game/level/ProcessorErrors.h"

#include <algorithm>
#include <string>

namespace Game::Level {

using Detail::Raise;
using Detail::RaiseWithName;
using Model::AirElement;
using Model::SlidingElement;
using Model::TrickElement;
using Model::TrickElementType;

namespace {

// Keeps, in order, the tricks that have at least one element passing the test.
template <class Test>
Processor::TrickList KeepWithElement(const Processor::TrickList& tricks, Test&& test)
{
    Processor::TrickList kept;
    kept.reserve(tricks.size());
    for (const Model::TrickStat* trick : tricks) {
        // A trick is kept once however many of its elements pass, and a trick with no elements is
        // dropped because any_of over an empty range is false.
        const bool any = std::any_of(trick->Elements.begin(), trick->Elements.end(),
                                     [&](const std::unique_ptr<TrickElement>& e) { return test(*e); });
        if (any)
            kept.push_back(trick);
    }
    return kept;
}

// The type check must stay ahead of the cast. For an element of another kind && stops there, so
// the static_cast is never applied to an object that is not an AirElement.
template <class Test>
Processor::TrickList KeepWithAirElement(const Processor::TrickList& tricks, Test&& test)
{
    return KeepWithElement(tricks, [&](const TrickElement& e) {
        return e.Type() == TrickElementType::Air && test(static_cast<const AirElement&>(e));
    });
}

// The size test runs first and guards the three indexes. Exactly three grabs are needed: two fail,
// four fail even when all differ, and a list such as A, B, A fails on the g[0] != g[2] comparison.
bool HasThreeDifferentGrabs(const AirElement& air)
{
    const auto& g = air.Grabs;
    return g.size() == 3 && g[0] != g[1] && g[0] != g[2] && g[1] != g[2];
}

// Removes and returns the first entry starting (in any letter case) with the
// prefix; empty when there is none.
std::string_view TakeEntry(std::vector<std::string_view>& entries, std::string_view lowerPrefix)
{
    const auto found = std::find_if(entries.begin(), entries.end(), [&](std::string_view entry) {
        return Parser::StartsWithNoCase(entry, lowerPrefix);
    });
    if (found == entries.end())
        return {};
    // Copied before the erase, which invalidates the iterator. Only the view leaves the list; the
    // condition text it points into is untouched. A second entry with the same prefix stays in the
    // list for the caller's later steps.
    const std::string_view entry = *found;
    entries.erase(found);
    return entry;
}

} // namespace

// Chooses the filter by the shape of the text. The bracket form is tried first because
// elements(type=Air, score>50) contains operators of its own, and only other text is split at an
// operator.
Processor::TrickList Processor::ProcessTricksFilter(std::string_view param, const TrickList& tricks)
{
    const auto [name, params] = Parser::ExtractParam(param);
    if (Parser::EqualsNoCase(name, "elements")) {
        if (params.empty())
            Raise("Not defined filter for Elements array");
        return ProcessTricksElementsFilter(params, tricks);
    }

    const auto [left, oper, right] = Parser::ExtractConditionValues(param);
    // Trimmed so that a space before the operator does not hide the property name. The message at
    // the end quotes the untrimmed text.
    const std::string_view property = Parser::Trim(left);
    if (Parser::EqualsNoCase(property, "elements"))
        Raise("Not defined filter for Elements array");
    if (Parser::EqualsNoCase(property, "result")) {
        // Converted before the list is walked, so an unknown result raises even when there are no
        // tricks. The value is checked ahead of the operator, so a filter wrong in both is
        // reported for its value.
        const std::optional<Tricks::TrickResults> result = ParseEnumValue<Tricks::TrickResults>(right);
        if (!result)
            Raise("TrickResults not support ", right);
        if (oper != OperType::Equal)
            RaiseWithName("Operator {0} not supported for TrickResults", ToString(oper));
        TrickList kept;
        for (const Model::TrickStat* trick : tricks) {
            if (trick->Result == *result)
                kept.push_back(trick);
        }
        return kept;
    }
    if (Parser::EqualsNoCase(property, "score"))
        return Detail::KeepByScore(tricks, oper, right, [](const Model::TrickStat& trick) { return trick.Score(); });
    // Worded like the coins' message so that designers meet one pattern.
    Raise("Tricks not support property ", left);
}

// Narrows the list in a fixed order, whatever order the entries were written in: score, place,
// type, then the entries that belong to the type. Each step sees only the tricks that the one
// before it kept.
Processor::TrickList Processor::ProcessTricksElementsFilter(std::string_view param, const TrickList& tricks)
{
    std::vector<std::string_view> entries = Parser::SplitByComma(param);
    TrickList current = tricks;

    // Each entry asks only that some element of the trick has the property, so
    // a score entry and a place entry may be met by two different elements.
    if (const std::string_view entry = TakeEntry(entries, "score"); !entry.empty()) {
        const auto [left, oper, right] = Parser::ExtractConditionValues(entry);
        // One number serves the whole walk, since the lambda holds it by reference; it is
        // converted at the first element tested. Unlike the score filter of whole tricks, this one
        // hands the operator to Compare without restricting it first.
        Detail::LazyNumber number(right);
        current = KeepWithElement(current, [&](const TrickElement& e) { return Compare(e.Score, oper, number.Get()); });
    }
    if (const std::string_view entry = TakeEntry(entries, "place"); !entry.empty()) {
        const auto [left, oper, right] = Parser::ExtractConditionValues(entry);
        if (oper != OperType::Equal)
            RaiseWithName("Place filter for TrickElements doesn't support {0}", ToString(oper));
        // An element without a place fails here, and the check also keeps the optional from being
        // read while empty.
        current = KeepWithElement(current, [&](const TrickElement& e) { return e.Place && *e.Place == right; });
    }

    // The type entry is required. It is checked even when score or place has already emptied the
    // list, so its absence raises regardless of the tricks.
    const std::string_view typeEntry = TakeEntry(entries, "type");
    if (typeEntry.empty())
        Raise("Not defined Type for TrickElements filter");
    const auto [typeLeft, typeOper, typeRight] = Parser::ExtractConditionValues(typeEntry);
    if (typeOper != OperType::Equal)
        RaiseWithName("Type filter for TrickElements doesn't support {0}", ToString(typeOper));
    const std::optional<TrickElementType> type = ParseEnumValue<TrickElementType>(typeRight);
    if (!type)
        Raise("TrickElements doesn't support ", typeRight, " type");
    if (*type != TrickElementType::Air && *type != TrickElementType::Sliding && *type != TrickElementType::Switch)
        Raise("TrickElements Type filter doesn't support ", typeLeft);
    const TrickElementType wanted = *type;
    // For type=Air, score>50 a trick passes with a switch element scoring 80 and an air element
    // scoring 10, because the two tests look at the elements independently.
    current = KeepWithElement(current, [&](const TrickElement& e) { return e.Type() == wanted; });

    // Kind-specific entries go by how the type was written: a type given as a
    // number, or Switch, has no entries of its own and they are dropped.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        // Entries are applied last to first, each to the result of the previous one. With
        // type=Air, trick=X, turns>=2 the turns entry runs first. A trick holding one X of 1 turn
        // and another air element of 3 turns passes both. The order also decides which of two
        // malformed entries raises.
        if (typeRight == "Air")
            current = ProcessTricksElementsAirFilter(*it, current);
        else if (typeRight == "Sliding")
            current = ProcessTricksElementsSlidingFilter(*it, current);
    }
    return current;
}

// Handles one entry per call. Both grabs forms are recognised by their common start before the
// text is split at an operator, as they carry their value in brackets.
Processor::TrickList Processor::ProcessTricksElementsAirFilter(std::string_view param, const TrickList& tricks)
{
    if (Parser::StartsWithNoCase(param, "grabs")) {
        const auto [name, params] = Parser::ExtractParam(param);
        // Tested ahead of the plain form, which would otherwise try to read the count as a grab
        // type.
        if (Parser::StartsWithNoCase(name, "grabs.$unique")) {
            // The number is required but the test is always three different grabs.
            if (!Parser::TryToInt(params))
                Raise(name, " need count number in brackets");
            return KeepWithAirElement(tricks, HasThreeDifferentGrabs);
        }
        const std::optional<Tricks::GrabTypes> grab = ParseEnumValue<Tricks::GrabTypes>(params);
        if (!grab)
            Raise("GrabTypes doesn't support ", params, " trick");
        // Capturing by reference is sound because the filter runs to its end before this function
        // returns; the lambda is not stored.
        return KeepWithAirElement(tricks, [&](const AirElement& air) {
            return std::find(air.Grabs.begin(), air.Grabs.end(), *grab) != air.Grabs.end();
        });
    }

    // The left side is not trimmed: "trick = Spin" names the property "trick ".
    const auto [left, oper, right] = Parser::ExtractConditionValues(param);
    if (Parser::EqualsNoCase(left, "trick")) {
        if (oper != OperType::Equal)
            RaiseWithName("AirTrick filter doesn't support {0}", ToString(oper));
        const std::optional<Tricks::TrickTypes> trick = ParseEnumValue<Tricks::TrickTypes>(right);
        if (!trick)
            Raise("AirTrick doesn't support ", right, " trick");
        return KeepWithAirElement(tricks, [&](const AirElement& air) { return air.Trick == *trick; });
    }
    if (Parser::EqualsNoCase(left, "turns")) {
        // Converted when the first air element is reached, so with no air element in the list a
        // bad number raises nothing. By contrast, a bad trick or grab name raises at once.
        Detail::LazyNumber number(right);
        return KeepWithAirElement(tricks,
                                  [&](const AirElement& air) { return Compare(air.Turns, oper, number.Get()); });
    }
    Raise("AirTrick filter doesn't support ", left);
}

// The property, operator and value are checked in that order before any trick is looked at, so a
// malformed entry raises even for an empty list.
Processor::TrickList Processor::ProcessTricksElementsSlidingFilter(std::string_view param, const TrickList& tricks)
{
    const auto [left, oper, right] = Parser::ExtractConditionValues(param);
    if (!Parser::EqualsNoCase(left, "sliding"))
        Raise("SlidingTrick filter doesn't support ", left);
    if (oper != OperType::Equal)
        RaiseWithName("SlidingTrick filter doesn't support {0}", ToString(oper));
    const std::optional<Tricks::RailSlidingTypes> sliding = ParseEnumValue<Tricks::RailSlidingTypes>(right);
    if (!sliding)
        Raise("SlidingTrick doesn't support ", right, " type");
    // The kind is tested before the cast for the same reason as in the air helper: the Sliding
    // field exists only on sliding elements.
    return KeepWithElement(tricks, [&](const TrickElement& e) {
        return e.Type() == TrickElementType::Sliding && static_cast<const SlidingElement&>(e).Sliding == *sliding;
    });
}

} // namespace Game::Level
