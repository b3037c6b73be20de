#pragma once
// Message builders shared by the evaluator's files. Internal.
#include "game/level/ConditionError.h"
#include "game/level/ConditionTypes.h"

#include <string>
#include <string_view>
#include <vector>

namespace Game::Level::Detail {

/// Raises text + middle + tail, e.g. ("CointType not support ", right).
[[noreturn]] inline void Raise(std::string_view head, std::string_view middle = {}, std::string_view tail = {})
{
    std::string message;
    message.reserve(head.size() + middle.size() + tail.size());
    message.append(head).append(middle).append(tail);
    throw ConditionError(message);
}

/// Raises a message whose "{0}" is replaced by a member name.
[[noreturn]] inline void RaiseWithName(std::string_view format, std::string_view name)
{
    std::string message(format);
    const std::size_t at = message.find("{0}");
    if (at != std::string::npos)
        message.replace(at, 3, name);
    throw ConditionError(message);
}

/// Compares lazily: the number is converted on the first test only, so a bad
/// number in a filter over an empty list raises nothing.
class LazyNumber {
public:
    explicit LazyNumber(std::string_view text) : _text(text) {}
    int Get();

private:
    std::string_view _text;
    bool _parsed = false;
    int _value = 0;
};

/// The items whose score is =, > or >= the number, in order: the only
/// comparisons a score filter of tricks or coins allows.
template <class T, class ScoreOf>
std::vector<const T*> KeepByScore(const std::vector<const T*>& items, OperType oper, std::string_view number,
                                  ScoreOf&& scoreOf)
{
    if (oper != OperType::Equal && oper != OperType::More && oper != OperType::EqualOrMore)
        RaiseWithName("Operator {0} not supported for Score", ToString(oper));
    LazyNumber value(number);
    std::vector<const T*> kept;
    kept.reserve(items.size());
    for (const T* item : items) {
        if (Compare(scoreOf(*item), oper, value.Get()))
            kept.push_back(item);
    }
    return kept;
}

} // namespace Game::Level::Detail
