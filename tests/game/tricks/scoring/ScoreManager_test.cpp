// The score manager: how reports become tricks, points, messages, sounds and
// events, and what the ride's statistics hold afterwards.
#include "ScoringFixture.h"

#include <gmock/gmock.h>

#include <set>

namespace ScoringTest {
namespace {

using Game::Model::AirElement;
using Game::Model::SlidingElement;
using Game::Model::TrickElementType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Both steps throw on a mismatch: `at` for an index past the last element, the reference cast for
// an element that is not an air element. A wrong guess in a test thus ends as an exception, not as
// a read of the wrong type.
const AirElement& Air(const Game::Model::TrickStat& trick, std::size_t index)
{
    return dynamic_cast<const AirElement&>(*trick.Elements.at(index));
}

class ScoreManagerTest : public ScoringFixture {};

TEST_F(ScoreManagerTest, ConstructionAppendsAnEmptyRideToTheLevel)
{
    const auto* level = _model.Stats.FindLevel("TestTricks");
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(level->Rides.size(), 1u);
    EXPECT_EQ(&level->Rides.back(), &Ride());
    // A second manager for the same level appends its own ride while the first still refers to the
    // earlier one, so the container of rides has to keep its elements in place as it grows.
    ScoreManager again(_model, "TestTricks");
    EXPECT_EQ(level->Rides.size(), 2u);
    EXPECT_EQ(&Ride(), &level->Rides.front()) << "the first ride keeps its address";
    EXPECT_THROW(ScoreManager(_model, ""), std::invalid_argument);
}

TEST_F(ScoreManagerTest, TwoHalfSpinsLandedScoreTwentyWithoutSound)
{
    // Each spin report is a half turn worth 10 points. Both go into one air element: Turns becomes
    // 2, which the title gives as 2 x 180 = 360, and 20 points stay below the 100 at which the
    // first sound plays.
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    EXPECT_EQ(_score->TrickGrabLabel(), "Spin ");
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    EXPECT_EQ(_score->TrickGrabLabel(), "Spin X2");
    EXPECT_EQ(_score->CurrentScore(), 20);
    _tricks->Reset(false);

    EXPECT_EQ(_score->SuccessMessage(), "Well done! +20 pts!");
    EXPECT_THAT(Sounds, IsEmpty());
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    const auto& trick = Ride().Tricks[0];
    EXPECT_EQ(trick.Result, TrickResults::Success);
    ASSERT_EQ(trick.Elements.size(), 1u);
    EXPECT_EQ(Air(trick, 0).Trick, TrickTypes::Spin);
    EXPECT_EQ(Air(trick, 0).Turns, 2);
    EXPECT_EQ(trick.Title(), "360");
    EXPECT_EQ(Ride().Score(), 20);
    // The commit clears the running score and the grab label, while the message stays readable and
    // the points live on in the ride.
    EXPECT_EQ(_score->CurrentScore(), 0);
    EXPECT_EQ(_score->TrickGrabLabel(), "");
    EXPECT_THAT(Outcomes(), ElementsAre("Started", "Recorded 360", "TrickSuccess"));
    EXPECT_TRUE(_log->Contains("(scoreManager) add trick (Success) 360 by 1 elements: Spin (2 turns)"));
}

TEST_F(ScoreManagerTest, OutfitMultiplierIsAppliedPerReportAndTruncated)
{
    // The running score and the record round at different moments. Each report is cut on its own,
    // 10 x 1.15 = 11.5 to 11, so two give 22; the record takes the plain sum once, 20 x 1.15 = 23.
    // The two may therefore differ by a point or more.
    _model.ScoreMultiplier = 1.15f;
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    EXPECT_EQ(_score->CurrentScore(), 11); // 11.5 truncated
    EXPECT_EQ(_score->CurrentTrick()->Elements[0]->Score, 10) << "the element keeps the plain points";
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    EXPECT_EQ(_score->CurrentScore(), 22);
    _tricks->Reset(false);
    EXPECT_EQ(Ride().Tricks[0].Score(), 23) << "the record multiplies the element's sum once";
}

TEST_F(ScoreManagerTest, GrabHeldThroughAFlipAndReleasedCountsTwice)
{
    // The grab must be set before the flip is reported. A flip is worth 100 alone and 200 under a
    // held grab, and the release adds 50, which makes 250. The flip and the release each enter the
    // grab in the element, hence Indy twice, while the title names it once.
    _tricks->SetGrab(true, GrabCombination::None); // Indy
    _tricks->SetSpinFlipTrickComplete(TrickTypes::BackFlip, "");
    EXPECT_EQ(_score->CurrentScore(), 200);
    EXPECT_EQ(_score->TrickLabel(), "Indy ");
    _tricks->CompleteGrab();
    EXPECT_EQ(_score->CurrentScore(), 250);
    _tricks->Reset(false);
    const auto& trick = Ride().Tricks.at(0);
    EXPECT_THAT(Air(trick, 0).Grabs, ElementsAre(GrabTypes::Indy, GrabTypes::Indy));
    EXPECT_EQ(trick.Score(), 250);
    EXPECT_EQ(trick.Title(), "BackFlip Indy");
    EXPECT_THAT(Sounds, ElementsAre("GoodTrick1"));
}

TEST_F(ScoreManagerTest, ASecondUnitUnderAnAlreadyCompletedGrabIsWorthTheSimplePoints)
{
    _tricks->SetGrab(false, GrabCombination::GrabStickLeft); // Melon
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    _tricks->CompleteGrab();
    // Taking the same grab again does not renew its bonus within the jump. The first spin under it
    // gives 100 and the release 50; the second spin gives its plain 10 and adds no entry, so Grabs
    // still holds the two from before.
    _tricks->SetGrab(false, GrabCombination::GrabStickLeft);
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, ""); // Melon already completed once: 10, no grab entry
    EXPECT_EQ(_score->CurrentScore(), 100 + 50 + 10);
    EXPECT_THAT(Air(*_score->CurrentTrick(), 0).Grabs, ElementsAre(GrabTypes::Melon, GrabTypes::Melon));
}

TEST_F(ScoreManagerTest, SpinFlipSpinMakesThreeAirElementsWithPlaces)
{
    // A change of kind closes the open air element, so the spin after the flip gets an element of
    // its own. Its turn count carries on from the first spin, which is why it reads 360, but it
    // adds only its own 10 points: 10 + 100 + 10 = 120. An empty place is stored as no place at
    // all.
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "Kicker");
    _tricks->SetSpinFlipTrickComplete(TrickTypes::FrontFlip, "");
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "Bowl");
    _tricks->Reset(false);
    const auto& trick = Ride().Tricks.at(0);
    ASSERT_EQ(trick.Elements.size(), 3u);
    EXPECT_EQ(Air(trick, 0).Place, "Kicker");
    EXPECT_EQ(Air(trick, 1).Place, std::nullopt);
    EXPECT_EQ(Air(trick, 2).Turns, 2) << "turns count over the whole jump";
    EXPECT_EQ(trick.Title(), "180 to FrontFlip to 360");
    EXPECT_EQ(trick.Score(), 120);
}

TEST_F(ScoreManagerTest, ANonAirTrickKindClosesTheAirElement)
{
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    // None is reported straight to the manager to end the element without ending the trick: the
    // label empties, and the next spin lands in a second element although it is of the same kind
    // as the first.
    _score->TrickAirUpdate(TrickTypes::None, GrabTypes::None, 0, 0, false, "");
    EXPECT_EQ(_score->TrickGrabLabel(), "");
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    EXPECT_EQ(_score->CurrentTrick()->Elements.size(), 2u) << "the next unit opens a new element";
}

TEST_F(ScoreManagerTest, ACoinInTheAirCommitsWithoutRecordingATrick)
{
    // A coin counts in two places at once, the running score and the ride's total. The landing
    // then has 25 points to announce but no elements, so the message and TrickSuccess come without
    // a Started or a recorded trick.
    _score->CoinCollect(CoinType::Pumpkin, CoinProps(25, SfxId::Coin2, {1, 0.5f, 0, 1}));
    EXPECT_EQ(_score->CurrentScore(), 25);
    EXPECT_EQ(_score->TotalScore(), 25) << "a coin counts in the ride at once";
    _tricks->Reset(false);
    EXPECT_EQ(_score->SuccessMessage(), "Well done! +25 pts!");
    EXPECT_THAT(Ride().Tricks, IsEmpty());
    EXPECT_THAT(Outcomes(), ElementsAre("CoinCollected", "TrickSuccess"));
    EXPECT_THAT(_events->CoinScores, ElementsAre(25));
}

TEST_F(ScoreManagerTest, CoinsInTheAirThenACrashKeepTheCoinsAndShowThemLost)
{
    _score->CoinCollect(CoinType::Apple, CoinProps(10, SfxId::Coin1, {1, 0, 0, 1}));
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    _score->CoinCollect(CoinType::Cheese, CoinProps(50, SfxId::Coin3, {1, 1, 0, 1}));
    _tricks->Reset(true);
    // The message shows the whole running score as lost, 10 + 10 + 50 = 70, although the ride
    // keeps the 60 points of the two coins.
    EXPECT_THAT(_score->FailedMessage(), ::testing::EndsWith(" -70"));
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    EXPECT_EQ(Ride().Tricks[0].Result, TrickResults::Failed);
    EXPECT_EQ(Ride().Score(), 60) << "coins stay, the failed spin adds nothing";
    EXPECT_THAT(Sounds, ElementsAre("FailedTrick1"));
    EXPECT_THAT(Outcomes(), ElementsAre("CoinCollected", "Started", "CoinCollected", "Recorded 180", "TrickFailed"));
}

TEST_F(ScoreManagerTest, ACrashWithNothingScoredChangesNothing)
{
    // Reset looks for something to close first, so with no points and no trick neither a crash nor
    // a landing raises an event, plays a sound or sets a message.
    _tricks->Reset(true);
    _tricks->Reset(false);
    EXPECT_THAT(_events->Events, IsEmpty());
    EXPECT_THAT(Sounds, IsEmpty());
    EXPECT_EQ(_score->FailedMessage(), "");
}

TEST_F(ScoreManagerTest, AKillerWithNothingScoredStillReportsTheFailure)
{
    // TrickSetFailed skips the check that Reset makes and reports the failure in any case. Zero
    // lost points are written without a minus sign, and no trick is recorded since there are no
    // elements.
    _score->TrickSetFailed();
    EXPECT_THAT(Outcomes(), ElementsAre("TrickFailed"));
    EXPECT_THAT(_score->FailedMessage(), ::testing::EndsWith(" 0"));
    EXPECT_THAT(Ride().Tricks, IsEmpty());
}

TEST_F(ScoreManagerTest, FailureMessagesAreTheThreeTextsWithTheLostPoints)
{
    _tricks->SetSpinFlipTrickComplete(TrickTypes::FrontFlip, "");
    std::set<std::string> seen;
    // The text is picked anew at each call, so it is drawn sixty times and the set drops the
    // repeats. Asking for a message does not use up the score: each of them still ends in -100.
    for (int i = 0; i < 60; ++i) {
        seen.insert(_score->GetMessageFailed());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"FAIL -100", "Ohhh\u2026 Are you ok? -100", "Oooops! -100"}));
}

TEST_F(ScoreManagerTest, SwitchOnTheGroundIsATrickOfAnEmptyAirElementAndASwitch)
{
    // The switch brings 10 points, and 10 x 1.29 = 12.9 is cut to 12 in the record too. With no
    // air part open, an empty one worth nothing is put in front of the switch; it gives the title
    // its "Unknown airTrick None" and makes the trick count among the air tricks.
    _model.ScoreMultiplier = 1.29f;
    _score->TrickSwitchComplete();
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    const auto& trick = Ride().Tricks[0];
    EXPECT_EQ(trick.Title(), "Unknown airTrick None to SWITCH");
    EXPECT_EQ(trick.Score(), 12);
    EXPECT_EQ(trick.Result, TrickResults::Success);
    EXPECT_EQ(Ride().SuccessAirTricks(), 1);
    EXPECT_THAT(Outcomes(), ElementsAre("Started", "Recorded Unknown airTrick None to SWITCH", "SwitchSuccess"));
}

TEST_F(ScoreManagerTest, SwitchInTheAirCommitsTheAirTrickAtOnce)
{
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    // The switch does not wait for the landing: it joins the spin, 10 + 10 = 20 points, and closes
    // the trick right away.
    _score->TrickSwitchComplete();
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    EXPECT_EQ(Ride().Tricks[0].Title(), "180 to SWITCH");
    EXPECT_EQ(Ride().Tricks[0].Score(), 20);
    _tricks->Reset(false);
    EXPECT_EQ(Ride().Tricks.size(), 1u) << "the landing has nothing left to commit";
}

TEST_F(ScoreManagerTest, SwitchDuringASlideDoesNothing)
{
    // An open slide blocks the switch entirely, so it neither commits the slide early nor adds an
    // element or an event.
    _score->TrickRailUpdate(RailSlidingTypes::Slide5050, false, "RailA");
    const auto before = _events->Events.size();
    _score->TrickSwitchComplete();
    EXPECT_EQ(_events->Events.size(), before);
    EXPECT_EQ(_score->CurrentTrick()->Elements.size(), 1u);
}

TEST_F(ScoreManagerTest, OnlyTheFirstSlideStepCountsAndTheEndOfTheRailCommits)
{
    _score->TrickRailUpdate(RailSlidingTypes::SlideNoise, true, "RailA");
    // A slide may be reported again while it lasts; only the report that opens it pays, so the
    // score stays at 200 and not 400.
    _score->TrickRailUpdate(RailSlidingTypes::SlideNoise, true, "RailA");
    EXPECT_EQ(_score->CurrentScore(), 200);
    EXPECT_EQ(_score->TrickLabel(), "FS Nose Slide");
    // While a slide is open, its end belongs to TrickRailComplete. If the landing closed it,
    // hopping onto a rail would already count as a finished slide.
    _tricks->Reset(false);
    EXPECT_THAT(Ride().Tricks, IsEmpty()) << "a landing during a slide does not close it";
    _score->TrickRailComplete(true);
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    const auto& element = dynamic_cast<const SlidingElement&>(*Ride().Tricks[0].Elements[0]);
    EXPECT_EQ(element.Place, "RailA");
    EXPECT_EQ(Ride().SuccessRailTricks(), 1);
    EXPECT_EQ(_score->TrickLabel(), "FS Nose Slide") << "the slide's label stays after the commit";
    EXPECT_THAT(Outcomes(), ElementsAre("Started", "Recorded FS Nose Slide", "RailsSuccess"));
    _score->TrickRailComplete(false);
    EXPECT_EQ(Outcomes().size(), 3u) << "no slide in progress: nothing";
}

TEST_F(ScoreManagerTest, ALostSlideFailsWithTheJumpOntoTheRail)
{
    _model.ScoreMultiplier = 1.15f;
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    // The slide joins the trick the jump has opened, so spin and slide share one result. Losing
    // the slide loses the spin as well, and the single failed trick counts under both the air and
    // the rail failures.
    _score->TrickRailUpdate(RailSlidingTypes::SlideTail, false, "RailB");
    _tricks->Reset(false); // the landing on the rail changes nothing
    _score->TrickRailComplete(false);
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    const auto& trick = Ride().Tricks[0];
    EXPECT_EQ(trick.Result, TrickResults::Failed);
    EXPECT_EQ(trick.Title(), "180 to BS Tail Slide");
    EXPECT_EQ(Ride().FailedAirTricks(), 1);
    EXPECT_EQ(Ride().FailedRailsTricks(), 1);
    EXPECT_THAT(_score->FailedMessage(), ::testing::EndsWith(" -241")); // 11 + 230
    EXPECT_THAT(Sounds, ElementsAre("FailedTrick1"));
    EXPECT_EQ(Outcomes().back(), "RailsFailed");
}

TEST_F(ScoreManagerTest, ALongSlideAloneLosesItsTwoHundred)
{
    // With no jump before it and no multiplier, the loss is the slide's 200 alone.
    _score->TrickRailUpdate(RailSlidingTypes::Slide5050, true, "RailA");
    _score->TrickRailComplete(false);
    EXPECT_THAT(_score->FailedMessage(), ::testing::EndsWith(" -200"));
}

TEST_F(ScoreManagerTest, ATrickOfOneHundredFiftyElementsIsDroppedWithAnError)
{
    for (int i = 0; i < 150; ++i) {
        // The kinds alternate because two equal units in a row would share an element; this way
        // each of the 150 reports opens a new one. The open trick may grow this long, and it is
        // the commit that refuses it and logs the count.
        _tricks->SetSpinFlipTrickComplete(i % 2 == 0 ? TrickTypes::Spin : TrickTypes::BackFlip, "");
    }
    EXPECT_EQ(_score->CurrentTrick()->Elements.size(), 150u);
    _tricks->Reset(false);
    EXPECT_THAT(Ride().Tricks, IsEmpty());
    EXPECT_TRUE(_log->Contains("statTrick.Elements.Count = 150"));
}

TEST_F(ScoreManagerTest, AReleasedNoGrabWithoutAnAirPartAttachesNothing)
{
    // An empty grab is reported as released with no jump in progress. The report is logged, but it
    // must not open a trick, or a later landing would find one to commit.
    _score->TrickGrabUpdate(GrabTypes::None, 1, true);
    EXPECT_EQ(_score->CurrentTrick(), nullptr);
    EXPECT_EQ(_score->CurrentScore(), 0);
    EXPECT_TRUE(_log->Contains("TrickGrabUpdate(None, count=1, complete=True)"));
}

// --- Messages and sounds by score ---------------------------------------------------------

struct CommitCase {
    // The points of a single report, paid in by one coin so that each threshold can be hit
    // exactly.
    int Score;
    const char* Message;
    // Compared as a whole, so the order of the sounds counts and an empty list means silence.
    std::vector<std::string> Sounds;
};

// The fixture is already a gtest test class, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class CommitByScore : public ScoringFixture, public ::testing::WithParamInterface<CommitCase> {};

TEST_P(CommitByScore, PicksTheMessageAndTheSounds)
{
    const CommitCase& c = GetParam();
    _score->CoinCollect(CoinType::Apple, CoinProps(c.Score, SfxId::Coin1, {1, 1, 1, 1}));
    _tricks->Reset(false);
    EXPECT_EQ(_score->SuccessMessage(), c.Message);
    EXPECT_EQ(Sounds, c.Sounds);
}

// The values sit on both sides of each limit: 99 and 100, 299 and 300, 499 and 500, 699 and 700.
// Messages and sounds do not change together: 700 keeps the text of 500 and puts another applause
// and GoodTrick3 before its sounds, while 1000 keeps the sounds of 700 under a new text.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, CommitByScore,
    ::testing::Values(CommitCase{99, "Well done! +99 pts!", {}},
                      CommitCase{100, "Well done! +100 pts!", {"GoodTrick1"}},
                      CommitCase{299, "Well done! +299 pts!", {"GoodTrick1"}},
                      CommitCase{300, "Good bird! +300 pts!", {"GoodTrick2"}},
                      CommitCase{499, "Good bird! +499 pts!", {"GoodTrick2"}},
                      CommitCase{500, "Wow! Cool! +500 pts!", {"GoodTrickFansApplause", "GoodTrick1"}},
                      CommitCase{699, "Wow! Cool! +699 pts!", {"GoodTrickFansApplause", "GoodTrick1"}},
                      CommitCase{700,
                                 "Wow! Cool! +700 pts!",
                                 {"GoodTrickFansApplause", "GoodTrick3", "GoodTrickFansApplause", "GoodTrick1"}},
                      CommitCase{1000,
                                 "It\u2019s awesome! +1000 pts!",
                                 {"GoodTrickFansApplause", "GoodTrick3", "GoodTrickFansApplause", "GoodTrick1"}}));

} // namespace
} // namespace ScoringTest
