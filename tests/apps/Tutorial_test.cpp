// The tutorial as a player meets it, headless and scripted: the level state
// opens "Education" at its first step, the information panel holds the ride
// until Enter, the recorded ride reaches the finish, the finish leaves the
// player in the level with the result panel, and Enter there restarts the
// level with the next step; two jumps pass that step.
#include "../support/RunProcess.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(TutorialTest, EachStepRiddenToTheFinishRestartsWithTheNextStep)
{
    const fs::path folder = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "tutorial";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The recorded ride of the tutorial course (Enter closes the first panel at its frame 15).
    const nlohmann::json ride =
        nlohmann::json::parse(ReadText(fs::path(GLACEMUT_SOURCE_DIR) / "tests" / "levels" / "Education.ride.json"));
    const auto key = [](int frame, const char* type, const char* name) {
        return nlohmann::json{{"frame", frame}, {"type", type}, {"key", name}};
    };
    nlohmann::json events = nlohmann::json::array();
    // Two rides, each counted from its level's first frame: "#GetFinish" as recorded, then "#AirTrick" on the
    // same line with two straight jumps (Space) on the flat start.
    for (const bool jumps : {false, true}) {
        nlohmann::json block = ride.at("events");
        // Enter on the result panel: the finish is at about 36.5 s as recorded, a little later after a fall.
        const int enter = jumps ? 3000 : 2460;
        block.push_back(key(enter, "keyDown", "Return"));
        block.push_back(key(enter + 2, "keyUp", "Return"));
        if (jumps) {
            // W (the stick up, a flip in the air) is let go for each jump, so that both are plain straight jumps.
            for (const int frame : {60, 300}) {
                block.push_back(key(frame - 2, "keyUp", "W"));
                block.push_back(key(frame, "keyDown", "Space"));
                block.push_back(key(frame + 4, "keyUp", "Space"));
                block.push_back(key(frame + 90, "keyDown", "W"));
            }
        }
        std::stable_sort(block.begin(), block.end(), [](const nlohmann::json& a, const nlohmann::json& b) {
            return a.at("frame").get<int>() < b.at("frame").get<int>();
        });
        // A scene event waits for the scene, at a frame of the block before it (the restart's Enter).
        events.push_back({{"frame", jumps ? 2462 : 0}, {"type", "scene"}, {"scene", "Education"}});
        events.insert(events.end(), block.begin(), block.end());
    }
    const std::string text = nlohmann::json{{"events", events}}.dump(1);
    const fs::path script = folder / "tutorial.json";
    std::ofstream(script) << text;

    const Testing::ProcessResult run =
        Testing::RunProcess({GLACEMUT_EXE, "--headless", "--level", "Education", "--seconds", "95", "--input-script",
                             script.string(), "--data-dir", (folder / "data").string()},
                            folder / "game", std::chrono::seconds(120));
    ASSERT_FALSE(run.TimedOut);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    const std::string& log = run.Err;
    const std::size_t first = log.find("(Education) step [#GetFinish]");
    const std::size_t restart = log.find("GameState current: LevelState changed to: LevelState");
    const std::size_t second = log.find("(Education) step [#AirTrick]");
    const std::size_t jumped = log.find("(Education) step #AirTrick passed");
    const std::size_t third = log.find("(Education) step [#Trampoline]");
    ASSERT_NE(first, std::string::npos) << log;
    ASSERT_NE(restart, std::string::npos) << "the button did not restart the level\n" << log;
    ASSERT_NE(second, std::string::npos) << "the restart is not at the next step\n" << log;
    EXPECT_LT(first, restart);
    EXPECT_LT(restart, second);
    ASSERT_NE(jumped, std::string::npos) << "two jumps did not pass \"#AirTrick\"\n" << log;
    ASSERT_NE(third, std::string::npos) << log;
    EXPECT_LT(second, jumped);
    EXPECT_LT(jumped, third);
    // A tutorial ride's finish stays in the level: only the last step leads to the result.
    EXPECT_EQ(log.find("changed to: LevelResultState"), std::string::npos) << log;
}
