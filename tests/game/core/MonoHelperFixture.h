#pragma once
// Shared fixture of the scheduling host tests: a fresh current World with the
// frame-delta cap lifted (so a test can run one 2.5 s frame), a helper that
// has forgotten any earlier host, and a log capture.
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/MonoHelper.h"
#include "game/core/MonoInstance.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Game::Core::Testing {

class MonoHelperFixture : public ::testing::Test {
protected:
    MonoHelperFixture()
    {
        MonoHelper::Reset();
        world.MakeCurrent();
        world.GetClock().SetMaxDelta(std::numeric_limits<double>::infinity());
    }

    void Frames(int count, double delta = 0.02)
    {
        for (int i = 0; i < count; ++i) {
            world.Frame(delta);
        }
    }

    Engine::Core::LogCapture log;
    Engine::Core::World world;
};

/// A routine that notes its steps into a journal; ends after `waits` frames.
inline Engine::Core::Routine Steps(std::vector<std::string>* journal, std::string name, int waits)
{
    journal->push_back(name + ".begin");
    for (int i = 0; i < waits; ++i) {
        co_yield Engine::Core::WaitFrame{};
        journal->push_back(name + ".step");
    }
    journal->push_back(name + ".end");
}

} // namespace Game::Core::Testing
