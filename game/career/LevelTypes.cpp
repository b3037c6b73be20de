/*
 * Converts level kinds to and from names and stored numbers through one table, whose positions
 * must match the enum values: "Tournament_1" sits at 11.
 */
#include "game/career/LevelTypes.h"

#include <array>

namespace Game::Career {

namespace {

constexpr std::array<std::string_view, 16> c_names = {
    "Education", "Level_1", "Level_2", "Level_3", "Level_4", "Level_5", "Level_6", "Level_7",
    "Level_8", "Level_9", "Level_10", "Tournament_1", "Tournament_2", "Tournament_3", "Tournament_4",
    "Tournament_5",
};

} // namespace

std::string_view ToString(LevelTypes type)
{
    // A negative value becomes a huge index, so this one bound covers both ends.
    const auto index = static_cast<std::size_t>(type);
    return index < c_names.size() ? c_names[index] : std::string_view();
}

std::optional<LevelTypes> LevelTypeFromName(std::string_view name)
{
    for (std::size_t i = 0; i < c_names.size(); ++i) {
        // Exact match; "level_1" finds nothing.
        if (c_names[i] == name)
            return static_cast<LevelTypes>(i);
    }
    return std::nullopt;
}

std::optional<LevelTypes> LevelTypeFromValue(long long value)
{
    // Checked before narrowing: 15 converts, 16 doesn't.
    if (value < 0 || value >= static_cast<long long>(c_names.size()))
        return std::nullopt;
    return static_cast<LevelTypes>(value);
}

} // namespace Game::Career
