// The game executable run as a player or a script would run it: screenshots
// under the offscreen driver, the frame benchmark's summary line, the refusal
// to draw headless, and the default Mountain scene's repeatable physics. Each
// run is a few frames, so the whole file takes a few seconds.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct RunResult {
    int Code = -1;
    std::string Out;
    std::string Err;
};

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh scratch folder per run, so no run reads another's storage.
fs::path Scratch(const std::string& name) {
    const fs::path folder = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "runs" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs the game with its storage in `folder`; `offscreen` picks SDL's offscreen video driver.
RunResult RunGame(const fs::path& folder, const std::string& arguments, bool offscreen) {
    const std::string command = std::string(offscreen ? "SDL_VIDEODRIVER=offscreen " : "") + GLACEMUT_EXE + " " +
                                arguments + " --data-dir " + (folder / "data").string() + " > " +
                                (folder / "stdout.txt").string() + " 2> " + (folder / "stderr.txt").string();
    const int status = std::system(command.c_str());
    RunResult result;
    result.Code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.Out = ReadText(folder / "stdout.txt");
    result.Err = ReadText(folder / "stderr.txt");
    return result;
}

std::string LastLine(const std::string& text) {
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    const std::size_t newline = trimmed.rfind('\n');
    return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

TEST(GameRunTest, ScreenshotIsAPngOfTheAskedSizeWithSkyAtTheTop) {
    struct Case {
        int Width;
        int Height;
    };
    for (const Case c : {Case{320, 180}, Case{200, 300}}) {
        const std::string size = std::to_string(c.Width) + "x" + std::to_string(c.Height);
        const fs::path folder = Scratch("screenshot_" + size);
        const fs::path png = folder / "shot.png";
        const RunResult run = RunGame(folder, "--frames 3 --size " + size + " --screenshot " + png.string(), true);
        ASSERT_EQ(run.Code, 0) << run.Err;

        int width = 0;
        int height = 0;
        int channels = 0;
        unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
        ASSERT_NE(pixels, nullptr) << png << ": " << stbi_failure_reason();
        EXPECT_EQ(width, c.Width);
        EXPECT_EQ(height, c.Height);
        // The default scene looks down the run under a blue sky: the top row is bright and blue.
        const unsigned char* top = pixels + static_cast<std::size_t>(width / 2) * 4;
        EXPECT_GT(top[0] + top[1] + top[2], 300) << "top of " << size << " is dark";
        EXPECT_GT(top[2], top[0]) << "top of " << size << " is not sky blue";
        stbi_image_free(pixels);
    }
}

TEST(GameRunTest, FrameBenchmarkEndsWithItsSummaryLine) {
    const fs::path folder = Scratch("bench");
    const RunResult run = RunGame(folder, "--bench-frames 3 --size 320x180", true);
    ASSERT_EQ(run.Code, 0) << run.Err;
    const std::string last = LastLine(run.Out);
    double median = -1.0;
    double p99 = -1.0;
    double cpu = -1.0;
    int drawCalls = -1;
    int consumed = 0;
    const int read = std::sscanf(last.c_str(), "frame_ms_median=%lf frame_ms_p99=%lf cpu_ms_median=%lf draw_calls=%d%n",
                                 &median, &p99, &cpu, &drawCalls, &consumed);
    ASSERT_EQ(read, 4) << "last line: " << last;
    EXPECT_EQ(static_cast<std::size_t>(consumed), last.size()) << "last line: " << last;
    EXPECT_GE(p99, median);
    EXPECT_GT(drawCalls, 0);
}

TEST(GameRunTest, DrawingOptionsRefuseHeadlessWithOneLine) {
    for (const std::string options : {"--screenshot never.png", "--bench-frames 3"}) {
        const fs::path folder = Scratch("headless_refusal");
        const RunResult run = RunGame(folder, "--headless --frames 1 " + options, false);
        EXPECT_EQ(run.Code, 1) << options;
        EXPECT_EQ(run.Err, "glacemut: --screenshot and --bench-frames draw frames: run with a window, or with "
                           "SDL_VIDEODRIVER=offscreen instead of --headless\n")
            << options;
        EXPECT_FALSE(fs::exists(folder / "never.png"));
    }
}

// The final positions that PoseReport logs ("(pose) NAME position X Y Z rotation ..."), by body name.
std::map<std::string, std::vector<double>> FinalPositions(const std::string& log) {
    std::map<std::string, std::vector<double>> positions;
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t tag = line.find("(pose) ");
        const std::size_t at = line.find(" position ");
        if (tag == std::string::npos || at == std::string::npos) {
            continue;
        }
        std::istringstream numbers(line.substr(at + 10));
        std::vector<double> xyz(3);
        numbers >> xyz[0] >> xyz[1] >> xyz[2];
        positions[line.substr(tag + 7, at - tag - 7)] = xyz;
    }
    return positions;
}

TEST(GameRunTest, MountainRunsHeadlessTheSameEveryTime) {
    std::vector<std::string> logs;
    for (const char* name : {"mountain_1", "mountain_2"}) {
        const fs::path folder = Scratch(name);
        const RunResult run = RunGame(folder, "--headless --seconds 10", false);
        ASSERT_EQ(run.Code, 0) << run.Err;
        logs.push_back(ReadText(folder / "data" / "glacemut.log"));
    }
    EXPECT_EQ(logs[0], logs[1]) << "compare " << GLACEMUT_TEST_OUTPUT_DIR << "/apps/runs/mountain_*/data/glacemut.log";
    EXPECT_NE(logs[0].find("(glacemut) scene Mountain loaded"), std::string::npos) << "not the default scene";
    // Identical logs only mean something if the bodies went somewhere: down
    // the run (+Z, downhill) and not through the snow into the void.
    const auto positions = FinalPositions(logs[0]);
    ASSERT_EQ(positions.count("Rider Ball"), 1u) << logs[0];
    const std::vector<double>& ball = positions.at("Rider Ball");
    EXPECT_GT(ball[2], 30.0) << "the ball did not roll down the run";
    EXPECT_GT(ball[1], -0.25 * ball[2] - 2.0) << "the ball fell through the slope";
    EXPECT_GE(positions.size(), 4u);
}

} // namespace
