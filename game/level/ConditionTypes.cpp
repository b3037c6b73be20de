/*
 * Gives operators and functions fixed names for messages.
 */
#include "game/level/ConditionTypes.h"

namespace Game::Level {

std::string_view ToString(OperType oper)
{
    switch (oper) {
    case OperType::Equal:
        return "Equal";
    case OperType::More:
        return "More";
    case OperType::Less:
        return "Less";
    case OperType::EqualOrMore:
        return "EqualOrMore";
    case OperType::EqualOrLess:
        return "EqualOrLess";
    case OperType::_Unknown:
        // An integer cast to OperType that matches no member also ends at the final return, as
        // "_Unknown".
        break;
    }
    return "_Unknown";
}

// Anything other than Sum reads as "Count".
std::string_view ToString(FnType fn) { return fn == FnType::Sum ? "Sum" : "Count"; }

} // namespace Game::Level
