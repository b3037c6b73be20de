#pragma once
// The kind and map slot of a career level. The map button of a slot finds its
// level by this value; tournaments are drawn differently. The values are fixed
// because data files may store them as numbers.
#include <optional>
#include <string_view>

namespace Game::Career {

enum class LevelTypes : int {
    Education = 0,
    Level_1 = 1,
    Level_2 = 2,
    Level_3 = 3,
    Level_4 = 4,
    Level_5 = 5,
    Level_6 = 6,
    Level_7 = 7,
    Level_8 = 8,
    Level_9 = 9,
    Level_10 = 10,
    Tournament_1 = 11,
    Tournament_2 = 12,
    Tournament_3 = 13,
    Tournament_4 = 14,
    Tournament_5 = 15,
};

/// Member name ("Level_3"); the empty text for a value that names no member.
std::string_view ToString(LevelTypes type);
/// The member with that exact name, or none.
std::optional<LevelTypes> LevelTypeFromName(std::string_view name);
/// The member with that value, or none.
std::optional<LevelTypes> LevelTypeFromValue(long long value);

} // namespace Game::Career
