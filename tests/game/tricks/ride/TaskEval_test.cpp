// The statistics that rides write are what task conditions read: the
// content tool evaluating a saved profile gives the answers of the game's
// own task check on the same rides.
#include "TrickRide.h"

#include "game/level/Processor.h"
#include "game/model/ProfileSerializer.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace TrickRideTest {
namespace {

/// glacemut-tool's first output line for these arguments (no shell: conditions hold ">" and blanks).
std::string ToolLine(std::vector<std::string> args, const std::filesystem::path& out)
{
    args.insert(args.begin(), GLACEMUT_TOOL_PATH);
    std::vector<char*> argv;
    for (std::string& word : args) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0];
        return {};
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(out);
    std::string line;
    std::getline(in, line);
    return line;
}

Game::Model::RideStat RideOf(const std::string& spawner, const Script& script, double seconds)
{
    TrickRide ride(spawner, script);
    ride.Seconds(seconds);
    return ride.Ride();
}

TEST(TaskEval, TheToolAnswersAsTheGameOnSavedRides)
{
    // Three rides of one level: a 360 through the air coins, a nose slide to
    // the end of a rail, a spin held into the landing (a crash, coins kept).
    Game::Model::PlayerModel profile;
    Game::Model::LevelStat& level = *profile.Stats.Level("TestTricks");
    level.Rides.push_back(RideOf("SmallKicker", Script().Hold(0.2, 2.6, c_forward).Hold(3.2, 0.9, c_right), 6.0));
    level.Rides.push_back(RideOf("RailStraight", Script().Hold(0.4, 2.6, c_forward).Hold(1.8, 1.0, c_rail), 6.0));
    level.Rides.push_back(RideOf("SmallKicker", Script().Hold(0.2, 2.6, c_forward).Hold(3.43, 1.4, c_right), 6.0));
    ASSERT_EQ(level.Rides[0].TotalTricks(), 1);
    ASSERT_EQ(level.Rides[1].SuccessRailTricks(), 1);
    ASSERT_EQ(level.Rides[2].FailedAirTricks(), 1);

    const auto dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "tricks_ride";
    std::filesystem::create_directories(dir);
    const auto file = dir / "profile.json";
    std::ofstream(file, std::ios::binary) << Game::Model::ProfileSerializer::Write(profile);

    const std::vector<std::string> conditions = {
        "trickssuccess --> count >= 2",
        "trickssuccess(elements(type=Air, trick=Spin, turns>=2)) --> count >= 1",
        "trickssuccess(elements(type=Air, trick=Spin, turns>=3)) --> count >= 1",
        "trickssuccess(elements(type=Sliding, sliding=SlideNoise)) --> count >= 1",
        "trickssuccess(elements(type=Sliding, sliding=Slide5050)) --> count >= 1",
        "tricksfailed --> count >= 1",
        "coins(cointype=Cheese) --> count >= 2",
        "coins(cointype=Apple) --> count >= 3",
        "score --> sum >= 400",
        "score --> sum >= 500",
        "$sequence(2, trickssuccess) --> count >= 1",
    };
    int holding = 0;
    for (const std::string& condition : conditions) {
        const bool game = Game::Level::Processor::Process(condition, level.Rides);
        holding += game ? 1 : 0;
        const std::string tool =
            ToolLine({"task", "eval", "--profile", file.string(), "--level", "TestTricks", "--condition", condition},
                     dir / "eval.out");
        EXPECT_EQ(tool, game ? "true" : "false") << condition;
    }
    EXPECT_GT(holding, 2) << "a comparison where nothing holds would prove little";
    EXPECT_LT(holding, static_cast<int>(conditions.size()));
}

} // namespace
} // namespace TrickRideTest
