// The halfpipe component: nothing while rising, the side at the first
// falling frame.
#include "ScriptedRider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/model/PlayerModel.h"
#include "game/tricks/components/TrickHalfpipeJump.h"

#include <gtest/gtest.h>

namespace TrickComponentsTest {
namespace {

// Each parameter pairs a yaw in degrees with the side expected from it. The fixture steps the
// component by hand against a scripted rider that has no score manager.
class TrickHalfpipeJumpTest : public ::testing::TestWithParam<std::pair<float, Sides>> {
protected:
    void SetUp() override
    {
        Engine::Core::Log::SetStderrEnabled(false);
        _world.MakeCurrent();
        _jump = &_world.CreateGameObject("Rider").AddComponent<TrickHalfpipeJump>();
        _jump->SetRider(&_rider);
    }
    void TearDown() override { Engine::Core::Log::SetStderrEnabled(true); }

    // Declared first so that it exists before the component is created and outlives the other
    // members; the tests look up the ENABLE and DISABLE lines in it.
    Engine::Core::LogCapture _log;
    Engine::Core::World _world;
    Game::Model::PlayerModel _model;
    ScriptedRider _rider{TestSettings(), nullptr};
    TrickHalfpipeJump* _jump = nullptr;
};

TEST_P(TrickHalfpipeJumpTest, TheSideFollowsTheYawAtTheTop)
{
    const auto [yaw, side] = GetParam();
    _rider.Body = Engine::Math::Euler(0.0f, yaw, 0.0f);
    EXPECT_FALSE(_jump->Enabled()) << "asleep until the board finds a lip";
    _jump->SetJumpEnabled(true);
    EXPECT_TRUE(_log.Contains("TrickHalfpipeJump ENABLE"));
    _rider.Velocity = {0.0f, 4.0f, 0.0f};
    // Many steps while rising show that the wait depends on the vertical velocity and not on the
    // number of steps.
    for (int i = 0; i < 200; ++i) {
        _jump->Step();
    }
    EXPECT_EQ(_rider.HalfpipeDowns, 0) << "still rising";
    _rider.Velocity = {0.0f, 0.0f, 0.0f};
    _jump->Step();
    EXPECT_EQ(_rider.HalfpipeDowns, 0) << "at rest is not falling";
    // The smallest downward speed is enough, as only a velocity below zero triggers the decision.
    // This one step picks the side, sends the rider into the down state once and puts the
    // component back to sleep.
    _rider.Velocity = {0.0f, -0.1f, 0.0f};
    _jump->Step();
    EXPECT_EQ(_jump->DecidedSide(), side);
    EXPECT_EQ(_rider.HalfpipeDowns, 1);
    EXPECT_FALSE(_jump->Enabled());
    EXPECT_TRUE(_log.Contains("TrickHalfpipeJump DISABLE"));
    EXPECT_EQ(_jump->Side(),
              side == Sides::Right ? Game::Player::HalfpipeSide::Right : Game::Player::HalfpipeSide::Left);
}

// 89 still gives Left and 120 gives Right, so the changeover lies between them; 300 shows that
// Right also holds well past 180.
INSTANTIATE_TEST_SUITE_P(Yaws, TrickHalfpipeJumpTest,
                         ::testing::Values(std::pair{45.0f, Sides::Left}, std::pair{89.0f, Sides::Left},
                                           std::pair{120.0f, Sides::Right}, std::pair{300.0f, Sides::Right}));

} // namespace
} // namespace TrickComponentsTest
