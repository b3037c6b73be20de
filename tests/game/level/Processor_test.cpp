/*
 * Checks how ride conditions such as "tricks --> count = 5" are evaluated against ride statistics.
 * The RichRideTest tables share one hand-built ride, and Evaluate turns a result or an error into
 * one string, so conditions that hold and conditions that raise fit in the same table. ClauseError
 * rebuilds the suffixes an error gains on its way out. Later tests build other rides to look at
 * runs of tricks, several rides at once, nesting depth and time conversion. The expected counts
 * follow from the shared ride's contents, so a change to it means counting the tables again.
 */
#include "RideBuilder.h"

#include "game/level/ConditionError.h"
#include "game/level/Processor.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace TestRides;
using Game::Level::ConditionError;
using Game::Level::Processor;

namespace {

// One ride that holds a trick of every kind:
//   T0 Success: Spin 3 half turns, Indy, 130 points, at "Kicker1"
//   T1 Failed:  BackFlip, 100
//   T2 Success: 50-50 slide, 200, on "Rail1"
//   T3 Success: double FrontFlip with Melon, Mute, Indy (350) then a lip slide on "Rail2" (200)
//   T4 Success: a stance switch (empty air element + switch, 10)
// Coins Apple 10, Apple 10, Pumpkin 25; 59.9 s. Ride score 130+200+550+10+45 = 935.
RideStat RichRide()
{
    // The failed trick's 100 points are missing from the ride score of 935, while T3 contributes
    // both its elements, 350 + 200 = 550. The coins add 45.
    RideStat ride;
    ride.Tricks.push_back(Trick(TrickResults::Success, Air(TrickTypes::Spin, 3, {GrabTypes::Indy}, 130, "Kicker1")));
    ride.Tricks.push_back(Trick(TrickResults::Failed, Air(TrickTypes::BackFlip, 1, {}, 100)));
    ride.Tricks.push_back(Trick(TrickResults::Success, Slide(RailSlidingTypes::Slide5050, 200, "Rail1")));
    // The one trick with two scoring elements. It lets the tables show whether separate filter
    // entries may be met by different elements of the same trick.
    ride.Tricks.push_back(Trick(
        TrickResults::Success, Air(TrickTypes::FrontFlip, 2, {GrabTypes::Melon, GrabTypes::Mute, GrabTypes::Indy}, 350),
        Slide(RailSlidingTypes::SlideLip, 200, "Rail2")));
    // The empty air element scores 0, which makes this the trick that "score<=0" finds. It also
    // counts as an Air element when tricks are filtered by type.
    ride.Tricks.push_back(Trick(TrickResults::Success, Air(TrickTypes::None, 0, {}, 0), Switch()));
    ride.Coins = {Coin(CoinType::Apple, 10), Coin(CoinType::Apple, 10), Coin(CoinType::Pumpkin, 25)};
    ride.TimeSec = 59.9f;
    return ride;
}

// Gives "true", "false" or the error text. An exception other than ConditionError is not caught
// and fails the test.
std::string Evaluate(const std::string& condition, const RideStat& ride)
{
    try {
        return Processor::ProcessRide(condition, ride) ? "true" : "false";
    } catch (const ConditionError& e) {
        return e.what();
    }
}

// The message of an error raised inside a single clause: the clause's selector
// and then the whole condition are appended.
std::string ClauseError(const std::string& message, const std::string& condition)
{
    // Cuts at the first arrow, so this helper suits conditions of one clause. Without an arrow,
    // find returns npos and the whole condition is taken as the selector.
    const std::string selector = condition.substr(0, condition.find("-->"));
    // Removes the blanks before the arrow: for "jumps --> count >= 1" the selector is "jumps ",
    // the last non-blank is at index 4, and 5 characters are kept. If all were blank, npos + 1
    // wraps to 0 and the result is empty.
    const std::string trimmed = selector.substr(0, selector.find_last_not_of(' ') + 1);
    return message + " from condition '" + trimmed + "' for RideStat from condition '" + condition + "' for RideStat";
}

struct Case {
    std::string condition;
    std::string expected; // "true", "false", or the innermost error message
};

class RichRideTest : public testing::TestWithParam<Case> {};

TEST_P(RichRideTest, Evaluates)
{
    const Case& c = GetParam();
    // A table row holds just the innermost message. The two suffixes, one naming the selector and
    // one the whole condition, are added here, so rows stay short but the full text is still
    // compared.
    const std::string expected =
        (c.expected == "true" || c.expected == "false") ? c.expected : ClauseError(c.expected, c.condition);
    EXPECT_EQ(Evaluate(c.condition, RichRide()), expected);
}

// Selector and function names ignore letter case. Of the five tricks, four succeeded and one
// failed. Tricks and coins can be counted but not summed, while score and time are the reverse,
// and those last two accept no parameters.
INSTANTIATE_TEST_SUITE_P(Selectors, RichRideTest,
                         testing::Values(Case{"tricks --> count = 5", "true"}, Case{"TRICKS --> Count >= 6", "false"},
                                         Case{"trickssuccess --> count = 4", "true"},
                                         Case{"tricksfailed --> count = 1", "true"},
                                         Case{"coins --> count = 3", "true"}, Case{"score --> sum = 935", "true"},
                                         Case{"score --> sum > 935", "false"},
                                         // 59.9 s truncates to 59.
                                         Case{"timesec --> sum <= 59", "true"}, Case{"timesec --> sum = 59", "true"},
                                         Case{"jumps --> count >= 1", "Not supported type 'jumps'"},
                                         Case{"tricks --> sum >= 1", "Function Sum not supported for Tricks"},
                                         Case{"score --> count >= 1", "Aggregate 'Count' not supported for Score"},
                                         Case{"score(1) --> sum > 0", "Not supported Score param '1'"},
                                         Case{"timesec --> count >= 1", "Aggregate 'Count' not supported for TimeSec"},
                                         Case{"timesec(x) --> sum > 0", "Not supported TimeSec param 'x'"},
                                         Case{"tricks --> count => 1", "Support only >= operator at 'count => 1'"}));

// An enum value may be given as a number, and one that matches no trick, such as 7, gives a count
// of 0 and no error; names must match in exact case. "score > 100" finds T0, T2 and T3, since T1
// has exactly 100. Adding score>=200 to Success leaves T2 and T3, so entries are combined with
// "and".
INSTANTIATE_TEST_SUITE_P(
    TrickFilters, RichRideTest,
    testing::Values(Case{"tricks(result=Success) --> count >= 4", "true"},
                    Case{"tricks(result=1) --> count = 4", "true"}, Case{"tricks(result=7) --> count = 0", "true"},
                    Case{"tricks(result=success) --> count >= 1", "TrickResults not support success"},
                    Case{"tricks(result>Success) --> count >= 1", "Operator More not supported for TrickResults"},
                    Case{"tricks(score > 100) --> count = 3", "true"}, Case{"tricks(score=10) --> count = 1", "true"},
                    Case{"tricks(score < 100) --> count >= 1", "Operator Less not supported for Score"},
                    Case{"tricks(score > x) --> count >= 1", "Can't convert to int 'x'"},
                    Case{"tricks(speed=3) --> count >= 1", "Tricks not support property speed"},
                    Case{"tricks(elements) --> count >= 1", "Not defined filter for Elements array"},
                    Case{"tricks(elements=1) --> count >= 1", "Not defined filter for Elements array"},
                    Case{"tricks(result=Success, score>=200) --> count = 2", "true"}));

// "trick = Spin" raises because a one-character operator keeps the blank in the name, while "turns
// >= 2" works because a two-character one does not. T0 with 3 half turns and T3 with 2 satisfy the
// latter. Type may stand anywhere in the list but cannot be left out. With type=1 the count is 4,
// for T0, T1, T3 and T4 have an air element, and trick=Cork is not even read.
INSTANTIATE_TEST_SUITE_P(
    ElementFilters, RichRideTest,
    testing::Values(
        Case{"trickssuccess(elements(type=Air, trick=Spin, turns>=2)) --> count >= 1", "true"},
        Case{"tricks(elements(type=Air, turns >= 2)) --> count = 2", "true"},
        Case{"tricks(elements(type=Air, trick = Spin)) --> count >= 1", "AirTrick filter doesn't support trick "},
        Case{"tricks(elements(type=Air, turns > 1)) --> count >= 1", "AirTrick filter doesn't support turns "},
        Case{"tricks(elements(type=Air, trick>Spin)) --> count >= 1", "AirTrick filter doesn't support More"},
        Case{"tricks(elements(type=Air, trick=Cork)) --> count >= 1", "AirTrick doesn't support Cork trick"},
        Case{"tricks(elements(type=Air, height=3)) --> count >= 1", "AirTrick filter doesn't support height"},
        Case{"tricks(elements(trick=Spin)) --> count >= 1", "Not defined Type for TrickElements filter"},
        Case{"tricks(elements(type>=Air)) --> count >= 1", "Type filter for TrickElements doesn't support EqualOrMore"},
        Case{"tricks(elements(type=Rail)) --> count >= 1", "TrickElements doesn't support Rail type"},
        Case{"tricks(elements(type=_Unknown)) --> count >= 1", "TrickElements Type filter doesn't support type"},
        // Switch has no entries of its own: the trick entry is dropped.
        Case{"tricks(elements(type=Switch, trick=Spin)) --> count = 1", "true"},
        // A type written as a number drops its entries too, even malformed ones.
        Case{"tricks(elements(type=1, trick=Cork)) --> count = 4", "true"},
        Case{"tricks(elements(type=Air, grabs(Indy))) --> count = 2", "true"},
        Case{"tricks(elements(type=Air, grabs(NoiseGrab))) --> count = 0", "true"},
        Case{"tricks(elements(type=Air, grabs(NoseGrab))) --> count = 0", "GrabTypes doesn't support NoseGrab trick"},
        // The number in brackets is required but the test is always three different grabs.
        Case{"tricks(elements(type=Air, grabs.$unique(2))) --> count = 1", "true"},
        Case{"tricks(elements(type=Air, grabs.$unique(x))) --> count = 1",
             "grabs.$unique need count number in brackets"},
        Case{"tricks(elements(type=Sliding, sliding=Slide5050)) --> count = 1", "true"},
        Case{"tricks(elements(type=Sliding, sliding=FS 50 50)) --> count = 1",
             "SlidingTrick doesn't support FS 50 50 type"},
        Case{"tricks(elements(type=Sliding, slide=Slide5050)) --> count = 1",
             "SlidingTrick filter doesn't support slide"},
        Case{"tricks(elements(type=Sliding, sliding>Slide5050)) --> count = 1",
             "SlidingTrick filter doesn't support More"},
        Case{"tricks(elements(type=Air, place=Kicker1)) --> count = 1", "true"},
        Case{"tricks(elements(type=Air, place=kicker1)) --> count = 0", "true"},
        Case{"tricks(elements(type=Air, place>Kicker1)) --> count = 1",
             "Place filter for TrickElements doesn't support More"},
        Case{"tricks(elements(type=Air, score<=0)) --> count = 1", "true"},
        // Entries are met independently: the 350-point element is not the one on Rail2.
        Case{"tricks(elements(score>=300, place=Rail2, type=Air)) --> count = 1", "true"}));

// Entries must be met by the same coin: there are apples, and there is a coin above 10, but no
// apple above 10, so the count is 0. As with tricks, an unused number is accepted and a name in
// the wrong case raises.
INSTANTIATE_TEST_SUITE_P(
    Coins, RichRideTest,
    testing::Values(Case{"coins(cointype=Apple) --> count = 2", "true"},
                    Case{"coins(cointype=2) --> count = 0", "true"},
                    Case{"coins(cointype=apple) --> count >= 1", "CointType not support apple"},
                    Case{"coins(cointype>Apple) --> count >= 1", "Operator More not supported for CoinType"},
                    Case{"coins(score >= 25) --> count = 1", "true"},
                    Case{"coins(cointype=Apple, score>10) --> count = 0", "true"},
                    Case{"coins(score <= 25) --> count >= 1", "Operator EqualOrLess not supported for Score"},
                    Case{"coins(kind=Apple) --> count >= 1", "Coins not support property kind"},
                    Case{"coins --> sum > 1", "Function Sum not supported for Coins"}));

// Tricks joined by commas are pooled and then searched for a neighbouring run as long as the
// number after the operator, which is why "more" is refused there. With $sequence the length comes
// first: T2, T3 and T4 are the longest run of successes, so 3 is found. For 4 the list is empty,
// its count is 0, and "count >= 1" is false.
INSTANTIATE_TEST_SUITE_P(Sequences, RichRideTest,
                         testing::Values(
                             // T1 (failed) then T2, T3 (sliding): a run of three.
                             Case{"tricks(elements(type=Sliding)), tricks(result=Failed) --> count >= 3", "true"},
                             Case{"tricks(elements(type=Sliding)), tricks(result=Failed) --> count >= 4", "false"},
                             Case{"tricks(elements(type=Sliding)), tricks(result=Failed) --> count = 3", "true"},
                             Case{"tricks(result=Success), tricks(result=Failed) --> count > 1",
                                  "Tricks sequence by comma doesn't support More operator"},
                             // Every part is still evaluated, and may raise.
                             Case{"tricks, coins(kind=1) --> count >= 1", "Coins not support property kind"},
                             Case{"tricks, tricks --> sum >= 1", "Function Sum not supported for Tricks"},
                             Case{"$sequence(2, trickssuccess) --> count >= 2", "true"},
                             Case{"$sequence(3, trickssuccess) --> count >= 3", "true"},
                             Case{"$sequence(4, trickssuccess) --> count >= 1", "false"},
                             // A run length of 0 or less evaluates the part without a run.
                             Case{"$sequence(0, trickssuccess) --> count = 4", "true"},
                             Case{"$sequence(x, tricks) --> count >= 1", "Not defined sequence count at 'x'"},
                             Case{"$sequence(2) --> count >= 1", "Not defined sequence filter"},
                             Case{"$sequence(2, ) --> count >= 1", "Not defined sequence filter"},
                             Case{"$sequence(2, tricks, coins) --> count >= 1", "Not defined sequence filter"}));

TEST(ProcessRideTest, ConditionLevelErrorsCarryOneSuffix)
{
    // These mistakes concern the form of the condition, before a selector is evaluated, so just
    // the suffix with the whole condition is added.
    const RideStat ride = RichRide();
    EXPECT_EQ(Evaluate("tricks", ride),
              "Не найден указатель агрегата --> в 'tricks' from condition 'tricks' for RideStat");
    // The first clause holds (935 > 1), so the second is reached. The message quotes that clause
    // alone, with its two opening brackets and one closing, while the suffix quotes the entire
    // condition.
    EXPECT_EQ(Evaluate("score --> sum > 1 AND tricks(elements(type=Air) --> count >= 1", ride),
              "Не совпадает количество открывающих и закрывающих скобок в 'tricks(elements(type=Air) --> count >= 1'"
              " from condition 'score --> sum > 1 AND tricks(elements(type=Air) --> count >= 1' for RideStat");
    EXPECT_EQ(Evaluate("tricks --> count >= 1 --> count >= 2", ride),
              "tricks --> count >= 1 --> count >= 2 contain 2 --> instead 1"
              " from condition 'tricks --> count >= 1 --> count >= 2' for RideStat");
}

TEST(ProcessRideTest, ClauseErrorsCarryBothSuffixes)
{
    // Written out in full, without ClauseError, so the helper's idea of the two suffixes is itself
    // checked: first the selector, then the whole condition.
    EXPECT_EQ(Evaluate("score --> count >= 1", RichRide()),
              "Aggregate 'Count' not supported for Score from condition 'score' for RideStat"
              " from condition 'score --> count >= 1' for RideStat");
}

TEST(ProcessRideTest, NestedSequenceAddsASuffix)
{
    // Each level the error passes through adds its own text, from the inside out: the part within
    // $sequence, then the $sequence selector, then the complete condition.
    const std::string condition = "$sequence(2, tricks(result=Bad)) --> count >= 2";
    EXPECT_EQ(Evaluate(condition, RichRide()),
              "TrickResults not support Bad from condition 'tricks(result=Bad)' for RideStat"
              " from condition '$sequence(2, tricks(result=Bad))' for RideStat"
              " from condition '" +
                  condition + "' for RideStat");
}

TEST(ProcessRideTest, AndWorksWithOrWithoutBlanksAndStopsAtTheFirstFalseClause)
{
    const RideStat ride = RichRide();
    EXPECT_EQ(Evaluate("score --> sum >= 900 AND coins --> count >= 3", ride), "true");
    // "900ANDcoins" is cut as well, because the separator needs no blanks. The score clause holds
    // and the three coins fail the demand for 4, so the answer comes from the second clause.
    EXPECT_EQ(Evaluate("score --> sum >= 900ANDcoins --> count >= 4", ride), "false");
    // The bad second clause is never reached.
    EXPECT_EQ(Evaluate("tricks --> count > 100 AND bogus --> count > 1", ride), "false");
}

struct SequenceCase {
    std::vector<TrickResults> results;
    bool expected;
};

// Runs one fixed condition over rides that differ just in the order of successes and failures.
class SequenceRunTest : public testing::TestWithParam<SequenceCase> {};

TEST_P(SequenceRunTest, CountsOnlyConsecutiveSuccesses)
{
    RideStat ride;
    // One trick per result, in table order, because the position in the ride is what makes tricks
    // neighbours.
    for (TrickResults r : GetParam().results)
        ride.Tricks.push_back(Spin(r));
    EXPECT_EQ(Processor::ProcessRide("$sequence(3, trickssuccess) --> count >= 3", ride), GetParam().expected);
}

constexpr TrickResults S = TrickResults::Success;
constexpr TrickResults F = TrickResults::Failed;

// {S, S, F, S, S} has four successes but no more than two in a row, so it must fail; a plain count
// would let it pass. In the first row the run is found after the failure, so the search has to go
// on past a run that was too short.
INSTANTIATE_TEST_SUITE_P(Table, SequenceRunTest,
                         testing::Values(SequenceCase{{S, S, F, S, S, S}, true}, SequenceCase{{S, S, F, S, S}, false},
                                         SequenceCase{{S, S, S}, true}, SequenceCase{{}, false}));

TEST(ProcessTest, NoRidesIsFalseForEveryCondition)
{
    // With no ride there is nothing to test the condition on. "count >= 0" would hold on any ride,
    // yet the answer is false, and the second text is malformed but never read, so nothing is
    // raised.
    const std::deque<RideStat> none;
    EXPECT_FALSE(Processor::Process("tricks --> count >= 0", none));
    EXPECT_FALSE(Processor::Process("this is no condition", none));
}

TEST(ProcessTest, AllClausesMustHoldOnTheSameRide)
{
    const std::string condition = "score --> sum >= 1000 AND coins --> count >= 5";
    std::deque<RideStat> rides(2);
    // The first ride has the points but no coins, the second has five coins but just their 5
    // points. Adding the rides together would satisfy both clauses, which is the mistake this test
    // guards against.
    rides[0].Tricks.push_back(Trick(S, Air(TrickTypes::BackFlip, 1, {}, 1000)));
    for (int i = 0; i < 5; ++i)
        rides[1].Coins.push_back(Coin(CoinType::Cheese, 1));
    EXPECT_FALSE(Processor::Process(condition, rides));

    rides.push_back(RichRide());
    // The shared ride starts with 935 points and 3 coins. This trick takes it above 1000 and the
    // two coins below bring it to 5, so both clauses now hold on one ride.
    rides.back().Tricks.push_back(Trick(S, Air(TrickTypes::BackFlip, 1, {}, 1000)));
    rides.back().Coins.push_back(Coin(CoinType::Cheese, 1));
    rides.back().Coins.push_back(Coin(CoinType::Cheese, 1));
    EXPECT_TRUE(Processor::Process(condition, rides));
}

TEST(ProcessTest, StopsAtTheFirstRideThatHolds)
{
    // The bad number is only converted when a trick is tested, so the empty
    // first ride holds; a ride with tricks first raises.
    const std::string condition = "tricks(score > x) --> count >= 0";
    // The first ride is empty, so no trick is tested, the count is 0 and "count >= 0" holds. The
    // second ride would raise, which shows that it is not looked at.
    std::deque<RideStat> rides(1);
    rides.push_back(RichRide());
    EXPECT_TRUE(Processor::Process(condition, rides));

    // After the swap the ride with tricks comes first. Testing its first trick needs the number,
    // and "x" cannot be converted.
    std::swap(rides[0], rides[1]);
    EXPECT_THROW(Processor::Process(condition, rides), ConditionError);
}

TEST(ProcessTest, NeverChangesTheStatistics)
{
    std::deque<RideStat> rides;
    rides.push_back(RichRide());
    // T3 is used because it has two elements and three grabs, the most content that a filter could
    // alter by mistake. Its text form is kept for comparison.
    const std::string before = rides[0].Tricks[3].ToString();
    // Takes the path through grab filtering, the joining of comma parts and the run search, where
    // pointers to the ride's own tricks are handled.
    Processor::Process("tricks(elements(type=Air, grabs(Indy))), trickssuccess --> count >= 2", rides);
    EXPECT_EQ(rides[0].Tricks.size(), 5u);
    EXPECT_EQ(rides[0].Tricks[3].ToString(), before);
}

TEST(FindRunTest, ReturnsTheFirstRunOfTheWantedLength)
{
    // The lists below hold pointers into this ride, so it must live as long as they do and its
    // tricks must not be moved.
    const RideStat ride = RichRide();
    Processor::TrickList all;
    for (const auto& t : ride.Tricks)
        all.push_back(&t);
    // Deliberately out of order and with T1 twice. Put in ride order without the duplicate, the
    // candidates are T1, T2 and T4.
    const Processor::TrickList candidates = {all[4], all[1], all[2], all[1]};
    // T1 and T2 are neighbours in the ride, so they form the run, returned in ride order. A run of
    // three would need T3, which is no candidate, even though four entries were passed in.
    EXPECT_EQ(Processor::FindRun(all, candidates, 2), (Processor::TrickList{all[1], all[2]}));
    EXPECT_TRUE(Processor::FindRun(all, candidates, 3).empty());
    // Lengths of 0 and below give an empty list. The $sequence cases with length 0 rely on a
    // different path, which skips the run search altogether.
    EXPECT_TRUE(Processor::FindRun(all, candidates, 0).empty());
    EXPECT_TRUE(Processor::FindRun(all, candidates, -1).empty());
}

} // namespace

namespace {

// Wraps "tricks" in the given number of $sequence calls and closes them all at the end. Depth 2
// gives "$sequence(1, $sequence(1, tricks)) --> count >= 1". A run length of 1 keeps the condition
// easy to satisfy, so depth alone decides the outcome.
std::string NestedSequence(int depth)
{
    std::string condition;
    for (int i = 0; i < depth; ++i)
        condition += "$sequence(1, ";
    condition += "tricks";
    condition.append(static_cast<std::size_t>(depth), ')');
    return condition + " --> count >= 1";
}

TEST(SequenceDepthTest, EightNestedRunsWorkDeeperOnesRaise)
{
    const RideStat ride = RichRide();
    // Eight levels is the deepest nesting still accepted, so this checks the last good value and
    // the next line the first bad one.
    EXPECT_TRUE(Processor::ProcessRide(NestedSequence(8), ride));
    const std::string message = Evaluate(NestedSequence(9), ride);
    // Comparing the start alone is enough: the error comes from the ninth level, whose own text is
    // "$sequence(1, tricks)", and each outer level then appends a suffix that would make the
    // expected text very long.
    EXPECT_EQ(message.rfind(
                  "Not supported $sequence nested deeper than 8 from condition '$sequence(1, tricks)' for RideStat", 0),
              0u)
        << message;
    // Thousands deep: an error, not a stack overflow.
    EXPECT_THROW(Processor::ProcessRide(NestedSequence(20000), ride), ConditionError);
}

} // namespace

namespace {

TEST(TimeSecTest, TruncatesTowardZeroAndSaturatesOutOfRange)
{
    // TimeSec comes from an editable file: out-of-range values saturate, NaN counts as 0.
    const std::pair<float, std::string> cases[] = {
        {59.9f, "timesec --> sum = 59"},
        {-0.5f, "timesec --> sum = 0"},
        {1e30f, "timesec --> sum = 2147483647"},
        {-1e30f, "timesec --> sum = -2147483648"},
        {std::numeric_limits<float>::quiet_NaN(), "timesec --> sum = 0"},
    };
    for (const auto& [seconds, condition] : cases) {
        // A new ride for each value, with nothing but the time set, so no earlier value can carry
        // over.
        RideStat ride;
        ride.TimeSec = seconds;
        // The condition uses "=", so a result that is merely close fails. The value in seconds is
        // printed to tell which case it was.
        EXPECT_TRUE(Processor::ProcessRide(condition, ride)) << seconds;
    }
}

} // namespace
