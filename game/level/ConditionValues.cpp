/*
 * Looks up enumeration members by their written name in small fixed tables, scanned from the front
 * with an exact, case-sensitive comparison.
 */
#include "game/level/ConditionValues.h"

#include <array>
#include <utility>

namespace Game::Level {

namespace {

template <class E, std::size_t N>
std::optional<E> Find(const std::array<std::pair<std::string_view, E>, N>& table, std::string_view name)
{
    for (const auto& [memberName, value] : table) {
        if (memberName == name)
            return value;
    }
    // No match is not yet an error: ParseEnumValue goes on to try the text as an integer.
    return std::nullopt;
}

} // namespace

std::optional<Model::TrickElementType> TrickElementTypeFromName(std::string_view name)
{
    using T = Model::TrickElementType;
    // "_Unknown" is listed, so writing it yields that member and not an empty result. The coin
    // table has no such entry.
    static constexpr std::array<std::pair<std::string_view, T>, 4> c_members{{
        {"_Unknown", T::_Unknown},
        {"Air", T::Air},
        {"Sliding", T::Sliding},
        {"Switch", T::Switch},
    }};
    return Find(c_members, name);
}

std::optional<Model::CoinType> CoinTypeFromName(std::string_view name)
{
    using C = Model::CoinType;
    static constexpr std::array<std::pair<std::string_view, C>, 3> c_members{{
        {"Apple", C::Apple},
        {"Pumpkin", C::Pumpkin},
        {"Cheese", C::Cheese},
    }};
    return Find(c_members, name);
}

} // namespace Game::Level
