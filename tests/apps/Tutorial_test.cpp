// The tutorial as a player meets it, headless and scripted: the level state
// opens "Education" at its first step, the information panel holds the ride
// until Enter, the recorded ride reaches the finish, the finish leaves the
// player in the level with the result panel, and Enter there restarts the
// level with the next step.
#include "../support/RunProcess.h"

#include <gtest/gtest.h>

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

TEST(TutorialTest, TheFirstStepRiddenToTheFinishRestartsWithTheNextStep)
{
    const fs::path folder = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "tutorial";
    fs::remove_all(folder);
    fs::create_directories(folder / "data");
    // The recorded ride of the tutorial course (Enter closes the first panel at its frame 15), counted from the
    // level's first frame; Enter on the result panel a few seconds after the finish (about 36.5 s).
    const std::string ride = ReadText(fs::path(GLACEMUT_SOURCE_DIR) / "tests" / "levels" / "Education.ride.json");
    const std::size_t open = ride.find('[', ride.find("\"events\""));
    const std::size_t close = ride.rfind(']');
    const std::string text = std::string("{\"events\": [\n") +
                             "{\"frame\": 0, \"type\": \"scene\", \"scene\": \"Education\"},\n" +
                             ride.substr(open + 1, close - open - 1) +
                             ",\n{\"frame\": 2460, \"type\": \"keyDown\", \"key\": \"Return\"},\n"
                             "{\"frame\": 2462, \"type\": \"keyUp\", \"key\": \"Return\"}\n]}\n";
    const fs::path script = folder / "tutorial.json";
    std::ofstream(script) << text;

    const Testing::ProcessResult run =
        Testing::RunProcess({GLACEMUT_EXE, "--headless", "--level", "Education", "--seconds", "44", "--input-script",
                             script.string(), "--data-dir", (folder / "data").string()},
                            folder / "game", std::chrono::seconds(120));
    ASSERT_FALSE(run.TimedOut);
    EXPECT_EQ(run.Exit, 0) << run.Err;
    const std::string& log = run.Err;
    const std::size_t first = log.find("(Education) step [#GetFinish]");
    const std::size_t restart = log.find("GameState current: LevelState changed to: LevelState");
    const std::size_t second = log.find("(Education) step [#AirTrick]");
    ASSERT_NE(first, std::string::npos) << log;
    ASSERT_NE(restart, std::string::npos) << "the button did not restart the level\n" << log;
    ASSERT_NE(second, std::string::npos) << "the restart is not at the next step\n" << log;
    EXPECT_LT(first, restart);
    EXPECT_LT(restart, second);
    // A tutorial ride's finish stays in the level: only the last step leads to the result.
    EXPECT_EQ(log.find("changed to: LevelResultState"), std::string::npos) << log;
}
