/*
 * Defines the numbers and the texts of the rider's outfit slots and items. Each enumeration is
 * paired with an EnumTraits table listing its values beside their names, so a new item needs both
 * an enumerator and a row. The leading digit of every non-zero item number equals the number of
 * its slot: 19 and 101 are hats (1), 305 is a vest (3), 600 is a backpack (6).
 */
#pragma once
// Game::Model outfit enumerations — rider slots and the outfit items.
//
// The profile stores owned and worn items as AssetSubTypes numbers, and the
// catalogue (PlayerAssets.h) describes each. The numbers are grouped by slot
// and are fixed by stored files.
#include "game/tricks/EnumText.h"

namespace Game::Model {

/// The slot of the rider an item fills.
enum class AssetTypes : int { _Unknown = 0, Hat = 1, Glasses = 2, Vest = 3, Boots = 4, Board = 5, Backpacks = 6 };

/// Every outfit item. Hats 10-19 and 101-111, glasses 20-26, vests 30-39 and
/// 301-305, boots 40-42, boards 50-53, backpacks 60-69 and 600-605.
enum class AssetSubTypes : int {
    // Zero belongs to no slot and is what a value-initialised AssetSubTypes holds.
    _Unknown = 0,
    HatBeanie = 10,
    HatHair = 11,
    Hat_3 = 12,
    Hat_4 = 13,
    Hat_5 = 14,
    Hat_6 = 15,
    Hat_7 = 16,
    Hat_8 = 17,
    Hat_9 = 18,
    Hat_10 = 19,
    // Hat numbers jump from 19 to 101, as 20 is GlassesRed. The suffix is not the value: Hat_10 is
    // 10 + 9 = 19, while Hat_11 is 11 + 90 = 101. Any range test for hats has to cover both
    // blocks.
    Hat_11 = 101,
    Hat_12 = 102,
    Hat_13 = 103,
    Hat_14 = 104,
    Hat_15 = 105,
    Hat_16 = 106,
    Hat_17 = 107,
    Hat_18 = 108,
    Hat_19 = 109,
    Hat_20 = 110,
    Hat_21 = 111,
    GlassesRed = 20,
    GlassesGray = 21,
    Glasses_3 = 22,
    Glasses_4 = 23,
    Glasses_5 = 24,
    Glasses_6 = 25,
    Glasses_7 = 26,
    VestRed = 30,
    VestYellow = 31,
    VestGray = 32,
    VestOrange = 33,
    VestWhite = 34,
    VestArmor = 35,
    VestWater = 36,
    VestWorker = 37,
    VestJeans = 38,
    VestBusiness = 39,
    // The second vest block; 40 is already BootsYellow, so a plain 30-39 test misses these five.
    VestLumberjack = 301,
    VestBusiness2 = 302,
    VestCowboy = 303,
    VestBikers = 304,
    VestLeather = 305,
    BootsYellow = 40,
    BootsRed = 41,
    BootsGray = 42,
    BoardYellow = 50,
    BoardGreen = 51,
    BoardGray = 52,
    BoardOrange = 53,
    // The absence of a backpack is an item with its own number, distinct from _Unknown.
    NoBackpack = 60,
    Backpack_1 = 61,
    Backpack_2 = 62,
    Backpack_3 = 63,
    Backpack_4 = 64,
    Backpack_5 = 65,
    Backpack_6 = 66,
    Backpack_7 = 67,
    Backpack_8 = 68,
    Backpack_9 = 69,
    // Numbers leave the sixties here: Backpack_9 is 69 and Backpack_10 is 600. Sorting by number
    // therefore puts every hat from 101 up between Backpack_9 and Backpack_10.
    Backpack_10 = 600,
    Backpack_11 = 601,
    Backpack_12 = 602,
    Backpack_13 = 603,
    Backpack_14 = 604,
    Backpack_15 = 605,
};

} // namespace Game::Model

namespace Game::Tricks {

// The specialisation has to be declared in the template's own namespace, which is why Game::Model
// is closed first, and before any code that uses the table for this enumeration.
template <>
struct EnumTraits<Model::AssetTypes> {
    using E = Model::AssetTypes;
    // The size is written by hand: a row beyond it fails to compile, whereas a size larger than
    // the rows leaves value-initialised entries at the end.
    static constexpr std::array<EnumMember<E>, 7> Members{{
        {E::_Unknown, "_Unknown"},
        {E::Hat, "Hat"},
        {E::Glasses, "Glasses"},
        {E::Vest, "Vest"},
        {E::Boots, "Boots"},
        {E::Board, "Board"},
        {E::Backpacks, "Backpacks"},
    }};
};

template <>
struct EnumTraits<Model::AssetSubTypes> {
    using E = Model::AssetSubTypes;
    // The count is _Unknown plus 21 hats, 7 glasses, 15 vests, 3 boots, 4 boards and 16 backpack
    // entries, 67 in all; raise it with each new row. The names are separate literals, so the
    // compiler does not notice one that differs from its enumerator.
    static constexpr std::array<EnumMember<E>, 67> Members{{
        {E::_Unknown, "_Unknown"},
        {E::HatBeanie, "HatBeanie"},
        {E::HatHair, "HatHair"},
        {E::Hat_3, "Hat_3"},
        {E::Hat_4, "Hat_4"},
        {E::Hat_5, "Hat_5"},
        {E::Hat_6, "Hat_6"},
        {E::Hat_7, "Hat_7"},
        {E::Hat_8, "Hat_8"},
        {E::Hat_9, "Hat_9"},
        {E::Hat_10, "Hat_10"},
        {E::Hat_11, "Hat_11"},
        {E::Hat_12, "Hat_12"},
        {E::Hat_13, "Hat_13"},
        {E::Hat_14, "Hat_14"},
        {E::Hat_15, "Hat_15"},
        {E::Hat_16, "Hat_16"},
        {E::Hat_17, "Hat_17"},
        {E::Hat_18, "Hat_18"},
        {E::Hat_19, "Hat_19"},
        {E::Hat_20, "Hat_20"},
        {E::Hat_21, "Hat_21"},
        {E::GlassesRed, "GlassesRed"},
        {E::GlassesGray, "GlassesGray"},
        {E::Glasses_3, "Glasses_3"},
        {E::Glasses_4, "Glasses_4"},
        {E::Glasses_5, "Glasses_5"},
        {E::Glasses_6, "Glasses_6"},
        {E::Glasses_7, "Glasses_7"},
        {E::VestRed, "VestRed"},
        {E::VestYellow, "VestYellow"},
        {E::VestGray, "VestGray"},
        {E::VestOrange, "VestOrange"},
        {E::VestWhite, "VestWhite"},
        {E::VestArmor, "VestArmor"},
        {E::VestWater, "VestWater"},
        {E::VestWorker, "VestWorker"},
        {E::VestJeans, "VestJeans"},
        {E::VestBusiness, "VestBusiness"},
        {E::VestLumberjack, "VestLumberjack"},
        {E::VestBusiness2, "VestBusiness2"},
        {E::VestCowboy, "VestCowboy"},
        {E::VestBikers, "VestBikers"},
        {E::VestLeather, "VestLeather"},
        {E::BootsYellow, "BootsYellow"},
        {E::BootsRed, "BootsRed"},
        {E::BootsGray, "BootsGray"},
        {E::BoardYellow, "BoardYellow"},
        {E::BoardGreen, "BoardGreen"},
        {E::BoardGray, "BoardGray"},
        {E::BoardOrange, "BoardOrange"},
        {E::NoBackpack, "NoBackpack"},
        {E::Backpack_1, "Backpack_1"},
        {E::Backpack_2, "Backpack_2"},
        {E::Backpack_3, "Backpack_3"},
        {E::Backpack_4, "Backpack_4"},
        {E::Backpack_5, "Backpack_5"},
        {E::Backpack_6, "Backpack_6"},
        {E::Backpack_7, "Backpack_7"},
        {E::Backpack_8, "Backpack_8"},
        {E::Backpack_9, "Backpack_9"},
        {E::Backpack_10, "Backpack_10"},
        {E::Backpack_11, "Backpack_11"},
        {E::Backpack_12, "Backpack_12"},
        {E::Backpack_13, "Backpack_13"},
        {E::Backpack_14, "Backpack_14"},
        {E::Backpack_15, "Backpack_15"},
    }};
};

} // namespace Game::Tricks
