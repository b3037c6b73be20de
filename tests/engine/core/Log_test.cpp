/*
 * Tests the process-wide log: level filtering, the log file, sinks, and use from several threads.
 * Because Log is global, the fixture saves the level and silences stderr before each test and puts
 * things back afterwards. Most tests read the output through a LogCapture that must exist before
 * the lines are logged; the file test reads the file back from disk instead.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

using namespace Engine::Core;

namespace {

// Every test leaves the global log as it found it.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        _level = Log::Level();
        Log::SetStderrEnabled(false);
    }
    // Runs even when a fatal check ended the test early, so a changed level or an open file does
    // not reach the next test.
    void TearDown() override
    {
        Log::SetLevel(_level);
        Log::CloseFile();
        Log::SetStderrEnabled(true);
    }
    LogLevel _level = LogLevel::Info;
};

std::string ReadAll(const std::filesystem::path& path)
{
    // Binary mode keeps line ends as they were written. A file that cannot be opened yields an
    // empty string, which the searches for text then report.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST_F(LogTest, LevelFilterDropsLowerLines)
{
    struct Case {
        LogLevel filter;
        std::vector<std::string> expected;
    };
    // A filter lets through its own level and those above it; Off blocks even errors.
    const Case cases[] = {
        {LogLevel::Debug, {"(t) d", "(t) i", "(t) w", "(t) e"}},
        {LogLevel::Info, {"(t) i", "(t) w", "(t) e"}},
        {LogLevel::Warning, {"(t) w", "(t) e"}},
        {LogLevel::Error, {"(t) e"}},
        {LogLevel::Off, {}},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row, so lines of the previous filter are not counted again.
        LogCapture capture;
        Log::SetLevel(c.filter);
        Log::Debug("(t) d");
        Log::Info("(t) i");
        Log::Warning("(t) w");
        Log::Error("(t) e");
        EXPECT_EQ(capture.Lines(), c.expected) << Log::LevelName(c.filter);
    }
}

TEST_F(LogTest, ParseLevelAcceptsNamesInAnyCase)
{
    EXPECT_EQ(Log::ParseLevel("debug"), LogLevel::Debug);
    EXPECT_EQ(Log::ParseLevel("WARNING"), LogLevel::Warning);
    EXPECT_EQ(Log::ParseLevel("Off"), LogLevel::Off);
    EXPECT_EQ(Log::ParseLevel("verbose"), std::nullopt);
    EXPECT_EQ(Log::ParseLevel(""), std::nullopt);
}

TEST_F(LogTest, FileGetsLinesWrittenBeforeItOpened)
{
    const auto dir = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "log_test";
    std::filesystem::create_directories(dir);
    const auto path = dir / "early.log";
    // Logged while no file is open. The log has to hold on to the line and write it once OpenFile
    // succeeds.
    Log::Info("(early) before the file");
    ASSERT_TRUE(Log::OpenFile(path.string()));
    Log::Info("(early) after the file");
    // Closing comes before reading so that no line is still waiting in a buffer.
    Log::CloseFile();
    const std::string text = ReadAll(path);
    EXPECT_NE(text.find("(early) before the file\n"), std::string::npos);
    EXPECT_NE(text.find("(early) after the file\n"), std::string::npos);
    EXPECT_LT(text.find("before"), text.find("after"));
}

TEST_F(LogTest, UnopenableFileIsReportedAndLoggingGoesOn)
{
    // The directory does not exist, so opening fails. It must be reported by the return value and
    // leave no path behind.
    EXPECT_FALSE(Log::OpenFile("/nonexistent-dir/x/y.log"));
    EXPECT_EQ(Log::FilePath(), "");
    LogCapture capture;
    Log::Info("(t) still here");
    EXPECT_TRUE(capture.Contains("still here"));
}

TEST_F(LogTest, LinesFromManyThreadsStayWhole)
{
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i) {
                // Four threads with 200 lines each make the 800 expected below, and each line
                // starts with "(thread" so that a broken one shows.
                Log::Info("(thread" + std::to_string(t) + ") line " + std::to_string(i));
            }
        });
    }
    // All threads must be done before the lines are counted, and a joinable std::thread that is
    // destroyed ends the program.
    for (auto& thread : threads) {
        thread.join();
    }
    const auto lines = capture.Lines();
    ASSERT_EQ(lines.size(), 800u);
    for (const auto& line : lines) {
        // With a start position of 0, rfind can match only at the beginning of the line, so this
        // is a prefix test.
        EXPECT_EQ(line.rfind("(thread", 0), 0u) << line;
    }
}

TEST_F(LogTest, SinkThatLogsDoesNotDeadlock)
{
    LogCapture capture;
    bool inside = false;
    const auto id = Log::AddSink([&inside](LogLevel, const std::string&) {
        // The echo comes back to this same sink. Without the flag each echo would cause another,
        // without end.
        if (!inside) {
            inside = true;
            Log::Info("(sink) echo");
        }
    });
    Log::Info("(t) first");
    // The sink holds a reference to a local variable, so it has to go before the test returns.
    Log::RemoveSink(id);
    EXPECT_TRUE(capture.Contains("(sink) echo"));
}
