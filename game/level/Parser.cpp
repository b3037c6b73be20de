/*
 * Cuts condition text into trimmed pieces and turns the last of them into operators, functions and
 * numbers. SplitBy does the cutting for SplitByComma and SplitToTuple, while ExtractFnValue chains
 * ExtractConditionValues, ToFn and ToInt to read a whole aggregate. No state is kept between
 * calls.
 */
#include "game/level/Parser.h"

#include "game/level/ConditionError.h"

#include <charconv>
#include <string>

namespace Game::Level {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Quoted(std::string_view text)
{
    std::string s;
    s.reserve(text.size() + 2);
    s += '\'';
    s += text;
    s += '\'';
    return s;
}

} // namespace

std::string_view Parser::Trim(std::string_view text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

// Compares totals only, not order: "(a" gives 1 and fails, while ")(" gives 0 and passes.
bool Parser::BracketsBalanced(std::string_view text)
{
    std::ptrdiff_t balance = 0;
    for (char c : text)
        balance += (c == '(') - (c == ')');
    return balance == 0;
}

// Only `text` is lowered, so `lowerName` must already be in lower case: "SUM" matches "sum", but
// nothing matches "Sum".
bool Parser::EqualsNoCase(std::string_view text, std::string_view lowerName)
{
    if (text.size() != lowerName.size())
        return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (LowerAscii(text[i]) != lowerName[i])
            return false;
    }
    return true;
}

bool Parser::StartsWithNoCase(std::string_view text, std::string_view lowerPrefix)
{
    return text.size() >= lowerPrefix.size() && EqualsNoCase(text.substr(0, lowerPrefix.size()), lowerPrefix);
}

// Returns at least one piece, an empty one for empty text, so callers may read the first without a
// check. With "a(b,c),d" and ",", the comma at index 3 follows one "(" and no ")", so it is passed
// over; the one at index 6 follows one of each, so the pieces are "a(b,c)" and "d".
std::vector<std::string_view> Parser::SplitBy(std::string_view text, std::string_view separator)
{
    std::vector<std::string_view> pieces;
    pieces.reserve(4); // conditions rarely have more pieces per level; one allocation instead of three
    // An empty separator would match everywhere without consuming anything.
    if (separator.empty()) {
        pieces.push_back(Trim(text));
        return pieces;
    }
    // Counting brackets over the whole prefix rather than tracking depth is the
    // language's rule: "(a))(" counts as balanced. The counts only grow with the
    // prefix, so they are carried forward instead of recounted.
    std::string_view rest = text;
    std::size_t from = 0;
    std::size_t opened = 0;
    std::size_t closed = 0;
    std::size_t counted = 0;
    for (;;) {
        const std::size_t found = rest.find(separator, from);
        if (found == std::string_view::npos) {
            pieces.push_back(Trim(rest));
            return pieces;
        }
        for (; counted < found; ++counted) {
            opened += rest[counted] == '(' ? 1 : 0;
            closed += rest[counted] == ')' ? 1 : 0;
        }
        if (opened == closed) {
            pieces.push_back(Trim(rest.substr(0, found)));
            // A separator at the very end leaves an empty rest, which becomes a last empty piece:
            // "a," gives "a" and "".
            rest = rest.substr(found + separator.size());
            from = 0;
            // Positions now count from the start of the new rest, so the search position and the
            // bracket counts start over with it.
            opened = closed = counted = 0;
        } else {
            // Moves on by one character, not by the whole separator, so a match that overlaps the
            // rejected one is still tried.
            from = found + 1;
        }
    }
}

std::vector<std::string_view> Parser::SplitByComma(std::string_view text) { return SplitBy(text, ","); }

// A missing separator and an empty right side look the same to the caller: both give an empty
// second view. Three pieces mean two separators, hence the size less one in the message.
std::pair<std::string_view, std::string_view> Parser::SplitToTuple(std::string_view text, std::string_view separator)
{
    const std::vector<std::string_view> pieces = SplitBy(text, separator);
    if (pieces.size() > 2) {
        throw ConditionError(std::string(text) + " contain " + std::to_string(pieces.size() - 1) + " " +
                             std::string(separator) + " instead 1");
    }
    if (pieces.size() == 1)
        return {pieces[0], std::string_view()};
    return {pieces[0], pieces[1]};
}

// Pairs the first "(" with the last ")", so nested calls stay whole: "$sequence(2, tricks(x))"
// gives the name "$sequence" and the parameters "2, tricks(x)".
std::pair<std::string_view, std::string_view> Parser::ExtractParam(std::string_view text)
{
    const std::string_view trimmed = Trim(text);
    const std::size_t open = trimmed.find('(');
    if (open == std::string_view::npos)
        return {trimmed, std::string_view()};
    const std::size_t close = trimmed.rfind(')');
    // A ")" that stands only before the "(" closes nothing: the same fault as a
    // missing one, so it gets the same message.
    if (close == std::string_view::npos || close < open)
        throw ConditionError("Not found closed bracket at " + Quoted(trimmed));
    return {Trim(trimmed.substr(0, open)), Trim(trimmed.substr(open + 1, close - open - 1))};
}

// Finds the first of each operator character and tests pairs before single characters, since "<="
// would otherwise be read as "<" with "= 3" on its right. In "count >= 3" the ">" is at 6 and the
// "=" at 7, so the result is "count", EqualOrMore, "3".
std::tuple<std::string_view, OperType, std::string_view> Parser::ExtractConditionValues(std::string_view text)
{
    const std::string_view t = Trim(text);
    const std::size_t g = t.find('>');
    const std::size_t l = t.find('<');
    const std::size_t e = t.find('=');
    constexpr std::size_t none = std::string_view::npos;

    if (g == none && l == none && e == none)
        throw ConditionError("Not found operator at " + Quoted(t));
    if (l != none && e != none) {
        // The "=" must come directly after the "<": both "a =< 3" and "a < = 3" raise.
        if (e != l + 1)
            throw ConditionError("Support only <= operator at " + Quoted(t));
        return {Trim(t.substr(0, l)), OperType::EqualOrLess, Trim(t.substr(e + 1))};
    }
    if (l != none)
        return {t.substr(0, l), OperType::Less, Trim(t.substr(l + 1))};
    if (g != none && e != none) {
        if (e != g + 1)
            throw ConditionError("Support only >= operator at " + Quoted(t));
        return {Trim(t.substr(0, g)), OperType::EqualOrMore, Trim(t.substr(e + 1))};
    }
    if (e != none)
        return {t.substr(0, e), OperType::Equal, Trim(t.substr(e + 1))};
    // The returns above leave only a lone ">" here, so `g` is a valid position.
    return {t.substr(0, g), OperType::More, Trim(t.substr(g + 1))};
}

FnType Parser::ToFn(std::string_view text)
{
    // Trimmed here because ExtractConditionValues leaves the blank in "count " for a one-character
    // operator.
    const std::string_view t = Trim(text);
    if (EqualsNoCase(t, "count"))
        return FnType::Count;
    if (EqualsNoCase(t, "sum"))
        return FnType::Sum;
    throw ConditionError("Unknown function " + Quoted(text));
}

std::optional<int> Parser::TryToInt(std::string_view text)
{
    std::string_view t = Trim(text);
    // from_chars takes a "-" but not a "+"; a lone sign or a sign before
    // another sign is no number either way.
    if (!t.empty() && t.front() == '+') {
        t.remove_prefix(1);
        if (!t.empty() && t.front() == '-')
            return std::nullopt;
    }
    if (t.empty())
        return std::nullopt;
    int value = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), value, 10);
    // The number must use up the whole text and fit an int: "12a" stops early and "2147483648" is
    // out of range, so both give none.
    if (ec != std::errc() || end != t.data() + t.size())
        return std::nullopt;
    return value;
}

int Parser::ToInt(std::string_view text)
{
    // Only truly empty text takes this message; text of blanks alone fails below and is quoted
    // with its blanks.
    if (text.empty())
        throw ConditionError("Can't convert to int ''");
    const std::optional<int> value = TryToInt(text);
    if (!value)
        throw ConditionError("Can't convert to int " + Quoted(text));
    return *value;
}

// Faults show in a fixed order: operator, then function, then number. "max > x" reports the
// unknown function, not the bad number.
std::tuple<FnType, OperType, int> Parser::ExtractFnValue(std::string_view text)
{
    const auto [left, oper, right] = ExtractConditionValues(text);
    const FnType fn = ToFn(left);
    const int number = ToInt(right);
    return {fn, oper, number};
}

} // namespace Game::Level
