// Whole rides onto the trick course's rails: the slide chosen from the stick,
// the side from the stance, and how a slide ends.
#include "TrickRide.h"

#include <gmock/gmock.h>

namespace TrickRideTest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// From the RailStraight spawner the rider reaches the rail's start at about
// 2.3 s with the rail button held and hops on at about 2.52 s; the slide to
// the end takes about 1.7 s.
constexpr double c_hopWindow = 2.0;

/// Rides at the straight rail with `key` held from just before the hop (none: the stick centred).
Script RailRun(SDL_Scancode key, bool regular, double keyAt = c_hopWindow + 0.2, double keyFor = 0.4)
{
    Script script;
    double forwardFrom = 0.4;
    if (regular) {
        // The stick keys are the joystick: the forward key's first press and
        // a quick second tap are its double tap, Switch -> Regular, once the
        // rider is moving (a stopped rider keeps the stance).
        script.Hold(0.4, 0.15, c_forward).Tap(0.6, c_forward);
        forwardFrom = 0.7;
    }
    if (key == c_forward) {
        script.Hold(forwardFrom, 3.0 - forwardFrom, c_forward);
    } else {
        script.Hold(forwardFrom, c_hopWindow - 0.05 - forwardFrom, c_forward);
        if (key != SDL_SCANCODE_UNKNOWN) {
            // Just before the hop: sideways steers only a little, and back
            // brakes only after the brake delay, which locks the stick.
            script.Hold(keyAt, keyFor, key);
        }
    }
    script.Hold(c_hopWindow - 0.2, 1.0, c_rail);
    return script;
}

struct SlideCase {
    SDL_Scancode Key;
    bool Regular;
    const char* Title;
    /// The lip slide steers right, so it is ridden on the curved rail, which
    /// lies right of its spawner, with the key down only around the hop
    /// (held on, it would lean the balance over).
    const char* Spawner = "RailStraight";
    double KeyAt = c_hopWindow + 0.2;
    double KeyFor = 0.4;
};

class EverySlide : public ::testing::TestWithParam<SlideCase> {};

TEST_P(EverySlide, RidesToTheEndOfTheRail)
{
    const SlideCase& c = GetParam();
    TrickRide ride(c.Spawner, RailRun(c.Key, c.Regular, c.KeyAt, c.KeyFor));
    ride.Seconds(6.0);
    EXPECT_THAT(ride.TraceEvents("crash"), IsEmpty());
    const std::vector<std::string> tricks = ride.Tricks();
    ASSERT_FALSE(tricks.empty());
    EXPECT_EQ(tricks.back(), std::string("Success ") + c.Title);
    EXPECT_EQ(ride.Ride().SuccessRailTricks(), 1);
    EXPECT_THAT(ride.Events(), ::testing::Contains("RailsSuccess"));
    EXPECT_EQ(ride.TraceEvents("railOn").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(StickAndStance, EverySlide,
                         // Back brakes the rider: braking lets the board turn back towards its
                         // velocity, which delays the hop and moves the rail behind the rider, and
                         // once the brake delay has run out it locks the stick's vertical. So the
                         // key goes down only a few frames before the hop (about 2.52 s).
                         ::testing::Values(SlideCase{c_forward, false, "BS Nose Slide"},
                                           SlideCase{c_back, false, "BS Tail Slide", "RailStraight", 2.48, 0.4},
                                           SlideCase{c_left, false, "BS Board Slide"},
                                           // The rail's hit point lies a little behind the rider on the curved rail and
                                           // a little ahead on the straight one, so the sides swap there.
                                           SlideCase{c_right, false, "FS Lip Slide", "RailCurve", 2.45, 0.12},
                                           SlideCase{SDL_SCANCODE_UNKNOWN, false, "BS 50 50"},
                                           SlideCase{c_forward, true, "FS Nose Slide"},
                                           SlideCase{c_back, true, "FS Tail Slide", "RailStraight", 2.48, 0.4},
                                           SlideCase{c_left, true, "FS Board Slide"},
                                           SlideCase{c_right, true, "BS Lip Slide", "RailCurve", 2.45, 0.12},
                                           SlideCase{SDL_SCANCODE_UNKNOWN, true, "FS 50 50"}));

TEST(RailRides, JumpingOffBeforeTheEndFailsTheSlide)
{
    Script script = RailRun(c_forward, false);
    script.Tap(3.0, c_jump);
    TrickRide ride("RailStraight", script);
    ride.Seconds(6.0);
    EXPECT_THAT(ride.Tricks(), ElementsAre("Failed BS Nose Slide"));
    EXPECT_EQ(ride.Ride().FailedRailsTricks(), 1);
    EXPECT_EQ(ride.Events().back(), "RailsFailed");
    EXPECT_THAT(ride.Score().FailedMessage(), ::testing::EndsWith(" -200"));
    ASSERT_EQ(ride.TraceEvents("trickFailed").size(), 1u);
}

TEST(RailRides, LosingTheBalanceFailsTheSlide)
{
    Script script = RailRun(c_forward, false);
    script.Hold(2.5, 2.0, c_left); // leaning all the way to one side
    TrickRide ride("RailStraight", script);
    ride.Seconds(6.0);
    EXPECT_THAT(ride.Tricks(), ElementsAre("Failed BS Nose Slide"));
    ASSERT_EQ(ride.TraceEvents("railOff").size(), 1u);
    EXPECT_THAT(ride.TraceEvents("railOff")[0], HasSubstr("\"balanceLost\":true"));
    EXPECT_EQ(ride.Events().back(), "RailsFailed");
}

TEST(RailRides, ASpinIntoARailIsOneTrick)
{
    // A jump before the rail, a half spin, and the rail button held in the
    // air: the rider hops on from the air at about 2.86 s, and the spin and
    // the slide end together.
    Script script;
    script.Hold(0.4, 1.2, c_forward).Tap(1.7, c_jump).Hold(1.95, 0.45, c_right).Hold(2.0, 3.0, c_rail);
    TrickRide ride("RailStraight", script);
    ride.Seconds(7.0);
    const std::vector<std::string> tricks = ride.Tricks();
    ASSERT_EQ(tricks.size(), 1u) << ::testing::PrintToString(tricks);
    EXPECT_EQ(tricks[0], "Success 180 to BS 50 50");
    EXPECT_EQ(ride.Ride().Tricks[0].Score(), 210);
    EXPECT_EQ(ride.Ride().SuccessAirTricks() + ride.Ride().FailedAirTricks(), 1);
}

} // namespace
} // namespace TrickRideTest
