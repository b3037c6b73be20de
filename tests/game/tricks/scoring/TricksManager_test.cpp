// The tricks manager: grabs by button and stick, counts per jump, and what it
// hands the score manager.
#include "ScoringFixture.h"

#include <gmock/gmock.h>

namespace ScoringTest {
namespace {

using ::testing::ElementsAre;

// One row of the grab table. The same combination gives a different grab for each value of Left:
// None is Indy when it is true and Method when it is false.
struct GrabCase {
    GrabCombination Combo;
    bool Left;
    GrabTypes Grab;
};

// Takes no ScoringFixture, since choosing a grab needs neither a score manager nor a recorder.
class GrabByButtonAndStick : public ::testing::TestWithParam<GrabCase> {};

TEST_P(GrabByButtonAndStick, ChoosesTheGrab)
{
    const GrabCase& c = GetParam();
    TricksManager tricks(nullptr, false, false);
    EXPECT_EQ(tricks.SetGrab(c.Left, c.Combo), c.Grab);
    // StartGrab succeeds here because SetGrab has already chosen a grab, and starting it leaves
    // that choice current.
    EXPECT_TRUE(tricks.StartGrab());
    EXPECT_EQ(tricks.CurrentGrab(), c.Grab);
}

// Five combinations, each with both values of Left, make ten cases.
INSTANTIATE_TEST_SUITE_P(Table, GrabByButtonAndStick,
                         ::testing::Values(GrabCase{GrabCombination::GrabStickLeft, true, GrabTypes::TheRocket},
                                           GrabCase{GrabCombination::GrabStickLeft, false, GrabTypes::Melon},
                                           GrabCase{GrabCombination::GrabStickRight, true, GrabTypes::Crail},
                                           GrabCase{GrabCombination::GrabStickRight, false, GrabTypes::Mute},
                                           GrabCase{GrabCombination::GrabStickUp, true, GrabTypes::Squirrel},
                                           GrabCase{GrabCombination::GrabStickUp, false, GrabTypes::NoiseGrab},
                                           GrabCase{GrabCombination::GrabStickDown, true, GrabTypes::TailGrab},
                                           GrabCase{GrabCombination::GrabStickDown, false, GrabTypes::SeatBelt},
                                           GrabCase{GrabCombination::None, true, GrabTypes::Indy},
                                           GrabCase{GrabCombination::None, false, GrabTypes::Method}));

class TricksManagerTest : public ScoringFixture {};

TEST_F(TricksManagerTest, RepeatedGrabsCountUpWithinAJumpAndStartAgainAfterLanding)
{
    // Completing a grab uses it up, so each pass has to set it again before completing it.
    for (int i = 0; i < 2; ++i) {
        _tricks->SetGrab(true, GrabCombination::None);
        _tricks->CompleteGrab();
    }
    EXPECT_EQ(_tricks->CompletedCount(GrabTypes::Indy), 2);
    EXPECT_EQ(_score->TrickLabel(), "Indy X2");
    EXPECT_TRUE(_log->Contains("CompleteGrab() Indy count:2"));
    _tricks->Reset(false);
    EXPECT_EQ(_tricks->CompletedCount(GrabTypes::Indy), 0);
    _tricks->SetGrab(true, GrabCombination::None);
    _tricks->CompleteGrab();
    // A count of one adds no "X" part but leaves the space after the name, so the label is "Indy "
    // and not "Indy".
    EXPECT_EQ(_score->TrickLabel(), "Indy ");
    // With the grab completed and no new one set, there is nothing to start.
    EXPECT_FALSE(_tricks->StartGrab());
    EXPECT_EQ(_tricks->CurrentGrab(), GrabTypes::None);
}

TEST_F(TricksManagerTest, CompleteGrabWithoutAGrabDoesNothing)
{
    _tricks->CompleteGrab();
    EXPECT_EQ(_score->CurrentTrick(), nullptr);
    // Checks the raw event list and not Outcomes(), so even a lone "Changed" would fail the test.
    EXPECT_TRUE(_events->Events.empty());
}

TEST_F(TricksManagerTest, AUnitUnderAFirstGrabPassesGrabCountZeroThenOne)
{
    _tricks->SetGrab(true, GrabCombination::None);
    // The grab is set but not yet completed, so the spin is scored with a completed count of 0.
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    EXPECT_EQ(_score->CurrentScore(), 100) << "grabCount 0 and StartGrab: the grabbed half spin";
    _tricks->CompleteGrab();
    _tricks->SetGrab(true, GrabCombination::None);
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    // The total is cumulative: the first 100 stays, and completing the grab and the second spin
    // together add 60, giving 160.
    EXPECT_EQ(_score->CurrentScore(), 100 + 50 + 10) << "grabCount 1: a plain half spin";
}

// Spins and back flips keep separate counts within one jump, while the landed trick's title joins
// both. Each spin completion is a half turn, so three make 540, and two back flips read as
// "Double".
TEST_F(TricksManagerTest, CountsRunPerTrickKind)
{
    for (int i = 0; i < 3; ++i) {
        _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    }
    for (int i = 0; i < 2; ++i) {
        _tricks->SetSpinFlipTrickComplete(TrickTypes::BackFlip, "");
    }
    EXPECT_EQ(_tricks->CompletedCount(TrickTypes::Spin), 3);
    EXPECT_EQ(_tricks->CompletedCount(TrickTypes::BackFlip), 2);
    EXPECT_TRUE(_log->Contains(" Trick Spin complete: turns:3"));
    EXPECT_TRUE(_log->Contains(" Trick BackFlip complete: turns:2"));
    // The label follows the latest kind, so it shows the two flips and not the three spins before
    // them.
    EXPECT_EQ(_score->TrickGrabLabel(), "BackFlip X2");
    // Landing puts the finished trick in the ride, so its title is read only after this call.
    _tricks->Reset(false);
    EXPECT_EQ(Ride().Tricks.at(0).Title(), "540 to Double BackFlip");
}

TEST_F(TricksManagerTest, ResetReportsTheLandingOrTheCrashAndClearsCounts)
{
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    _tricks->SetGrab(false, GrabCombination::None);
    // True reports a crash and false a landing. The grab set above was never completed, and the
    // reset drops it along with the spin count.
    _tricks->Reset(true);
    EXPECT_EQ(Ride().Tricks.at(0).Result, TrickResults::Failed);
    EXPECT_FALSE(_tricks->StartGrab());
    EXPECT_EQ(_tricks->CompletedCount(TrickTypes::Spin), 0);
    _tricks->SetSpinFlipTrickComplete(TrickTypes::Spin, "");
    _tricks->Reset(false);
    // The failed trick keeps its place at index 0, so the landed one is at index 1.
    EXPECT_EQ(Ride().Tricks.at(1).Result, TrickResults::Success);
}

TEST_F(TricksManagerTest, StatesStoreOnlyChangesAndLogWhenAsked)
{
    // A separate manager with logging switched on; the fixture's capture still receives its lines.
    TricksManager logged(nullptr, true, false);
    logged.SpinState(SpinFlipState::Start);
    logged.SpinState(SpinFlipState::Start);
    logged.FlipState(SpinFlipState::Cancel);
    int spinLines = 0;
    for (const std::string& line : _log->Lines()) {
        // Counts matching lines because Contains could not tell one line from two: setting Start
        // twice must log once.
        spinLines += line.find("Spin: Start") != std::string::npos ? 1 : 0;
    }
    EXPECT_EQ(spinLines, 1);
    EXPECT_TRUE(_log->Contains("Flip: Cancel"));
    EXPECT_EQ(logged.SpinState(), SpinFlipState::Start);
}

// Setting, completing and resetting must all work with a null score manager. The ride checked at
// the end is the fixture's own, which stays empty.
TEST_F(TricksManagerTest, WithoutAScoreManagerNothingIsScored)
{
    TricksManager alone(nullptr, false, false);
    alone.SetGrab(false, GrabCombination::GrabStickUp);
    alone.SetSpinFlipTrickComplete(TrickTypes::FrontFlip, "");
    alone.CompleteGrab();
    alone.Reset(false);
    EXPECT_TRUE(Ride().Tricks.empty());
}

} // namespace
} // namespace ScoringTest
