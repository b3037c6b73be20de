/*
 * Drives MonoHelper through a simulated world: the tests start or post routines, add timers and
 * register handlers, step frames by hand and then compare g_journal with the expected entries.
 * Routines, listeners and callbacks all append to that one list, so it shows order as well as
 * occurrence. The scheduling host is created on first use or found in the scene, and what happens
 * before it exists and after it is destroyed is tested too. Within a frame, posted work is drained
 * first, then listeners run, then timers.
 */
#include "MonoHelperFixture.h"

#include <chrono>
#include <stdexcept>

namespace Game::Core::Testing {
namespace {

using namespace std::chrono_literals;
using Engine::Core::Routine;
using Engine::Core::WaitFrame;

// Global so that coroutine bodies and lambdas without captures can write to it.
std::vector<std::string> g_journal;

// A per-frame and pause listener that is an engine component, so its
// handlers know when it is gone.
class Listener : public Engine::Core::Component {
public:
    // The object's name goes into the entry so that two listeners in one test can be told apart,
    // as in kept.frame and doomed.frame.
    void OnFrame() { g_journal.push_back(GetGameObject().Name() + ".frame"); }
    void OnPause(bool paused) { g_journal.push_back(std::string("pause:") + (paused ? "true" : "false")); }
};

// The string is taken by value: the coroutine frame then holds its own copy, and a routine posted
// now and run in a later frame does not read a dead temporary.
Routine Note(std::string what)
{
    g_journal.push_back(what);
    co_return;
}

// Posts while it is itself running as posted work, which shows that a drain goes on until the
// queue is empty and does not stop at what was there when it began.
Routine PostAgain()
{
    g_journal.push_back("first");
    MonoHelper::StartCoroutineOnMainThread(Note("posted by posted"));
    co_return;
}

Routine FailAfterAFrame()
{
    // The wait moves the throw into a later resume, so the exception cannot come out of the call
    // that starts the routine.
    co_yield WaitFrame{};
    throw std::runtime_error("routine failed");
}

// Yielding a routine waits for it, and its exception comes out again at the co_yield, where a
// normal catch takes it. This routine then ends without an error, and its completion callback must
// see it that way.
Routine CatchesNestedFailure()
{
    try {
        co_yield FailAfterAFrame();
    } catch (const std::runtime_error& e) {
        g_journal.push_back(std::string("caught:") + e.what());
    }
}

// Posts once from LateUpdate: after the host's drain of that frame.
class LatePoster : public Engine::Core::Component {
public:
    void LateUpdate() override
    {
        // Posts in the first LateUpdate only, so the amount of queued work is known when the host
        // goes.
        if (!_posted) {
            _posted = true;
            MonoHelper::StartCoroutineOnMainThread(Note("discarded"));
        }
    }

private:
    bool _posted = false;
};

class MonoHelperTest : public MonoHelperFixture {
protected:
    // GoogleTest builds a new fixture object for each test, so clearing here keeps entries of one
    // test out of the next.
    MonoHelperTest() { g_journal.clear(); }

    Listener& MakeListener(const std::string& name) { return world.CreateGameObject(name).AddComponent<Listener>(); }
};

// The first Instance() creates the host and logs one line, the second returns the same pointer,
// and after destruction no replacement is made. From then on AddTimer gives nullptr and
// StartCoroutine a handle that tests false.
TEST_F(MonoHelperTest, HostIsCreatedOncePersistentAndNotReplacedAfterItIsGone)
{
    MonoInstance* host = MonoHelper::Instance();
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(host->GetGameObject().Name(), "MonoGameHelper");
    EXPECT_EQ(MonoHelper::Instance(), host);
    EXPECT_EQ(log.Lines(), std::vector<std::string>{"(MonoHelper) MonoInstance is created"});

    world.Destroy(host->GetGameObject());
    // Destruction is deferred to the end of a frame, so a frame has to pass before the host counts
    // as gone.
    Frames(1);
    EXPECT_EQ(MonoHelper::Instance(), nullptr);
    EXPECT_EQ(MonoHelper::AddTimer(
                  1s, [] {}, "t"),
              nullptr);
    EXPECT_FALSE(MonoHelper::StartCoroutine(Note("never")));
    EXPECT_TRUE(log.Contains("(MonoHelper) routine not started: the scheduling host has been destroyed"));
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(MonoHelperTest, ExistingHostInTheSceneIsFound)
{
    // Placed before the first MonoHelper call, which would otherwise create a host of its own. The
    // object's name is not the usual one, so the search must go by component.
    auto& placed = world.CreateGameObject("Placed").AddComponent<MonoInstance>();
    EXPECT_EQ(MonoHelper::Instance(), &placed);
    EXPECT_TRUE(log.Contains("(MonoHelper) MonoInstance is founded"));
}

TEST_F(MonoHelperTest, RoutinesRunOnTheHostAndStopByHandleOrName)
{
    const auto byHandle = MonoHelper::StartCoroutine(Steps(&g_journal, "a", 5));
    MonoHelper::StartCoroutine("named", Steps(&g_journal, "b", 5));
    MonoHelper::StartCoroutine(Steps(&g_journal, "c", 1));
    EXPECT_EQ(g_journal, (std::vector<std::string>{"a.begin", "b.begin", "c.begin"})); // ran up to the first wait
    // After this frame c, with its single step, has run out, while a and b still have steps to go.
    // The two stops must silence exactly those, one by handle and one by name.
    Frames(1);
    MonoHelper::StopCoroutine(byHandle);
    MonoHelper::StopCoroutine("named");
    g_journal.clear();
    Frames(3);
    EXPECT_TRUE(g_journal.empty());

    MonoHelper::StartCoroutine(Steps(&g_journal, "d", 3));
    MonoHelper::StopAllCoroutines();
    Frames(2);
    EXPECT_EQ(g_journal, std::vector<std::string>{"d.begin"});
}

TEST_F(MonoHelperTest, PostedWorkRunsInTheWorldsDrainBeforeTheHostsListenersAndTimers)
{
    Listener& listener = MakeListener("listener");
    MonoHelper::AddOnUpdate(MakeHandler<&Listener::OnFrame>(&listener));
    // A zero interval is due in every frame, so a single frame is enough to place the timer after
    // the listener.
    MonoHelper::AddTimer(
        0s, [] { g_journal.push_back("timer"); }, "t");
    MonoHelper::StartCoroutineOnMainThread(PostAgain());
    MonoHelper::StartCoroutineOnMainThread(Note("second"));
    EXPECT_TRUE(g_journal.empty());              // posted work waits for the frame's drain
    EXPECT_EQ(world.MainThread().Pending(), 2u); // on the one main-thread queue there is
    Frames(1);
    // The World drains its queue (step 3) before the updates (step 4); work
    // posted by posted work runs in the same drain.
    EXPECT_EQ(g_journal, (std::vector<std::string>{"first", "second", "posted by posted", "listener.frame", "timer"}));
}

TEST_F(MonoHelperTest, WorkPostedBeforeTheHostExistsWaitsForIt)
{
    MonoHelper::StartCoroutineOnMainThread(Note("early"));
    Frames(1);
    EXPECT_TRUE(g_journal.empty());
    // An empty queue does not mean that the work has run: the drain took the entry, but it is held
    // back until a host exists and another frame passes.
    EXPECT_EQ(world.MainThread().Pending(), 0u);
    MonoHelper::Instance();
    Frames(1);
    EXPECT_EQ(g_journal, std::vector<std::string>{"early"});
}

// A timer and a seconds-wait of the same span count on the same clock, so
// they end in the same frame whichever frame they start in.
TEST_F(MonoHelperTest, TimerAndSecondsWaitOfOneSpanTakeTheSameFrames)
{
    MonoHelper::Instance();
    int mismatches = 0;
    // Each round starts at another clock value, so rounding in the summed frame times would show
    // up as a round in which one of the two ends a frame earlier than the other.
    for (int start = 0; start < 300; ++start) {
        int timerFrame = -1;
        int waitFrame = -1;
        int frame = 0;
        // Keeps the frame of the first call, since the timer repeats. The id differs per round
        // because a stopped timer's id stays taken until the next frame.
        auto timer = MonoHelper::AddTimer(
            0.1s, [&] { timerFrame = timerFrame < 0 ? frame : timerFrame; }, "span" + std::to_string(start));
        // The pointers are parameters, not captures: parameters are copied into the coroutine
        // frame, while captures live in the lambda object, which dies with the round.
        auto wait = [](int* at, int* now) -> Routine {
            co_yield Engine::Core::WaitSeconds{0.1f};
            *at = *now;
        };
        MonoHelper::StartCoroutine(wait(&waitFrame, &frame));
        // The cap of 20 frames turns a timer or wait that never ends into a failed check instead
        // of a hang. At 1/60 s per frame, 0.1 s takes 6 frames.
        while ((timerFrame < 0 || waitFrame < 0) && frame < 20) {
            ++frame;
            world.Frame(1.0 / 60.0);
        }
        timer->Stop();
        mismatches += timerFrame != waitFrame ? 1 : 0;
        ASSERT_EQ(waitFrame, 6) << "start " << start;
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(MonoHelperTest, OneLongFrameCallsATimerOnceAndTheNextFrameAgain)
{
    int calls = 0;
    MonoHelper::AddTimer(
        1s, [&] { ++calls; }, "long");
    // 2.5 s holds two due calls of a 1 s timer. The long frame makes the first and the next short
    // one the second; about half a second is then left, too little for a third.
    world.Frame(2.5);
    EXPECT_EQ(calls, 1);
    world.Frame(0.01);
    EXPECT_EQ(calls, 2);
    world.Frame(0.01);
    EXPECT_EQ(calls, 2);
}

TEST_F(MonoHelperTest, TimersFollowScaledTime)
{
    int calls = 0;
    MonoHelper::AddTimer(
        1s, [&] { ++calls; }, "scaled");
    // At scale 0 the three frames of 1 s add nothing to the timer, so the frame after the scale is
    // back at 1 brings the first call.
    world.GetClock().SetTimeScale(0);
    Frames(3, 1.0);
    EXPECT_EQ(calls, 0);
    world.GetClock().SetTimeScale(1);
    Frames(1, 1.0);
    EXPECT_EQ(calls, 1);
}

TEST_F(MonoHelperTest, StopThenAddTheSameIdNeedsAFrame)
{
    ASSERT_NE(MonoHelper::AddTimer(
                  1s, [] {}, "gameTimer"),
              nullptr);
    // Stopping only marks the timer; its id is released by the next frame's sweep. Code that
    // restarts a timer under the same id has to let a frame pass.
    MonoHelper::StopTimer("gameTimer");
    EXPECT_EQ(MonoHelper::AddTimer(
                  1s, [] {}, "gameTimer"),
              nullptr);
    Frames(1);
    EXPECT_NE(MonoHelper::AddTimer(
                  1s, [] {}, "gameTimer"),
              nullptr);
}

TEST_F(MonoHelperTest, ListenersAreAddedOnceRemovedByEqualityAndSkippedOnceDestroyed)
{
    Listener& kept = MakeListener("kept");
    Listener& doomed = MakeListener("doomed");
    MonoHelper::AddOnUpdate(MakeHandler<&Listener::OnFrame>(&kept));
    // A second handler for the same object and method equals the first, so this add is ignored.
    // The same equality lets a newly made handler remove the old one below.
    MonoHelper::AddOnUpdate(MakeHandler<&Listener::OnFrame>(&kept));
    MonoHelper::AddOnUpdate(MakeHandler<&Listener::OnFrame>(&doomed));
    Frames(1);
    EXPECT_EQ(g_journal, (std::vector<std::string>{"kept.frame", "doomed.frame"}));

    world.Destroy(doomed.GetGameObject()); // never removed its listener
    Frames(1);
    g_journal.clear();
    Frames(1);
    EXPECT_EQ(g_journal, std::vector<std::string>{"kept.frame"});

    MonoHelper::RemoveOnUpdate(MakeHandler<&Listener::OnFrame>(&kept));
    g_journal.clear();
    Frames(1);
    EXPECT_TRUE(g_journal.empty());
    // A try block is used because the message is checked as well as the type.
    try {
        MonoHelper::AddOnUpdate(Handler<>());
        ADD_FAILURE() << "an empty handler was accepted";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "OnUpdate cannot be an Anonymous delegate");
    }
}

TEST_F(MonoHelperTest, PauseAndQuitAreLoggedAndHeard)
{
    Listener& listener = MakeListener("l");
    // Added twice on purpose: each pause change must still give one entry.
    MonoHelper::AddAppPause(MakeHandler<&Listener::OnPause>(&listener));
    MonoHelper::AddAppPause(MakeHandler<&Listener::OnPause>(&listener));
    world.SendApplicationPause(true);
    EXPECT_TRUE(MonoHelper::Instance()->Paused());
    world.SendApplicationPause(false);
    MonoHelper::RemoveAppPause(MakeHandler<&Listener::OnPause>(&listener));
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    EXPECT_EQ(g_journal, (std::vector<std::string>{"pause:true", "pause:false"}));
    EXPECT_TRUE(log.Contains("(MonoInstance) Application pause changed: True"));
    EXPECT_TRUE(log.Contains("(MonoInstance) Application pause changed: False"));
    EXPECT_TRUE(log.Contains("(MonoInstance) On App Quit"));
}

TEST_F(MonoHelperTest, DestroyedHostDropsItsTimersAndDiscardsPostedWork)
{
    MonoInstance* host = MonoHelper::Instance();
    int calls = 0;
    MonoHelper::AddTimer(
        0s, [&] { ++calls; }, "t");
    world.CreateGameObject("poster").AddComponent<LatePoster>();
    world.Destroy(host->GetGameObject());
    Frames(1); // the host still updates this frame, then goes with the late post queued
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(g_journal.empty());
    // The old host is gone and is not replaced, so this entry stays pending until Reset() allows a
    // new one to be created.
    MonoHelper::StartCoroutineOnMainThread(Note("left for a later host"));

    // A new host (new world) runs only what was posted after the discard.
    MonoHelper::Reset();
    MonoHelper::Instance();
    Frames(1);
    EXPECT_EQ(g_journal, std::vector<std::string>{"left for a later host"});
    // Discarded, not run: no routine was offered to the dying host.
    EXPECT_FALSE(log.Contains("cannot start"));
}

TEST_F(MonoHelperTest, SafeRoutineReportsItsEndOnce)
{
    // make is a plain function pointer, which lambdas without captures convert to, so the table
    // can be const and still give a new Routine when its case runs.
    struct Case {
        const char* name;
        Routine (*make)();
        std::vector<std::string> journal;
        bool failed;
    };
    const Case cases[] = {
        {"ends", [] { return Steps(&g_journal, "s", 2); }, {"s.begin", "s.step", "s.step", "s.end", "done"}, false},
        {"throws", [] { return FailAfterAFrame(); }, {"done"}, true},
        {"nested failure caught inside",
         [] { return CatchesNestedFailure(); },
         {"caught:routine failed", "done"},
         false},
    };
    for (const Case& c : cases) {
        g_journal.clear();
        std::exception_ptr error;
        int reports = 0;
        // A null exception_ptr means a normal end. Five frames are more than the longest case
        // needs, so a second report would be counted.
        MonoHelper::StartSafeCoroutine(c.make(), [&](std::exception_ptr e) {
            error = e;
            ++reports;
            g_journal.push_back("done");
        });
        Frames(5);
        EXPECT_EQ(reports, 1) << c.name;
        EXPECT_EQ(error != nullptr, c.failed) << c.name;
        EXPECT_EQ(g_journal, c.journal) << c.name;
    }
    EXPECT_THROW(MonoHelper::StartSafeCoroutine(Note("x"), nullptr), std::invalid_argument);
}

// Three one-frame steps must end in the third frame with the wrapper as well, so it may not add a
// frame of its own. The five entries are the begin, three steps and the end.
TEST_F(MonoHelperTest, SafeRoutineWaitsExactlyAsTheInnerOne)
{
    Listener& owner = MakeListener("owner");
    bool done = false;
    MonoHelper::StartSafeCoroutineEx(owner, Steps(&g_journal, "s", 3), [&](std::exception_ptr) { done = true; });
    Frames(2);
    EXPECT_FALSE(done);
    Frames(1);
    EXPECT_TRUE(done);
    EXPECT_EQ(g_journal.size(), 5u);
}

} // namespace
} // namespace Game::Core::Testing
