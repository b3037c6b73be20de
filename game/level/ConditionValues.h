#pragma once
// How the task language reads enumeration values written in a condition: the
// member name in exact letter case, or an integer. An integer that names no
// member is accepted and then simply matches nothing, so a condition written
// against a newer vocabulary fails softly. Internal to the evaluator.
#include "game/level/Parser.h"
#include "game/model/CoinStat.h"
#include "game/model/TrickElements.h"
#include "game/tricks/EnumText.h"

#include <optional>
#include <string_view>

namespace Game::Level {

/// The element kinds by name; the model keeps no name table for them.
std::optional<Model::TrickElementType> TrickElementTypeFromName(std::string_view name);
/// The coin kinds by name; the model keeps no name table for them.
std::optional<Model::CoinType> CoinTypeFromName(std::string_view name);

template <class E>
std::optional<E> NameToEnum(std::string_view name)
{
    if constexpr (std::is_same_v<E, Model::TrickElementType>)
        return TrickElementTypeFromName(name);
    else if constexpr (std::is_same_v<E, Model::CoinType>)
        return CoinTypeFromName(name);
    else
        return Tricks::EnumFromName<E>(name);
}

/// A member name or an integer, else none.
template <class E>
std::optional<E> ParseEnumValue(std::string_view text)
{
    if (const std::optional<E> named = NameToEnum<E>(text))
        return named;
    if (const std::optional<int> number = Parser::TryToInt(text))
        return static_cast<E>(*number);
    return std::nullopt;
}

} // namespace Game::Level
