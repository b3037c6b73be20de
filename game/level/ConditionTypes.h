#pragma once
// The comparison operators and aggregate functions of the task condition
// language. The parser produces them, the evaluator (Processor) consumes them;
// they live in their own header so that the parser need not include the
// evaluator. The numeric values are fixed: there is deliberately no operator 3.
#include <string_view>

namespace Game::Level {

enum class OperType : int {
    _Unknown = -1,
    Equal = 0,
    More = 1,
    Less = 2,
    EqualOrMore = 4,
    EqualOrLess = 5,
};

enum class FnType : int {
    Count = 0,
    Sum = 1,
};

/// Member name of an operator, as error messages print it ("EqualOrMore").
std::string_view ToString(OperType oper);
/// Member name of a function, as error messages print it ("Count").
std::string_view ToString(FnType fn);

/// fieldValue oper value; _Unknown compares false.
template <typename T>
constexpr bool Compare(T fieldValue, OperType oper, T value)
{
    switch (oper) {
    case OperType::Equal:
        return fieldValue == value;
    case OperType::More:
        return fieldValue > value;
    case OperType::Less:
        return fieldValue < value;
    case OperType::EqualOrMore:
        return fieldValue >= value;
    case OperType::EqualOrLess:
        return fieldValue <= value;
    case OperType::_Unknown:
        break;
    }
    return false;
}

} // namespace Game::Level
