// The game executable run as a player or a script would run it: screenshots
// under the offscreen driver, the frame benchmark's summary line, the refusal
// to draw headless, and the default Mountain scene's repeatable physics. Each
// run is a few frames, so the whole file takes a few seconds.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <sys/wait.h>

#include <algorithm>
#include <cmath>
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

std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh scratch folder per run, so no run reads another's storage.
fs::path Scratch(const std::string& name)
{
    const fs::path folder = fs::path(GLACEMUT_TEST_OUTPUT_DIR) / "apps" / "runs" / name;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

// Runs the game with its storage in `folder`; `offscreen` picks SDL's offscreen video driver.
RunResult RunGame(const fs::path& folder, const std::string& arguments, bool offscreen)
{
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

std::string LastLine(const std::string& text)
{
    std::string trimmed = text;
    while (!trimmed.empty() && trimmed.back() == '\n') {
        trimmed.pop_back();
    }
    const std::size_t newline = trimmed.rfind('\n');
    return newline == std::string::npos ? trimmed : trimmed.substr(newline + 1);
}

TEST(GameRunTest, ScreenshotIsAPngOfTheAskedSizeWithSkyAtTheTop)
{
    struct Case {
        int Width;
        int Height;
    };
    for (const Case c : {Case{320, 180}, Case{200, 300}}) {
        const std::string size = std::to_string(c.Width) + "x" + std::to_string(c.Height);
        const fs::path folder = Scratch("screenshot_" + size);
        const fs::path png = folder / "shot.png";
        const RunResult run =
            RunGame(folder, "--scene Mountain --frames 3 --size " + size + " --screenshot " + png.string(), true);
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

TEST(GameRunTest, FrameBenchmarkEndsWithItsSummaryLine)
{
    const fs::path folder = Scratch("bench");
    const RunResult run = RunGame(folder, "--scene Mountain --bench-frames 3 --size 320x180", true);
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

TEST(GameRunTest, DrawingOptionsRefuseHeadlessWithOneLine)
{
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
std::map<std::string, std::vector<double>> FinalPositions(const std::string& log)
{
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

TEST(GameRunTest, MountainRunsHeadlessTheSameEveryTime)
{
    std::vector<std::string> logs;
    for (const char* name : {"mountain_1", "mountain_2"}) {
        const fs::path folder = Scratch(name);
        const RunResult run = RunGame(folder, "--scene Mountain --headless --seconds 10", false);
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

// A scripted ride replays frame by frame: in a window, however long each
// frame takes to draw, it gives the same trace as the headless run.
TEST(GameRunTest, ScriptedRideInAWindowReplaysTheHeadlessRide)
{
    const std::string ride = std::string("--scene Level_2 --frames 300 --input-script ") + GLACEMUT_SOURCE_DIR +
                             "/tests/levels/Level_2.ride.json --trace ";
    std::vector<std::string> traces;
    for (const bool windowed : {false, true}) {
        const fs::path folder = Scratch(windowed ? "replay_windowed" : "replay_headless");
        const RunResult run =
            RunGame(folder, ride + (folder / "ride.jsonl").string() + (windowed ? "" : " --headless"), windowed);
        ASSERT_EQ(run.Code, 0) << run.Err;
        traces.push_back(ReadText(folder / "ride.jsonl"));
    }
    ASSERT_NE(traces[0].find("\"event\":\"coin\""), std::string::npos) << "the ride picked up no coin";
    EXPECT_EQ(traces[0], traces[1]) << "compare " << GLACEMUT_TEST_OUTPUT_DIR << "/apps/runs/replay_*/ride.jsonl";
}

// A picture cut into cells of 40 x 40 pixels, each the mean colour of its pixels (0..1).
struct Cells {
    int Columns = 0;
    int Rows = 0;
    std::vector<double> Rgb; ///< Columns * Rows * 3
    const double* At(int column, int row) const { return &Rgb[(static_cast<std::size_t>(row) * Columns + column) * 3]; }
    double Brightness(int column, int row) const
    {
        const double* c = At(column, row);
        return (c[0] + c[1] + c[2]) / 3.0;
    }
};

Cells LoadCells(const fs::path& png)
{
    constexpr int c_cell = 40;
    int width = 0;
    int height = 0;
    int channels = 0;
    unsigned char* pixels = stbi_load(png.c_str(), &width, &height, &channels, 4);
    Cells cells;
    if (pixels == nullptr) {
        ADD_FAILURE() << png << ": " << stbi_failure_reason();
        return cells;
    }
    cells.Columns = width / c_cell;
    cells.Rows = height / c_cell;
    cells.Rgb.assign(static_cast<std::size_t>(cells.Columns * cells.Rows * 3), 0.0);
    for (int y = 0; y < cells.Rows * c_cell; ++y) {
        for (int x = 0; x < cells.Columns * c_cell; ++x) {
            const unsigned char* p = pixels + (static_cast<std::size_t>(y) * width + x) * 4;
            double* cell = &cells.Rgb[(static_cast<std::size_t>(y / c_cell) * cells.Columns + x / c_cell) * 3];
            for (int k = 0; k < 3; ++k) {
                cell[k] += p[k] / 255.0 / (c_cell * c_cell);
            }
        }
    }
    stbi_image_free(pixels);
    return cells;
}

// The same frame of the default scene at each preset (the benchmark's fixed
// steps make it the same frame): sky above, the slope below, trees at the
// sides and the shadows where high has them. The PNGs stay in the test
// output folder for a person to look at.
TEST(GameRunTest, MountainAtEveryPresetIsTheSameScene)
{
    auto shoot = [](const std::string& name, const std::string& options) {
        const fs::path folder = Scratch("preset_" + name);
        const fs::path png = folder / ("mountain_" + name + ".png");
        const RunResult run = RunGame(
            folder, "--scene Mountain --bench-frames 20 --size 640x360 " + options + " --screenshot " + png.string(),
            true);
        EXPECT_EQ(run.Code, 0) << name << ": " << run.Err;
        return LoadCells(png);
    };
    const Cells high = shoot("high", "--quality high");
    const Cells unshadowed = shoot("high_without_shadows", "--quality high --skip-passes shadows");
    ASSERT_EQ(high.Columns, 16);
    ASSERT_EQ(high.Rows, 9);

    // Where high has shadows: cells clearly darker than without the shadow pass.
    std::vector<std::pair<int, int>> shadowCells;
    for (int row = 0; row < high.Rows; ++row) {
        for (int column = 0; column < high.Columns; ++column) {
            if (unshadowed.Brightness(column, row) - high.Brightness(column, row) > 0.02) {
                shadowCells.emplace_back(column, row);
            }
        }
    }
    ASSERT_GE(shadowCells.size(), 3u) << "the default scene should show shadows";

    for (const char* preset : {"low", "medium", "high"}) {
        const Cells shot = shoot(preset, std::string("--quality ") + preset);
        ASSERT_EQ(shot.Rgb.size(), high.Rgb.size()) << preset;
        // Sky blue along the top, bright snow along the bottom.
        for (int column = 0; column < shot.Columns; ++column) {
            const double* top = shot.At(column, 0);
            EXPECT_GT(top[2], top[0]) << preset << ": top cell " << column << " is not sky";
            EXPECT_GT(shot.Brightness(column, 0), 0.6) << preset << ": top cell " << column << " is dark";
            EXPECT_GT(shot.Brightness(column, shot.Rows - 1), 0.8) << preset << ": snow cell " << column << " is dark";
        }
        // Cell by cell the picture is high's: the same things in the same places.
        double worst = 0.0;
        double sum = 0.0;
        for (std::size_t i = 0; i < shot.Rgb.size(); ++i) {
            const double difference = std::abs(shot.Rgb[i] - high.Rgb[i]);
            worst = std::max(worst, difference);
            sum += difference;
        }
        const double mean = sum / static_cast<double>(shot.Rgb.size());
        EXPECT_LT(mean, 0.02) << preset << ": the picture differs from high's on average by " << mean;
        EXPECT_LT(worst, 0.15) << preset << ": one cell differs from high's by " << worst;
        // Trees: the greenest cells of the left and right edges stay green.
        for (int column : {0, shot.Columns - 1}) {
            bool green = false;
            for (int row = 0; row < shot.Rows; ++row) {
                const double* c = shot.At(column, row);
                green = green || (c[1] > c[0] + 0.1 && c[1] > c[2]);
            }
            EXPECT_TRUE(green) << preset << ": no trees in edge column " << column;
        }
        // Shadows where high has them, at least most of them (low's reach is shorter).
        std::size_t kept = 0;
        for (const auto& [column, row] : shadowCells) {
            if (unshadowed.Brightness(column, row) - shot.Brightness(column, row) > 0.01) {
                ++kept;
            }
        }
        EXPECT_GE(kept * 4, shadowCells.size() * 3)
            << preset << ": " << kept << " of " << shadowCells.size() << " shadowed cells keep their shadow";
    }
}

} // namespace
