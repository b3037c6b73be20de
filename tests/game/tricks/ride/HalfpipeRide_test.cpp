// A whole ride up the trick course's halfpipe wall and out over its lip.
#include "TrickRide.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/PlayerController.h"
#include "game/tricks/components/TrickHalfpipeJump.h"

#include <gmock/gmock.h>

namespace TrickRideTest {
namespace {

using ::testing::ElementsAre;

TEST(HalfpipeRide, AJumpOutOfTheWallDecidesTheSideAndCarriesASpin)
{
    // Into the pipe, steering right up the wall; over the lip at about 2.67 s,
    // the stick still right: a half spin in the flight.
    Engine::Core::LogCapture log;
    TrickRide ride("Halfpipe", Script().Hold(0.2, 2.4, c_forward).Hold(0.8, 2.6, c_right));
    ride.Seconds(5.5);

    // The flight's states, in the order the ground state machine took them.
    std::vector<std::string> states;
    for (const std::string& line : log.Lines()) {
        for (const char* state : {"(groundStates) HalfpipeJump", "(groundStates) HalfpipeDown", "TrickHalfpipeJump"}) {
            if (line.find(state) != std::string::npos) {
                states.push_back(line.substr(line.find(state)));
            }
        }
    }
    EXPECT_THAT(states, ElementsAre("(groundStates) HalfpipeJump", "TrickHalfpipeJump ENABLE",
                                    "(groundStates) HalfpipeDown", "TrickHalfpipeJump DISABLE"));

    Game::Player::PlayerController* player = ride.Simulation().Player();
    ASSERT_NE(player, nullptr);
    auto* halfpipe = player->GetComponent<Game::Tricks::Components::TrickHalfpipeJump>();
    ASSERT_NE(halfpipe, nullptr);
    // The rider faces about 80 degrees of yaw at the top of the flight.
    EXPECT_EQ(halfpipe->DecidedSide(), Game::Tricks::Components::Sides::Left);
    EXPECT_FALSE(halfpipe->Enabled()) << "asleep again until the next lip";
    EXPECT_THAT(ride.Tricks(), ElementsAre("Success 180"));
    EXPECT_THAT(ride.TraceEvents("crash"), ::testing::IsEmpty());
}

} // namespace
} // namespace TrickRideTest
