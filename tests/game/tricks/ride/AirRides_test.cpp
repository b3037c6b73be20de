// Whole rides off the trick course's kickers, driven by keyboard scripts: what
// the ride's statistics, the score manager's events and the trace show.
#include "TrickRide.h"

#include <gmock/gmock.h>

namespace TrickRideTest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Off the small kicker: full speed by 2.5 s, take-off at about 3.03 s, the
// three air coins at 3.06-3.40 s, touch-down at about 4.57 s.
Script SmallKickerRun()
{
    // Hold takes a start time and a duration, so forward is released at 2.8 s, before the take-off
    // at 3.03 s. Held any longer it would be read in the air as a flip.
    Script script;
    script.Hold(0.2, 2.6, c_forward);
    return script;
}

TEST(AirRides, A360LandedWithTheAirCoinsIsOneTrick)
{
    // Right is held from 3.2 to 4.1 s, which leaves almost half a second before touch-down for the
    // spin to settle.
    TrickRide ride("SmallKicker", SmallKickerRun().Hold(3.2, 0.9, c_right));
    ride.Seconds(6.0);
    EXPECT_THAT(ride.Tricks(), ElementsAre("Success 360"));
    EXPECT_EQ(ride.Ride().CoinsCount(), 3);
    // 20 for the 360 plus the three coins of 10, 25 and 50, which makes the 105 named in the
    // message below.
    EXPECT_EQ(ride.Ride().Score(), 20 + 10 + 25 + 50);
    EXPECT_EQ(ride.Ride().SuccessAirTricks(), 1);
    EXPECT_EQ(ride.Score().SuccessMessage(), "Well done! +105 pts!");
    // The order matters: coins are reported as they are picked up, while the trick is reported
    // only once the landing has decided it.
    EXPECT_THAT(ride.Events(), ElementsAre("CoinCollected", "CoinCollected", "CoinCollected", "TrickSuccess"));
    ASSERT_EQ(ride.TraceEvents("trickStarted").size(), 1u);
    ASSERT_EQ(ride.TraceEvents("trickCommitted").size(), 1u);
    EXPECT_THAT(ride.TraceEvents("trickCommitted")[0], HasSubstr("\"title\":\"360\""));
    EXPECT_EQ(ride.TraceEvents("coin").size(), 3u);
    EXPECT_THAT(ride.TraceEvents("crash"), IsEmpty());
}

TEST(AirRides, CoinsInTheAirThenACrashedLandingKeepTheCoins)
{
    // The spin is still held at touch-down: sideways, a crash.
    TrickRide ride("SmallKicker", SmallKickerRun().Hold(3.43, 1.4, c_right));
    ride.Seconds(6.0);
    ASSERT_EQ(ride.TraceEvents("crash").size(), 1u);
    ASSERT_EQ(ride.Ride().Tricks.size(), 1u);
    EXPECT_EQ(ride.Ride().Tricks[0].Result, Game::Tricks::TrickResults::Failed);
    EXPECT_EQ(ride.Ride().CoinsCount(), 3);
    EXPECT_EQ(ride.Ride().Score(), 85) << "the coins stay, the failed trick adds nothing";
    EXPECT_EQ(ride.Events().back(), "TrickFailed");
    ASSERT_EQ(ride.TraceEvents("trickFailed").size(), 1u);
    // The message names the whole loss of the jump, the 85 of the coins plus the value of the
    // failed trick, although the ride's score keeps the 85.
    EXPECT_THAT(ride.Score().FailedMessage(),
                ::testing::EndsWith(" -" + std::to_string(85 + ride.Ride().Tricks[0].Score())));
}

TEST(AirRides, AFlipReleasedBefore180CountsNothingAndLandsClean)
{
    // Forward is pressed again from 3.3 to 3.6 s, this time in the air, where it turns the rider
    // instead of driving.
    TrickRide ride("SmallKicker", SmallKickerRun().Hold(3.3, 0.3, c_forward));
    ride.Seconds(6.0);
    EXPECT_THAT(ride.TraceEvents("crash"), IsEmpty());
    EXPECT_THAT(ride.Tricks(), IsEmpty()) << "no unit was completed";
    EXPECT_EQ(ride.Events().back(), "TrickSuccess") << "the coins of the jump are committed on landing";
    // Turning alone does not start a trick in the trace; no trickStarted appears for a flip that
    // is cancelled.
    EXPECT_THAT(ride.TraceEvents("trickStarted"), IsEmpty());
}

TEST(AirRides, AFlipStillTurningAtTheLandingCrashes)
{
    // A single press from 0.2 to 5.2 s covers the run-up, the flight and the landing, so the same
    // key first drives and then flips.
    TrickRide ride("SmallKicker", Script().Hold(0.2, 5.0, c_forward));
    ride.Seconds(6.0);
    ASSERT_EQ(ride.TraceEvents("crash").size(), 1u);
    // The failed entry still carries a name, because one flip was completed before the unfinished
    // turn met the ground.
    EXPECT_THAT(ride.Tricks(), ElementsAre("Failed FrontFlip"));
    EXPECT_EQ(ride.Ride().FailedAirTricks(), 1);
}

TEST(AirRides, AGrabHeldOnLandingCrashes)
{
    // The grab lasts until 5.3 s, past the touch-down at about 4.57 s. The jump is reported as
    // failed even though no trick is listed for it.
    TrickRide ride("SmallKicker", SmallKickerRun().Hold(3.3, 2.0, c_grab1));
    ride.Seconds(6.0);
    ASSERT_EQ(ride.TraceEvents("crash").size(), 1u);
    EXPECT_EQ(ride.Events().back(), "TrickFailed");
    EXPECT_THAT(ride.Tricks(), IsEmpty()) << "the held grab was never completed";
}

TEST(AirRides, ADoubleBackflipWithAGrabOffTheBigKicker)
{
    Script script;
    // Off the big kicker: take-off at about 3.72 s, touch-down at about 6.15 s.
    script.Hold(0.2, 3.0, c_forward).Hold(3.88, 1.07, c_grab1).Hold(3.92, 1.85, c_back);
    TrickRide ride("BigKicker", script);
    ride.Seconds(8.0);
    EXPECT_THAT(ride.TraceEvents("crash"), IsEmpty());
    EXPECT_THAT(ride.Tricks(), ElementsAre("Success Double BackFlip Indy"));
    ASSERT_EQ(ride.Ride().Tricks.size(), 1u);
    EXPECT_EQ(ride.Ride().Tricks[0].Score(), 200 + 100 + 50)
        << "the first flip under a fresh grab, the grab, the second flip";
}

// A direction key and a grab button with the name they must produce together.
struct GrabCase {
    SDL_Scancode Direction; // SDL_SCANCODE_UNKNOWN: the stick in the middle
    SDL_Scancode Button;
    const char* Grab;
};

class EveryGrab : public ::testing::TestWithParam<GrabCase> {};

TEST_P(EveryGrab, IsRecordedWithItsName)
{
    const GrabCase& c = GetParam();
    Script script = SmallKickerRun();
    if (c.Direction != SDL_SCANCODE_UNKNOWN) {
        // The direction goes down 0.05 s before the button, because the grab is chosen from the
        // stick at the moment of the press.
        script.Hold(3.25, 0.3, c.Direction);
    }
    script.Hold(3.3, 0.3, c.Button);
    TrickRide ride("SmallKicker", script);
    ride.Seconds(6.0);
    EXPECT_THAT(ride.TraceEvents("crash"), IsEmpty());
    ASSERT_EQ(ride.Ride().Tricks.size(), 1u);
    // Only a part of the title is compared: the direction key also steers the rider in the air, so
    // the title need not consist of the grab alone.
    EXPECT_THAT(ride.Ride().Tricks[0].Title(), HasSubstr(c.Grab));
}

INSTANTIATE_TEST_SUITE_P(DirectionsAndButtons, EveryGrab,
                         ::testing::Values(GrabCase{SDL_SCANCODE_UNKNOWN, c_grab1, "Indy"},
                                           GrabCase{SDL_SCANCODE_UNKNOWN, c_grab2, "Method"},
                                           GrabCase{c_left, c_grab1, "The Rocket"}, GrabCase{c_left, c_grab2, "Melon"},
                                           GrabCase{c_right, c_grab1, "Crail"}, GrabCase{c_right, c_grab2, "Mute"},
                                           GrabCase{c_forward, c_grab1, "Squirrel Grab"},
                                           GrabCase{c_forward, c_grab2, "Nose Grab"},
                                           GrabCase{c_back, c_grab1, "Tail Grab"},
                                           GrabCase{c_back, c_grab2, "SeatBelt"}));

TEST(AirRides, ASwitchOnTheGroundIsATrickOfItsOwn)
{
    Script script;
    // The stick keys are the joystick: the key's long press counts as the
    // first tap of a pair, the first quick tap ends that pair too late; the
    // next two quick taps are the double tap.
    script.Hold(0.2, 0.7, c_forward);
    // The quick taps are 0.15 s apart, and those at 1.15 and 1.3 s make the pair that switches the
    // stance.
    for (double at : {1.0, 1.15, 1.3}) {
        script.Tap(at, c_forward);
    }
    TrickRide ride("Start", script);
    ride.Seconds(2.0);
    EXPECT_THAT(ride.Tricks(), ElementsAre("Success Unknown airTrick None to SWITCH"));
    EXPECT_THAT(ride.Events(), ::testing::Contains("SwitchSuccess"));
    // The switch is worth 10. The coins are added from the ride itself, so the check does not
    // depend on how many lie on the way.
    EXPECT_EQ(ride.Ride().Score(), 10 + ride.Ride().CoinsSum());
}

TEST(AirRides, A180InTheAirLandsInTheOtherStance)
{
    TrickRide ride("SmallKicker", SmallKickerRun().Hold(3.2, 0.4, c_right));
    ride.Seconds(6.0);
    EXPECT_THAT(ride.Tricks(), ElementsAre("Success 180"));
    std::vector<std::string> steps;
    // Keeps the trace lines that report a pose, so the first and the last of them show the stance
    // before and after the jump.
    for (const std::string& line : ride.Simulation().Trace()) {
        if (line.find("\"pose\"") != std::string::npos) {
            steps.push_back(line);
        }
    }
    ASSERT_FALSE(steps.empty());
    EXPECT_THAT(steps.front(), HasSubstr("\"pose\":\"Switch\""));
    EXPECT_THAT(steps.back(), HasSubstr("\"pose\":\"Regular\""));
}

TEST(AirRides, GroundCoinsAreCountedOnceEach)
{
    TrickRide ride("Start", Script().Hold(0.2, 3.0, c_forward));
    ride.Seconds(3.5);
    // An assertion that stops the test, since the lines below index three coins.
    ASSERT_EQ(ride.Ride().CoinsCount(), 3);
    EXPECT_EQ(ride.Ride().Coins[0].Type, Game::Model::CoinType::Apple);
    EXPECT_EQ(ride.Ride().Coins[1].Type, Game::Model::CoinType::Pumpkin);
    EXPECT_EQ(ride.Ride().Coins[2].Type, Game::Model::CoinType::Cheese);
    // The sum would exceed 85 if a coin were counted again while the rider passes through it.
    EXPECT_EQ(ride.Ride().CoinsSum(), 85);
}

} // namespace
} // namespace TrickRideTest
