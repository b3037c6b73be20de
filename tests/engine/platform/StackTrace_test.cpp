/*
 * Checks that the log returns a trace with at least one "  at " entry while the platform provider
 * is installed, and none after it is removed.
 */
#include "engine/core/Log.h"
#include "engine/platform/StackTrace.h"

#include <gtest/gtest.h>

TEST(StackTraceTest, LogHandsOutThePlatformTrace)
{
    Engine::Platform::StackTrace::InstallIntoLog();
    const std::string trace = Engine::Core::Log::CurrentStackTrace();
    EXPECT_NE(trace.find("  at "), std::string::npos) << trace;
    Engine::Core::Log::SetStackTraceProvider(nullptr);
    EXPECT_EQ(Engine::Core::Log::CurrentStackTrace(), "");
}
