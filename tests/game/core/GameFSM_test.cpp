#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/core/Disposable.h"
#include "game/core/GameFSM.h"
#include "game/core/LoopState.h"
#include "game/core/ServiceLocator.h"

#include <gtest/gtest.h>

namespace Game::Core::Testing {
namespace {

std::vector<std::string> g_journal;

class NamedState : public BaseGameState {
public:
    explicit NamedState(std::string name) : _name(std::move(name)) {}
    std::string ToString() const override { return _name; }
    void OnEnter() override { g_journal.push_back(_name + ".enter fsm=" + (FSM ? "set" : "none")); }
    void OnExit() override { g_journal.push_back(_name + ".exit"); }

private:
    std::string _name;
};

class DisposableState final : public NamedState, public IDisposable {
public:
    using NamedState::NamedState;
    void Dispose() override { g_journal.push_back(ToString() + ".dispose"); }
};

// Enters the next state from its own entry, as the flow's callbacks do.
class ChainingState final : public NamedState {
public:
    using NamedState::NamedState;
    void OnEnter() override
    {
        NamedState::OnEnter();
        FSM->SetState(std::make_shared<NamedState>("Next"));
    }
};

TEST(GameFSMTest, TheOldStateLeavesBeforeTheNewOneEntersAndEveryChangeIsLoggedAndReported)
{
    g_journal.clear();
    Engine::Core::LogCapture log;
    ServiceLocator locator;
    GameFSM fsm(locator);
    std::vector<std::string> changes;
    fsm.OnStateChange.push_back([&](const StateChangeEvent& change) {
        changes.push_back(change.PrevState()->ToString() + ">" + change.CurrentState()->ToString());
    });

    auto first = std::make_shared<DisposableState>("First");
    fsm.SetState(first);
    EXPECT_EQ(first->Locator, &locator);
    fsm.SetState(std::make_shared<ChainingState>("Chain"));
    EXPECT_EQ(first->FSM, nullptr);
    EXPECT_EQ(fsm.State()->ToString(), "Next");
    EXPECT_EQ(g_journal, (std::vector<std::string>{"First.enter fsm=set", "First.exit", "First.dispose",
                                                   "Chain.enter fsm=set", "Chain.exit", "Next.enter fsm=set"}));
    // The first change has no previous state: it reports the current one twice.
    EXPECT_EQ(changes, (std::vector<std::string>{"First>First", "Chain>Next", "First>Chain"}));
    EXPECT_TRUE(log.Contains("(GameFSM) GameState current:  changed to: First"));
    EXPECT_TRUE(log.Contains("(GameFSM) GameState current: First changed to: Chain"));
}

enum class Pose { Idle, Ride, Jump, Crash };

TEST(LoopStateTest, SwitchesOnlyOnChangeAndAfterTheirDeadlineOnThePhysicsClock)
{
    Engine::Core::World world;
    world.MakeCurrent();
    std::vector<Pose> seen;
    LoopState<Pose> state(true, [&](Pose p) { seen.push_back(p); });
    Engine::Core::LogCapture log;

    state.SetState(Pose::Idle); // already current
    state.SetState(Pose::Ride);
    state.SetState(Pose::Jump, {Pose::Ride}); // skipped while riding
    EXPECT_TRUE(state.Check(Pose::Ride));
    EXPECT_TRUE(state.Check({Pose::Jump, Pose::Ride}));

    // A deadline 0.05 s ahead: pending until the physics clock has passed it.
    const double deadline = Engine::Core::Time::FixedNow() + 0.05;
    EXPECT_TRUE(state.SetStateAfter(Pose::Crash, deadline));
    world.Frame(0.04);                                            // two steps: 0.04
    EXPECT_TRUE(state.SetStateAfter(Pose::Crash, deadline + 10)); // the first deadline stays
    EXPECT_TRUE(state.Check(Pose::Ride));
    world.Frame(0.04); // 0.08 > 0.05
    EXPECT_TRUE(state.SetStateAfter(Pose::Crash, deadline));
    EXPECT_TRUE(state.Check(Pose::Crash));
    EXPECT_FALSE(state.SetStateAfter(Pose::Crash, deadline)); // current: nothing pending
    EXPECT_EQ(state.State, Pose::Crash);
    EXPECT_EQ(seen, (std::vector<Pose>{Pose::Ride, Pose::Crash}));
    EXPECT_TRUE(log.Contains("(LoopState) LoopState changed:3"));
}

} // namespace
} // namespace Game::Core::Testing
