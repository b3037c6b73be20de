// The shipped courses, ridden as a player would: each loads, passes the
// course check, and its scripted ride reaches the finish line.
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/InputScript.h"
#include "game/boot/RideSimulation.h"
#include "game/level/Course.h"
#include "game/level/CourseCheck.h"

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

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelTest, ::testing::Values("Education", "Level_1", "Level_2", "Level_3"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
