/*
 * Runs InputSystem inside a World at time scale 0 and checks that a timed script still plays,
 * which it could not do on scaled time, as that would stand still.
 */
#include "engine/platform/InputSystem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine::Platform;

TEST(InputSystemTest, InputPhaseRunsOnUnscaledTimeSoPauseKeepsTheUiAlive)
{
    Engine::Core::World world;
    world.MakeCurrent();
    Input input;
    InputSystem system(input);
    world.AddSystem(system);
    Engine::Core::Time::SetTimeScale(0.0f); // the pause popup is open

    InputScript script;
    script.ByTime = true;
    InputEvent tap;
    tap.Kind = InputEventKind::PointerDown;
    tap.Source = PointerSource::Touch;
    tap.Position = {100, 100};
    // Frame 0 is unused because ByTime is set. The tap is due at 0.05 s, between the frames at
    // 0.04 and 0.06.
    script.Entries.push_back({0, 0.05, tap});
    input.Play(script);

    std::vector<std::size_t> events;
    for (int frame = 0; frame < 5; ++frame) {
        world.Frame(0.02);
        events.push_back(input.Pointers().Events().size());
    }
    EXPECT_EQ(events, (std::vector<std::size_t>{0, 0, 0, 1, 0})); // frame 3 is 0.06 s after frame 0
    EXPECT_EQ(input.Frame(), 4u);
    world.RemoveSystem(system);
}
