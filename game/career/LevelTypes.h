#pragma once
// The kind and map slot of a career level. The map button of a slot finds its
// level by this value; tournaments are drawn differently. The values are fixed
// because data files may store them as numbers. Names and values convert with
// the shared enumeration text helpers (EnumName, EnumFromName).
#include "game/tricks/EnumText.h"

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

} // namespace Game::Career

template <>
struct Game::Tricks::EnumTraits<Game::Career::LevelTypes> {
    using L = Game::Career::LevelTypes;
    static constexpr std::array<EnumMember<L>, 16> Members{{
        {L::Education, "Education"},
        {L::Level_1, "Level_1"},
        {L::Level_2, "Level_2"},
        {L::Level_3, "Level_3"},
        {L::Level_4, "Level_4"},
        {L::Level_5, "Level_5"},
        {L::Level_6, "Level_6"},
        {L::Level_7, "Level_7"},
        {L::Level_8, "Level_8"},
        {L::Level_9, "Level_9"},
        {L::Level_10, "Level_10"},
        {L::Tournament_1, "Tournament_1"},
        {L::Tournament_2, "Tournament_2"},
        {L::Tournament_3, "Tournament_3"},
        {L::Tournament_4, "Tournament_4"},
        {L::Tournament_5, "Tournament_5"},
    }};
};
