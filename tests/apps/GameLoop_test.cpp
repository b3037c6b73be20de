// The whole game loop as a player plays it, headless and scripted: start-up,
// the career, Level_1 ridden to the finish by its recorded ride, the result,
// back to the career; then the profile on disk holds the ride. And the same
// loop killed (SIGKILL) at random moments: every restart finds a readable
// profile, never a new one once one was saved.
#include "../support/AssetLinks.h"
#include "../support/RunProcess.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool HaveScreens()
{
    const fs::path scenes = fs::path(GLACEMUT_SOURCE_DIR) / "assets" / "scenes";
    return fs::exists(scenes / "Career.json") && fs::exists(scenes / "LevelResult.json");
}

// The loop's script: the career picks Level_1 (one row down from the tutorial)
// and starts it; the level's recorded ride, counted from the level's first
// frame; on the result screen Escape goes back to the career.
fs::path WriteLoopScript(const fs::path& folder)
{
    const std::string ride = ReadText(fs::path(GLACEMUT_SOURCE_DIR) / "tests" / "levels" / "Level_1.ride.json");
    const std::size_t open = ride.find('[', ride.find("\"events\""));
    const std::size_t close = ride.rfind(']');
    std::string events = ride.substr(open + 1, close - open - 1);
    const std::size_t lastFrameAt = events.rfind("\"frame\":");
    const std::string lastFrame = events.substr(lastFrameAt + 8, events.find(',', lastFrameAt) - lastFrameAt - 8);
    const std::string text = std::string("{\"events\": [\n") +
                             "{\"frame\": 0, \"type\": \"scene\", \"scene\": \"Career\"},\n"
                             "{\"frame\": 10, \"type\": \"keyDown\", \"key\": \"Down\"},\n"
                             "{\"frame\": 12, \"type\": \"keyUp\", \"key\": \"Down\"},\n"
                             "{\"frame\": 20, \"type\": \"keyDown\", \"key\": \"Return\"},\n"
                             "{\"frame\": 22, \"type\": \"keyUp\", \"key\": \"Return\"},\n"
                             "{\"frame\": 22, \"type\": \"scene\", \"scene\": \"Level_1\"},\n" +
                             events + ",\n{\"frame\": " + lastFrame +
                             ", \"type\": \"scene\", \"scene\": \"LevelResult\"},\n"
                             "{\"frame\": 30, \"type\": \"keyDown\", \"key\": \"Escape\"},\n"
                             "{\"frame\": 32, \"type\": \"keyUp\", \"key\": \"Escape\"}\n]}\n";
    const fs::path file = folder / "loop.json";
    std::ofstream(file) << text;
    return file;
}

std::vector<std::string> LoopArgs(const fs::path& script, const fs::path& data)
{
    // Level_1's ride finishes after about 80 s of game time; the result and the career follow.
    return {GLACEMUT_EXE,     "--headless",    "--seconds",  "86",
            "--input-script", script.string(), "--data-dir", data.string()};
}

fs::path Fresh(const std::string& name)
{
    const fs::path folder = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "loop" / name;
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    return folder;
}

TEST(GameLoopTest, CareerLevelResultAndBackWithTheRideInTheProfile)
{
    if (!HaveScreens()) {
        GTEST_SKIP() << "the Career and LevelResult scenes are not in this tree yet";
    }
    const fs::path folder = Fresh("loop");
    const fs::path script = WriteLoopScript(folder);
    const Testing::ProcessResult run =
        Testing::RunProcess(LoopArgs(script, folder / "data"), folder / "game", std::chrono::seconds(120));
    ASSERT_FALSE(run.TimedOut);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    for (const char* line :
         {"GameState current:  changed to: PreloadState", "GameState current: PreloadState changed to: CareerState",
          "GameState current: CareerState changed to: LevelState",
          "GameState current: LevelState changed to: LevelResultState",
          "GameState current: LevelResultState changed to: CareerState"}) {
        EXPECT_NE(run.Err.find(line), std::string::npos) << "missing: " << line << "\n" << run.Err;
    }

    const Testing::ProcessResult rides = Testing::RunProcess(
        {GLACEMUT_TOOL, "rides", "--profile", (folder / "data" / "profile.json").string(), "--level", "Level_1"},
        folder / "rides");
    ASSERT_EQ(rides.Exit, 0) << rides.Err;
    // "#  Score  Success  Failed  Best  Best trick  Coins  Time", then the ride.
    std::istringstream table(rides.Out);
    std::string header, ride, extra;
    std::getline(table, header);
    std::getline(table, ride);
    EXPECT_FALSE(std::getline(table, extra)) << "one ride: " << rides.Out;
    std::istringstream fields(ride);
    int number = 0, score = 0;
    fields >> number >> score;
    EXPECT_EQ(number, 1) << rides.Out;
    EXPECT_GT(score, 0) << "the ride's tricks and coins: " << rides.Out;
    const std::string time = ride.substr(ride.find_last_of(' ') + 1);
    EXPECT_GT(std::stoi(time), 60) << "the stopwatch's whole seconds of an 80 s ride: " << rides.Out;
}

// A ride recorded in the game (--record with --level) counts its frames from
// the level's first frame, as the script it replays does, so the recording of
// a scripted ride holds the script's own frames.
TEST(GameLoopTest, ARecordingInTheGameCountsFromTheLevelsFirstFrame)
{
    const fs::path folder = Fresh("record");
    const fs::path recording = folder / "recorded.json";
    const fs::path ride = fs::path(GLACEMUT_SOURCE_DIR) / "tests" / "levels" / "Level_1.ride.json";
    const Testing::ProcessResult run =
        Testing::RunProcess({GLACEMUT_EXE, "--headless", "--level", "Level_1", "--seconds", "30", "--input-script",
                             ride.string(), "--record", recording.string(), "--data-dir", (folder / "data").string()},
                            folder / "game", std::chrono::seconds(60));
    ASSERT_EQ(run.Exit, 0) << run.Err;
    const std::string recorded = ReadText(recording);
    // The ride's first presses: W held from frame 1, the first turn at 213-218.
    for (const char* event : {"{\"frame\": 1, \"type\": \"keyDown\", \"key\": \"W\"}",
                              "{\"frame\": 213, \"type\": \"keyDown\", \"key\": \"D\"}",
                              "{\"frame\": 218, \"type\": \"keyUp\", \"key\": \"D\"}"}) {
        EXPECT_NE(recorded.find(event), std::string::npos) << event << " not in\n" << recorded;
    }
}

// One chain of kills and restarts in its own data folder; returns what went wrong ("" when nothing).
struct ChainResult {
    std::string Faults;
    bool Saved = false;
};

ChainResult KillChain(const fs::path& folder, const fs::path& script, int kills, double loopSeconds, unsigned seed)
{
    ChainResult result;
    const fs::path data = folder / "data";
    fs::create_directories(data);
    // One whole loop first: from then on every kill meets a saved profile, which a
    // restart must find again, old or new, whatever the kill interrupted.
    const Testing::ProcessResult first =
        Testing::RunProcess(LoopArgs(script, data), folder / "first", std::chrono::seconds(120));
    if (first.Exit != 0) {
        result.Faults = "the first loop failed: " + first.Err;
        return result;
    }
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> moment(1, std::max(2, static_cast<int>(loopSeconds * 1000)));
    for (int kill = 0; kill < kills; ++kill) {
        const int ms = moment(random);
        const Testing::ProcessResult run = Testing::RunProcess(
            LoopArgs(script, data), folder / ("kill" + std::to_string(kill)), std::chrono::milliseconds(ms));
        result.Saved = result.Saved || fs::exists(data / "profile.json") || fs::exists(data / "profile.json.bak");
        const Testing::ProcessResult check = Testing::RunProcess(
            {GLACEMUT_EXE, "--headless", "--frames", "1", "--scene", "LifecycleTest", "--data-dir", data.string()},
            folder / ("check" + std::to_string(kill)));
        const bool loaded = check.Err.find("(gameCore) profile loaded") != std::string::npos;
        if (check.Exit != 0 || (result.Saved && !loaded)) {
            result.Faults += "after a kill at " + std::to_string(ms) + " ms (the run ended with " +
                             std::to_string(run.Exit) + "), the restart exited " + std::to_string(check.Exit) +
                             " and did not load the saved profile:\n" + check.Err + "\n";
        }
    }
    return result;
}

TEST(GameLoopTest, KilledAtRandomMomentsItAlwaysRestartsWithAReadableProfile)
{
    if (!HaveScreens()) {
        GTEST_SKIP() << "the Career and LevelResult scenes are not in this tree yet";
    }
    const fs::path folder = Fresh("kills");
    const fs::path script = WriteLoopScript(folder);
    // How long one whole loop takes on this machine and build: kills fall anywhere in it.
    const Testing::ProcessResult whole =
        Testing::RunProcess(LoopArgs(script, folder / "whole"), folder / "whole", std::chrono::seconds(120));
    ASSERT_EQ(whole.Exit, 0) << whole.Err;

    // 50 kills in five chains side by side, each with its own profile, so the test stays short.
    constexpr int c_chains = 5;
    constexpr int c_killsPerChain = 10;
    std::vector<ChainResult> results(c_chains);
    std::vector<std::thread> chains;
    for (int chain = 0; chain < c_chains; ++chain) {
        chains.emplace_back([&, chain] {
            results[chain] = KillChain(folder / ("chain" + std::to_string(chain)), script, c_killsPerChain,
                                       whole.Seconds, 20261230u + static_cast<unsigned>(chain));
        });
    }
    for (std::thread& chain : chains) {
        chain.join();
    }
    for (int chain = 0; chain < c_chains; ++chain) {
        EXPECT_EQ(results[chain].Faults, "") << "chain " << chain;
        EXPECT_TRUE(results[chain].Saved) << "chain " << chain << ": the loop saved no profile";
    }
}

} // namespace
