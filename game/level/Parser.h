#pragma once
// Text primitives of the task condition language: stateless functions that cut
// a condition into clauses, selectors, parts, filters and aggregates.
//
// Every function raises ConditionError with one of the language's fixed
// messages on malformed text and never returns a partial result. Results are
// views into the argument text (no copies: the evaluator cuts the same
// condition once per ride), so they live as long as that text. Pure functions,
// callable from any thread.
#include "game/level/ConditionTypes.h"

#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace Game::Level {

class Parser {
public:
    // --- Cutting ---------------------------------------------------------
    /// Pieces of text cut at every separator that stands outside brackets, each trimmed.
    static std::vector<std::string_view> SplitBy(std::string_view text, std::string_view separator);
    /// SplitBy(text, ",").
    static std::vector<std::string_view> SplitByComma(std::string_view text);
    /// (left, right) of a text holding at most one separator outside brackets.
    static std::pair<std::string_view, std::string_view> SplitToTuple(std::string_view text,
                                                                      std::string_view separator);
    /// (name, parameters) of "name(parameters)"; a text without "(" is all name.
    static std::pair<std::string_view, std::string_view> ExtractParam(std::string_view text);

    // --- Comparisons and aggregates ---------------------------------------
    /// (left, operator, right) of a comparison; the left side of a one-character operator keeps its blanks.
    static std::tuple<std::string_view, OperType, std::string_view> ExtractConditionValues(std::string_view text);
    /// count or sum, in any letter case.
    static FnType ToFn(std::string_view text);
    /// A decimal 32-bit integer with an optional sign and blanks around it.
    static int ToInt(std::string_view text);
    /// ToInt without raising: none when the text is no integer.
    static std::optional<int> TryToInt(std::string_view text);
    /// (function, operator, number) of an aggregate such as "count >= 3".
    static std::tuple<FnType, OperType, int> ExtractFnValue(std::string_view text);

    // --- Text helpers shared with the evaluator ---------------------------
    /// The text without leading and trailing white space.
    static std::string_view Trim(std::string_view text);
    /// True when the text holds as many "(" as ")".
    static bool BracketsBalanced(std::string_view text);
    /// ASCII case-insensitive equality; the language's names are ASCII.
    static bool EqualsNoCase(std::string_view text, std::string_view lowerName);
    /// ASCII case-insensitive prefix test against a lower-case prefix.
    static bool StartsWithNoCase(std::string_view text, std::string_view lowerPrefix);
};

} // namespace Game::Level
