// The computed members of the ride statistics.
#include "game/model/LevelStat.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace Game::Model {
namespace {

using Tricks::GrabTypes;
using Tricks::RailSlidingTypes;
using Tricks::TrickResults;
using Tricks::TrickTypes;

// These tests build rides, tricks and levels in memory and check the values computed from them:
// scores, counts, titles and text forms. Small builders make one air, slide or switch element
// each, Elements collects them in order, and Trick adds a result and a style multiplier. Element
// scores feed the trick score, successful tricks and coins feed the ride score, and rides feed the
// level and player sums.
std::unique_ptr<TrickElement> Air(TrickTypes trick, int turns, std::vector<GrabTypes> grabs = {}, int score = 0)
{
    auto element = std::make_unique<AirElement>();
    element->Trick = trick;
    element->Turns = turns;
    element->Grabs = std::move(grabs);
    element->Score = score;
    return element;
}

std::unique_ptr<TrickElement> Slide(int score = 200)
{
    auto element = std::make_unique<SlidingElement>();
    element->Sliding = RailSlidingTypes::Slide5050;
    element->Score = score;
    return element;
}

std::unique_ptr<TrickElement> Switch(int score = 10)
{
    auto element = std::make_unique<SwitchElement>();
    element->Score = score;
    return element;
}

// Takes over the elements, which the caller has to move in or pass as a temporary. With the
// default style of 1, the trick's score is the plain sum of its element scores.
TrickStat Trick(TrickResults result, std::vector<std::unique_ptr<TrickElement>> elements, float style = 1.0f)
{
    TrickStat trick;
    trick.Result = result;
    trick.ScoreMultiplyForStyle = style;
    trick.Elements = std::move(elements);
    return trick;
}

// An initializer list would have to copy its items, which unique_ptr forbids. The fold moves them
// in one at a time, from left to right, so the order of the arguments is the order of the
// elements.
template <class... E>
std::vector<std::unique_ptr<TrickElement>> Elements(E&&... e)
{
    std::vector<std::unique_ptr<TrickElement>> list;
    (list.push_back(std::forward<E>(e)), ...);
    return list;
}

TEST(RideStat, ScoresBestTrickAndCoins)
{
    RideStat ride;
    ride.Tricks.push_back(Trick(TrickResults::Success, Elements(Air(TrickTypes::Spin, 2, {}, 120))));
    ride.Tricks.push_back(Trick(TrickResults::Failed, Elements(Air(TrickTypes::BackFlip, 1, {}, 300))));
    ride.Tricks.push_back(Trick(TrickResults::Success, Elements(Air(TrickTypes::Spin, 3, {}, 120))));
    ride.Coins = {{CoinType::Apple, 10}, {CoinType::Cheese, 25}};
    // 120 + 120 from the two successful tricks plus 35 in coins; the failed 300 is left out.
    EXPECT_EQ(ride.Score(), 275);
    EXPECT_EQ(ride.BestTrickScore(), 120);
    // Both successful tricks score 120 and the earlier one wins the tie. Its two half turns give
    // the title "360", where the later one would give "540".
    EXPECT_EQ(ride.BestTrick(), &ride.Tricks[0]);
    EXPECT_EQ(ride.BestTrickTitle(), "360");
    EXPECT_EQ(ride.TotalTricks(), 3);
    // Counts coin records, not their worth: two records, worth 10 + 25 = 35.
    EXPECT_EQ(ride.CoinsCount(), 2);
    EXPECT_EQ(ride.CoinsSum(), 35);
    EXPECT_EQ(ride.SuccessAirTricks(), 2);
    EXPECT_EQ(ride.FailedAirTricks(), 1);
}

// A failed trick cannot be the best one, whatever its score. The pointer is then null, so callers
// have to check it, while score and title fall back to 0 and "".
TEST(RideStat, WithoutSuccessfulTricksHasNoBestTrick)
{
    RideStat ride;
    ride.Tricks.push_back(Trick(TrickResults::Failed, Elements(Air(TrickTypes::Spin, 2, {}, 120))));
    EXPECT_EQ(ride.BestTrick(), nullptr);
    EXPECT_EQ(ride.BestTrickScore(), 0);
    EXPECT_EQ(ride.BestTrickTitle(), "");
    EXPECT_EQ(ride.Score(), 0);
}

TEST(RideStat, AirAndRailTrickCountsInBothAndSelectionsKeepOrder)
{
    RideStat ride;
    ride.Tricks.push_back(Trick(TrickResults::Success, Elements(Air(TrickTypes::Spin, 1), Slide())));
    ride.Tricks.push_back(Trick(TrickResults::Failed, Elements(Slide())));
    ride.Tricks.push_back(Trick(TrickResults::Success, Elements(Air(TrickTypes::None, 0), Switch())));
    // The third trick counts as an air trick although its kind is None: what matters is that it
    // has an element of type Air. The first has both an air and a slide element and counts once
    // for each.
    EXPECT_EQ(ride.SuccessAirTricks(), 2);
    EXPECT_EQ(ride.SuccessRailTricks(), 1);
    EXPECT_EQ(ride.FailedRailsTricks(), 1);
    EXPECT_EQ(ride.FailedAirTricks(), 0);
    // The selections point at the ride's own tricks, not at copies, so they are valid no longer
    // than the ride.
    EXPECT_EQ(ride.TricksSuccess(TrickElementType::Air),
              (std::vector<const TrickStat*>{&ride.Tricks[0], &ride.Tricks[2]}));
    EXPECT_EQ(ride.TricksFailed(TrickElementType::Sliding), (std::vector<const TrickStat*>{&ride.Tricks[1]}));
    EXPECT_TRUE(ride.TricksSuccess(TrickElementType::_Unknown).empty());
}

TEST(TrickStat, EachProductIsTruncatedBeforeAdding)
{
    const TrickStat trick = Trick(TrickResults::Success, Elements(Switch(10), Switch(15)), 1.5f);
    // 10 * 1.5 is 15 and 15 * 1.5 is 22.5, cut to 22, which makes 37. Rounding the half up would
    // give 38.
    EXPECT_EQ(trick.Score(), 37);
}

// Hand-edited files can hold any numbers; the sums must stay defined.
TEST(RideStat, ScoresBeyondThirtyTwoBitsSaturate)
{
    // Signed overflow and converting a float outside the int range are both undefined in C++, so
    // the values have to be clamped before either happens.
    constexpr int c_max = std::numeric_limits<int>::max();
    RideStat ride;
    ride.Tricks.push_back(Trick(TrickResults::Success, Elements(Switch(c_max), Switch(c_max)), 1e30f));
    // A multiplier that is not a number makes the product count as 0, since NaN has no nearest
    // limit to clamp to.
    ride.Tricks.push_back(Trick(TrickResults::Success, Elements(Switch(c_max)), std::nanf("")));
    ride.Coins = {{CoinType::Apple, c_max}, {CoinType::Apple, c_max}};
    EXPECT_EQ(ride.Tricks[0].Score(), c_max);
    EXPECT_EQ(ride.Tricks[1].Score(), 0);
    EXPECT_EQ(Trick(TrickResults::Success, Elements(Switch(c_max)), -1e30f).Score(), std::numeric_limits<int>::min());
    EXPECT_EQ(ride.CoinsSum(), c_max);
    // The ride adds the maximum from its first trick, 0 from its second and the maximum from its
    // coins, and stays at the maximum instead of wrapping to a negative number.
    EXPECT_EQ(ride.Score(), c_max);
}

TEST(TrickStat, GroundSwitchTitleScoreAndTextForm)
{
    const TrickStat trick = Trick(TrickResults::Success, Elements(Air(TrickTypes::None, 0), Switch()), 1.35f);
    EXPECT_EQ(trick.Title(), "Unknown airTrick None to SWITCH");
    // The air element adds 0 and the switch 10 * 1.35 = 13.5, cut to 13.
    EXPECT_EQ(trick.Score(), 13);
    EXPECT_EQ(trick.ToString(), "(Success) Unknown airTrick None to SWITCH by 2 elements: None (0 turns); Switch");
}

TEST(TrickStat, CopyIsDeep)
{
    TrickStat original = Trick(TrickResults::Success, Elements(Switch(10)));
    TrickStat copy = original;
    // The elements are held through unique_ptr, so copying a trick has to clone each one. A shared
    // element would show 99 in the original, and a clone made as the base type would lose the
    // Switch type checked below.
    copy.Elements[0]->Score = 99;
    EXPECT_EQ(original.Elements[0]->Score, 10);
    EXPECT_EQ(copy.Elements[0]->Type(), TrickElementType::Switch);
}

struct AirTitleCase {
    TrickTypes Trick;
    int Turns;
    std::vector<GrabTypes> Grabs;
    const char* Title;
};

class AirElementTitle : public testing::TestWithParam<AirTitleCase> {};

TEST_P(AirElementTitle, FollowsTheTrickKind)
{
    const AirTitleCase& c = GetParam();
    EXPECT_EQ(Air(c.Trick, c.Turns, c.Grabs)->Title(), c.Title);
}

// Flips take a word for 2 to 5 turns and "xN" for 0 and from 6 up, followed by the first grab.
// Spins show turns * 180, so 3 gives "540", with the first grab in front. Without a trick, the
// grabs themselves are joined by "to"; with no grabs either, or with a half flip, the title is the
// unknown text.
INSTANTIATE_TEST_SUITE_P(
    Table, AirElementTitle,
    testing::Values(AirTitleCase{TrickTypes::BackFlip, 2, {GrabTypes::Melon, GrabTypes::Mute}, "Double BackFlip Melon"},
                    AirTitleCase{TrickTypes::BackFlip, 7, {GrabTypes::Melon}, "BackFlip x7 Melon"},
                    AirTitleCase{TrickTypes::FrontFlip, 1, {}, "FrontFlip"},
                    AirTitleCase{TrickTypes::FrontFlip, 3, {}, "Triple FrontFlip"},
                    AirTitleCase{TrickTypes::FrontFlip, 4, {}, "Quadruple FrontFlip"},
                    AirTitleCase{TrickTypes::BackFlip, 5, {GrabTypes::NoiseGrab}, "OMG BackFlip Nose Grab"},
                    AirTitleCase{TrickTypes::FrontFlip, 6, {}, "FrontFlip x6"},
                    AirTitleCase{TrickTypes::FrontFlip, 0, {}, "FrontFlip x0"},
                    AirTitleCase{TrickTypes::Spin, 3, {}, "540"},
                    AirTitleCase{TrickTypes::Spin, 2, {GrabTypes::Indy, GrabTypes::Crail}, "Indy 360"},
                    AirTitleCase{TrickTypes::None, 0, {}, "Unknown airTrick None"},
                    AirTitleCase{
                        TrickTypes::None, 0, {GrabTypes::TailGrab, GrabTypes::Squirrel}, "Tail Grab to Squirrel Grab"},
                    AirTitleCase{TrickTypes::HalfFrontFlip, 1, {}, "Unknown airTrick HalfFrontFlip"}));

TEST(TrickElements, TextForms)
{
    // The text form lists every grab by its enum name, hence "NoiseGrab", where a title shows
    // "Nose Grab" and, for a spin, the first grab alone.
    EXPECT_EQ(Air(TrickTypes::Spin, 3, {GrabTypes::Indy, GrabTypes::NoiseGrab})->ToString(),
              "Spin (3 turns) with grabs Indy NoiseGrab");
    EXPECT_EQ(Slide()->ToString(), "BS 50 50");
    EXPECT_EQ(Switch()->ToString(), "Switch");
    EXPECT_EQ(MakeBaseTrickElement()->Title(), "");
    EXPECT_EQ(MakeBaseTrickElement()->Type(), TrickElementType::_Unknown);
}

TEST(TrickElements, StoredValueWithoutTitleThrows)
{
    // The cast yields a grab outside the named ones. Looking up its title throws rather than
    // returning a blank, for flips and spins alike, so callers of Title must be ready for it.
    EXPECT_THROW(Air(TrickTypes::FrontFlip, 1, {static_cast<GrabTypes>(-5)})->Title(), std::out_of_range);
    EXPECT_THROW(Air(TrickTypes::Spin, 1, {static_cast<GrabTypes>(42)})->Title(), std::out_of_range);
}

TEST(PlayerStat, LevelFindsOrCreatesAndSums)
{
    PlayerStat stats;
    // An empty name gives null and adds no level. Any other unknown name adds one, so a mere
    // lookup can change the statistics.
    EXPECT_EQ(stats.Level(""), nullptr);
    EXPECT_TRUE(stats.Levels.empty());
    LevelStat* first = stats.Level("Level_1");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(stats.Level("Level_1"), first);
    EXPECT_EQ(stats.Levels.size(), 1u);
    EXPECT_EQ(first->SceneName.value_or(""), "Level_1");
    EXPECT_FALSE(first->IsEnabled);
    EXPECT_NE(stats.Level("level_1"), first); // case-sensitive
    // Records stay where they are while others are appended.
    RideStat& ride = first->Rides.emplace_back();
    // Adds 100 levels and 100 more rides to the first level. A container that moves its items when
    // it grows would leave first and ride dangling; the address checks after the loop guard
    // against that.
    for (int i = 0; i < 100; ++i) {
        std::string name = "L";
        name += std::to_string(i); // not "L" + ...: GCC 12 warns falsely (-Wrestrict) at -O3
        stats.Level(name)->Rides.emplace_back();
        first->Rides.emplace_back();
    }
    EXPECT_EQ(&stats.Levels.front(), first);
    EXPECT_EQ(&first->Rides.front(), &ride);

    ride.Coins.push_back({CoinType::Apple, 5});
    // The loop gave "L3" exactly one ride, so front() exists. Its 7 and the first level's 5 make
    // up the player's score of 12.
    stats.Level("L3")->Rides.front().Coins.push_back({CoinType::Apple, 7});
    first->TasksDone = {"a", "b"};
    stats.Level("L4")->TasksDone = {"c"};
    EXPECT_EQ(first->Score(), 5);
    EXPECT_EQ(stats.Score(), 12);
    EXPECT_EQ(stats.TasksDone(), 3);
}

} // namespace
} // namespace Game::Model
