#include "game/core/CommandsInvoker.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Game::Core {
namespace {

using Engine::Core::LogCapture;

std::vector<std::string> g_ran;

struct SlowDownCommand : BaseCommand {
    void Execute() override { g_ran.push_back("slow"); }
};
struct FailingCommand : BaseCommand {
    void Execute() override { throw std::runtime_error("broken"); }
};

class CommandsInvokerTest : public ::testing::Test {
protected:
    void SetUp() override { g_ran.clear(); }
    LogCapture _log;
    CommandsInvoker _invoker;
};

TEST_F(CommandsInvokerTest, ExecuteRunsAndLogsTheClassName)
{
    SlowDownCommand cmd;
    EXPECT_EQ(cmd.ToString(), "SlowDownCommand");
    _invoker.Execute(&cmd);
    EXPECT_EQ(g_ran, std::vector<std::string>{"slow"});
    EXPECT_TRUE(_log.Contains("(CommandsInvoker) Command: SlowDownCommand Executed."));
}

TEST_F(CommandsInvokerTest, ExecuteOfNullThrows)
{
    try {
        _invoker.Execute(nullptr);
        FAIL() << "expected a throw";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Execute Command is null!");
    }
}

TEST_F(CommandsInvokerTest, BatchRunsInOrderAndEmpties)
{
    _invoker.AddCommand(std::make_shared<SlowDownCommand>());
    _invoker.AddCommand(std::make_shared<SlowDownCommand>());
    _invoker.BatchExecute();
    EXPECT_EQ(g_ran.size(), 2u);
    EXPECT_EQ(_invoker.Count(), 0u);
    _invoker.BatchExecute(); // empty: nothing
    EXPECT_EQ(g_ran.size(), 2u);
}

TEST_F(CommandsInvokerTest, FailingCommandStopsTheBatchAndKeepsIt)
{
    _invoker.AddCommand(std::make_shared<SlowDownCommand>());
    _invoker.AddCommand(std::make_shared<FailingCommand>());
    _invoker.AddCommand(std::make_shared<SlowDownCommand>());
    EXPECT_THROW(_invoker.BatchExecute(), std::runtime_error);
    EXPECT_EQ(g_ran.size(), 1u);
    EXPECT_EQ(_invoker.Count(), 3u);
}

} // namespace
} // namespace Game::Core
