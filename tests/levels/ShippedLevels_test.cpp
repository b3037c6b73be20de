// The shipped courses, ridden as a player would: each loads, passes the
// course check, its scripted ride reaches the finish line, and it holds one
// head-up display whose stopwatch runs with the ride.
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/InputScript.h"
#include "game/boot/RideSimulation.h"
#include "game/level/Course.h"
#include "game/level/CourseCheck.h"
#include "game/ui/GameMainUI.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ShippedLevelTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedLevelTest, PassesTheCourseCheck)
{
    Game::Level::RegisterCourseTypes(Engine::Core::TypeRegistry::Main());
    Engine::Core::Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
    const auto* course = Engine::Core::Resources::Load<Game::Level::Course>(std::string("levels/") + GetParam());
    ASSERT_NE(course, nullptr);
    for (const Game::Level::CourseProblem& problem : Game::Level::ValidateCourse(*course)) {
        ADD_FAILURE() << problem.Path << ": " << problem.Message;
    }
    Engine::Core::Resources::UnloadAll();
}

TEST_P(ShippedLevelTest, AScriptedRideReachesTheFinish)
{
    Game::Boot::RideSimulationOptions options;
    options.Scene = GetParam();
    Game::Boot::RideSimulation ride(options);
    ride.Play(Engine::Platform::InputScript::Load(std::string(GLACEMUT_SOURCE_DIR) + "/tests/levels/" + GetParam() +
                                                  ".ride.json"));
    bool finished = false;
    for (int second = 0; second < 200 && !finished; ++second) {
        ride.Seconds(1.0);
        finished = ride.TraceText().find("\"event\":\"finishLevel\"") != std::string::npos;
    }
    EXPECT_TRUE(finished) << "no finishLevel in 200 s of riding " << GetParam();
}

TEST_P(ShippedLevelTest, HoldsOneHeadUpDisplayWhoseStopwatchRunsWithTheRide)
{
    Game::Boot::RideSimulationOptions options;
    options.Scene = GetParam();
    Game::Boot::RideSimulation ride(options);
    const std::vector<Game::UI::GameMainUI*> displays = ride.World().FindObjectsOfType<Game::UI::GameMainUI>(true);
    ASSERT_EQ(displays.size(), 1u);
    ASSERT_NE(displays.front()->Header(), nullptr);
    ride.Seconds(10.5);
    // Opened on its own (no game states here), with the stopwatch counting whole seconds of game time.
    EXPECT_TRUE(displays.front()->IsOpen());
    EXPECT_EQ(displays.front()->Header()->TimerSeconds, 10);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::Values("Education", "Level_1", "Level_2", "Level_3"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
