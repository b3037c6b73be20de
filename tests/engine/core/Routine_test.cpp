// Routines: waits, nesting, stopping, exceptions, and their life with their host.
#include "CoreTestSupport.h"

#include "engine/core/Log.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Routine notes go into the shared journal that Take() empties, so they come out in one sequence
// with the callbacks recorded by components.
std::vector<std::string>& Steps() { return Journal(); }

class Host : public Component {};

class RoutineTest : public CoreFixture {
protected:
    // The base fixture is built before this initialiser runs, so world is ready to create the
    // host.
    RoutineTest() : host(world.CreateGameObject("Host").AddComponent<Host>()) {}
    Host& host;
};

// The label is taken by value because a coroutine keeps its parameters in its frame; a reference
// to the caller's temporary would dangle after the first wait. make is a plain function pointer,
// which a lambda without captures converts to, and it builds a fresh wait for each round. With "r"
// and 2 the notes are r.begin, r.0, r.1, and the resume that notes r.1 also runs off the end.
Routine Noting(Yield (*make)(), std::string label, int repeats)
{
    Steps().push_back(label + ".begin");
    for (int i = 0; i < repeats; ++i) {
        co_yield make();
        Steps().push_back(label + "." + std::to_string(i));
    }
}

TEST_F(RoutineTest, StartingRunsSynchronouslyToTheFirstWait)
{
    host.StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "r", 2));
    EXPECT_EQ(Take(), (Calls{"r.begin"}));
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"r.0"}));
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"r.1"}));
    // The count is already zero here because the resume that noted r.1 also finished the body; no
    // extra frame is needed to retire the routine.
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, OneFrameWaitStartedInsideAFrameResumesInTheNextFrame)
{
    struct Starter : Component {
        void Update() override
        {
            // Without the flag the second frame would start another routine and add a second
            // u.begin to the expected calls.
            if (!started) {
                started = true;
                StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "u", 1));
            }
        }
        bool started = false;
    };
    world.CreateGameObject("S").AddComponent<Starter>();
    world.Frame(0.001);
    // The routine began during this frame's Update, so a u.0 here would mean that its one-frame
    // wait had ended in the frame that started it.
    EXPECT_EQ(Take(), (Calls{"u.begin"}));
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"u.0"}));
}

// The note carries the frame number of the resume, so a test can pin down the exact frame in which
// the wait ended.
Routine WaitSecondsThenNote(double seconds)
{
    co_yield WaitSeconds{seconds};
    Steps().push_back("done@" + std::to_string(Time::FrameCount()));
}

TEST_F(RoutineTest, SecondsWaitUsesScaledTimeAndFreezesAtTimeScaleZero)
{
    // Traced in scaled time: 4 frames give 0.08 s, 50 paused frames add nothing, and two frames at
    // half speed add 0.01 s each and reach 0.10 s. That makes 4 + 50 + 2 = 56 frames, hence
    // done@56.
    host.StartRoutine(WaitSecondsThenNote(0.1)); // 5 frames of 0.02 s
    Frames(4);
    EXPECT_TRUE(Take().empty());
    world.GetClock().SetTimeScale(0);
    Frames(50);
    EXPECT_TRUE(Take().empty()) << "frozen while paused";
    world.GetClock().SetTimeScale(0.5f);
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "half speed: only 0.01 s passed";
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"done@56"}));
}

// Frames is the wait divided by the frame length, for example 0.25 s at 1/60 s is 15 frames. The
// wait must end in exactly that frame, neither one earlier nor one later.
struct SpanCase {
    double Seconds;
    double FrameDelta;
    int Frames;
};

class SecondsSpan : public CoreFixture, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(SecondsSpan, SameWaitTakesTheSameFramesWhicheverFrameItBeginsIn)
{
    const SpanCase& c = GetParam();
    Host& h = world.CreateGameObject("H").AddComponent<Host>();
    // A frame of 1/60 s has no exact binary value, so the rounding of the summed clock differs
    // with the starting point. Each pass uses Frames + 1 frames, 7 for the 6-frame case, so the
    // 120 waits begin at different clock values and a comparison sensitive to rounding would show
    // up in some of them.
    for (int begin = 0; begin < 120; ++begin) {
        h.StartRoutine(WaitSecondsThenNote(c.Seconds));
        // One frame short of the full span the routine must still be waiting; the single frame
        // after it must end the wait.
        Frames(c.Frames - 1, c.FrameDelta);
        ASSERT_TRUE(Take().empty()) << "begun after frame " << begin;
        Frames(1, c.FrameDelta);
        ASSERT_EQ(Take().size(), 1u) << "begun after frame " << begin;
        Frames(1, c.FrameDelta); // the next wait begins one frame later
    }
}

// The float cases lie slightly above the decimal value, so a plain comparison after 6 frames of
// 1/60 s would find 0.1f not yet reached and take a seventh frame.
INSTANTIATE_TEST_SUITE_P(Cases, SecondsSpan,
                         ::testing::Values(SpanCase{0.1, 1.0 / 60, 6}, SpanCase{0.25, 1.0 / 60, 15},
                                           SpanCase{0.1, 1.0 / 30, 3}, SpanCase{0.3, 0.1, 3},
                                           SpanCase{1.0, 1.0 / 60, 60},
                                           // From a float setting: 0.1f holds 0.1000000015, read as the 0.1 written.
                                           SpanCase{0.1f, 1.0 / 60, 6}, SpanCase{0.3f, 0.1, 3}));

TEST_F(RoutineTest, ZeroSecondsWaitsOneFrame)
{
    // A zero wait still suspends: nothing is noted inside StartRoutine, and the resume comes in
    // frame 1.
    host.StartRoutine(WaitSecondsThenNote(0));
    EXPECT_TRUE(Take().empty());
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"done@1"}));
}

TEST_F(RoutineTest, UntilIsCheckedOncePerFrameFromTheNextFrameOn)
{
    int checks = 0;
    bool ready = false;
    // The lambda has no captures and takes its references as parameters. Captures would live in
    // the lambda object, not in the coroutine frame, while parameters are kept in the frame. The
    // condition inside then refers to the test's own variables, which outlive the routine.
    auto routine = [](int& checks, bool& ready) -> Routine {
        co_yield WaitUntil{[&checks, &ready] {
            ++checks;
            return ready;
        }};
        Steps().push_back("until.done");
    };
    host.StartRoutine(routine(checks, ready));
    // Starting the routine stores the condition without calling it, so the first check belongs to
    // the next frame.
    EXPECT_EQ(checks, 0);
    Frames(3);
    EXPECT_EQ(checks, 3);
    ready = true;
    Frames(1);
    EXPECT_EQ(checks, 4);
    EXPECT_EQ(Take(), (Calls{"until.done"}));
    // One more frame shows that a condition which has returned true is not called again.
    Frames(1);
    EXPECT_EQ(checks, 4);
}

TEST_F(RoutineTest, ConditionThatStopsItsOwnRoutineOrThrowsIsHandled)
{
    // The stopper takes this handle by reference because it is still empty when the routine object
    // is made. StartRoutine fills it on return, and the condition first runs in a later frame, so
    // it reads the filled handle.
    RoutineHandle self;
    auto stopper = [](Host& h, RoutineHandle& me) -> Routine {
        co_yield WaitUntil([&h, &me] {
            // The routine is stopped while its own condition is still being evaluated. The
            // condition then returns true, and the stop must win over that result, so "never" must
            // not be noted.
            h.StopRoutine(me);
            return true;
        });
        Steps().push_back("never");
    };
    self = host.StartRoutine(stopper(host, self));
    auto thrower = []() -> Routine {
        try {
            // An exception from the condition comes out of this co_yield inside the routine, which
            // lets the routine's own catch block handle it.
            co_yield WaitUntil([]() -> bool { throw std::runtime_error("bad condition"); });
        } catch (const std::exception& e) {
            Steps().push_back(std::string("routine caught: ") + e.what());
        }
    };
    host.StartRoutine(thrower());
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"routine caught: bad condition"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(RoutineTest, AsyncOperationIsPolledUntilDone)
{
    auto op = std::make_shared<AsyncOperation>();
    // The shared pointer is a parameter and so stays in the coroutine frame, which keeps the
    // operation alive for the Failed() check after the wait.
    auto routine = [](std::shared_ptr<AsyncOperation> op) -> Routine {
        co_yield WaitAsync{op};
        Steps().push_back(op->Failed() ? "failed" : "loaded");
    };
    host.StartRoutine(routine(op));
    Frames(3);
    EXPECT_TRUE(Take().empty());
    // Completing the operation between frames resumes nothing by itself; the routine notices it
    // when the next frame polls.
    op->Complete();
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"loaded"}));
}

// Waits for the physics step and notes the clock it sees there.
Routine HopOn()
{
    co_yield WaitPhysicsStep{};
    Steps().push_back("hop@" + std::to_string(Time::FixedNow()) + " now=" + std::to_string(Time::Now()));
}

TEST_F(RoutineTest, PhysicsStepWaitResumesInThePhysicsPhaseOnlyInFramesWithAStep)
{
    // The physics step is 0.02 s, so the first frame of 0.01 s leaves half a step outstanding and
    // the second completes it. std::to_string prints six decimals, hence 0.020000 for both clocks.
    host.StartRoutine(HopOn());
    world.Frame(0.01); // no step due yet
    EXPECT_TRUE(Take().empty());
    world.Frame(0.01); // first step at 0.02
    EXPECT_EQ(Take(), (Calls{"hop@0.020000 now=0.020000"})) << "Now() is the physics clock there";
}

TEST_F(RoutineTest, EndOfFrameWaitResumesInTheSameFrameAfterRendering)
{
    struct Probe : ISystem {
        void OnRender() override { Steps().push_back("render"); }
    } probe;
    world.AddSystem(probe);
    host.StartRoutine(Noting([] { return Yield(WaitEndOfFrame{}); }, "eof", 2));
    // Drops the eof.begin noted by the synchronous start, so the next check holds just what the
    // frame itself did.
    Take();
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"render", "eof.0"}));
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"render", "eof.1"}));
    // The probe is a local that the world refers to, and the world outlives it, so it must be
    // taken out before the test returns.
    world.RemoveSystem(probe);
}

Routine Inner(std::string label)
{
    Steps().push_back(label + ".start");
    co_yield WaitFrame{};
    Steps().push_back(label + ".end");
}

// Yielding a routine suspends the parent until the child has ended. The child runs to its own
// first wait at once, and the parent goes on in the same frame in which the child finishes.
Routine Outer()
{
    Steps().push_back("outer.start");
    co_yield Inner("a");
    Steps().push_back("outer.middle");
    co_yield Inner("b");
    Steps().push_back("outer.end");
}

TEST_F(RoutineTest, NestedRoutineStartsAtOnceAndTheParentResumesWhenItEnds)
{
    host.StartRoutine(Outer());
    EXPECT_EQ(Take(), (Calls{"outer.start", "a.start"}));
    Frames(1);
    // One resume carries the chain from the end of the first child through the parent and into the
    // second child, so nesting costs no frames beyond the children's own waits.
    EXPECT_EQ(Take(), (Calls{"a.end", "outer.middle", "b.start"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"b.end", "outer.end"}));
}

// The scheduling host's safe wrapper: steps its inner routine by hand, yields
// whatever it yields, and catches what a step throws.
Routine SafeWrapper(Routine inner)
{
    for (;;) {
        bool more = false;
        try {
            // MoveNext() runs the inner body up to its next yield and returns false when the body
            // has ended. What the body throws comes out of this call, inside the try block.
            more = inner.MoveNext();
        } catch (const std::exception& e) {
            Steps().push_back(std::string("caught: ") + e.what());
            co_return;
        }
        if (!more) {
            break;
        }
        // The yield is moved out because it may own a nested routine, as the second one from
        // Failing does. The wrapper then waits on it as on a yield of its own, and steps the inner
        // routine again only after that wait is over.
        co_yield std::move(inner.Current());
    }
    Steps().push_back("wrapper.end");
}

// Under the wrapper the 0.04 s wait takes two frames of 0.02 s, and the nested routine takes a
// third. The throw comes in that third frame, right after nested.end, and the wrapper leaves
// through its catch block, so wrapper.end is not noted.
Routine Failing()
{
    Steps().push_back("failing.1");
    co_yield WaitSeconds{0.04};
    Steps().push_back("failing.2");
    co_yield Inner("nested");
    throw std::runtime_error("step failed");
}

TEST_F(RoutineTest, WrapperThatYieldsWhatItsInnerRoutineYieldsIsHonouredAndCatchesItsExceptions)
{
    host.StartRoutine(SafeWrapper(Failing()));
    EXPECT_EQ(Take(), (Calls{"failing.1"}));
    Frames(1);
    EXPECT_TRUE(Take().empty()) << "the inner seconds-wait is honoured";
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"failing.2", "nested.start"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"nested.end", "caught: step failed"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

Routine ThrowsAfterAFrame()
{
    co_yield WaitFrame{};
    throw std::runtime_error("inner broke");
}

Routine CatchesNested()
{
    try {
        co_yield ThrowsAfterAFrame();
    } catch (const std::exception& e) {
        Steps().push_back(std::string("parent caught: ") + e.what());
    }
    // C++ does not allow co_yield inside a catch block, so the parent waits after it. The extra
    // wait shows that a routine which caught a child's exception is still scheduled normally.
    co_yield WaitFrame{};
    Steps().push_back("parent goes on");
}

TEST_F(RoutineTest, ExceptionOfANestedRoutineIsThrownAtTheParentsYield)
{
    host.StartRoutine(CatchesNested());
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"parent caught: inner broke"}));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"parent goes on"}));
}

TEST_F(RoutineTest, UncaughtExceptionIsLoggedAndEndsOnlyThatRoutine)
{
    LogCapture log;
    host.StartRoutine("broken", ThrowsAfterAFrame());
    // The second routine needs three frames, so after one frame it can be gone only if the failure
    // of the first had taken it down too.
    RoutineHandle other = host.StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "ok", 3));
    Frames(1);
    EXPECT_TRUE(log.Contains("routine 'broken' on 'Host' threw: inner broke"));
    EXPECT_TRUE(world.Routines().IsRunning(other));
}

TEST_F(RoutineTest, StopByHandleByNameAndAll)
{
    auto frames = [] { return Yield(WaitFrame{}); };
    RoutineHandle a = host.StartRoutine("a", Noting(frames, "a", 5));
    host.StartRoutine("b", Noting(frames, "b", 5));
    // Two routines share the name "b" under different labels; stopping by name must end both, not
    // just the first one found.
    host.StartRoutine("b", Noting(frames, "b2", 5));
    host.StartRoutine("c", Noting(frames, "c", 5));
    Take();
    host.StopRoutine(a);
    // The explicit string_view selects stopping by name rather than by handle.
    host.StopRoutine(std::string_view("b"));
    Frames(1);
    EXPECT_EQ(Take(), (Calls{"c.0"}));
    EXPECT_FALSE(world.Routines().IsRunning(a));
    host.StopAllRoutines();
    Frames(1);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(world.Routines().Count(), 0u);
    host.StopRoutine(a); // stale: ignored
}

Routine StopsItself(Component& self)
{
    Steps().push_back("before");
    // This runs inside the routine's own body, before its first yield. The running frame must not
    // be freed during the call, since control returns into it; the routine is dropped once it
    // reaches the co_yield below.
    self.StopAllRoutines();
    co_yield WaitFrame{};
    Steps().push_back("never");
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextYield)
{
    host.StartRoutine(StopsItself(host));
    Frames(2);
    EXPECT_EQ(Take(), (Calls{"before"}));
    EXPECT_EQ(world.Routines().Count(), 0u);
}

// Act does one thing to the host or its object, and Survives tells whether a routine started
// before it must still be running afterwards.
struct HostLifeCase {
    const char* Name;
    void (*Act)(World&, Host&);
    bool Survives;
};

class RoutineHostLife : public CoreFixture, public ::testing::WithParamInterface<HostLifeCase> {};

TEST_P(RoutineHostLife, RoutineDiesWithItsObjectButNotWithItsComponentsEnabledFlag)
{
    Host& h = world.CreateGameObject("H").AddComponent<Host>();
    // With 100 repeats the routine cannot end by itself within the two frames below, so its state
    // at the check depends on Act alone.
    RoutineHandle r = h.StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "r", 100));
    GetParam().Act(world, h);
    Frames(2);
    EXPECT_EQ(world.Routines().IsRunning(r), GetParam().Survives);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RoutineHostLife,
    ::testing::Values(HostLifeCase{"ComponentDisabled", [](World&, Host& h) { h.SetEnabled(false); }, true},
                      HostLifeCase{"ObjectDeactivated", [](World&, Host& h) { h.GetGameObject().SetActive(false); },
                                   false},
                      HostLifeCase{"ParentDeactivated",
                                   [](World& w, Host& h) {
                                       GameObject& parent = w.CreateGameObject("Parent");
                                       h.GetTransform().SetParent(&parent.GetTransform());
                                       // The host object's own active flag is left alone here; it
                                       // becomes inactive through its parent, and that must stop
                                       // the routine just the same.
                                       parent.SetActive(false);
                                   },
                                   false},
                      HostLifeCase{"ObjectDestroyed", [](World& w, Host& h) { w.Destroy(h.GetGameObject()); }, false},
                      HostLifeCase{"ComponentDestroyed", [](World& w, Host& h) { w.Destroy(h); }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RoutineTest, DeactivatedHostStaysStoppedAfterReactivationAndRefusesNewRoutinesWhileInactive)
{
    LogCapture log;
    RoutineHandle r = host.StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "r", 100));
    host.GetGameObject().SetActive(false);
    // Activating the object again does not bring back routines that were stopped when it went
    // inactive.
    host.GetGameObject().SetActive(true);
    EXPECT_FALSE(world.Routines().IsRunning(r));
    host.GetGameObject().SetActive(false);
    // A refused start returns a handle that tests false and logs the routine's name; it does not
    // throw.
    EXPECT_FALSE(host.StartRoutine("late", Noting([] { return Yield(WaitFrame{}); }, "x", 1)));
    EXPECT_TRUE(log.Contains("routine 'late' cannot start"));
}

// Starts a member routine from its teardown hooks; it would tick into freed
// memory if it outlived the component.
struct RestartsOnTeardown : Component {
    int Ticks = 0;
    // A member coroutine keeps the this pointer in its frame, not a copy of the component, so each
    // resume writes Ticks through that pointer.
    Routine Tick()
    {
        for (;;) {
            co_yield WaitFrame{};
            ++Ticks;
        }
    }
    void OnDisable() override { StartRoutine("tick", Tick()); }
    void OnDestroy() override { StartRoutine("tick", Tick()); }
};

TEST_F(RoutineTest, ComponentDestroyedAloneRefusesRoutinesFromItsTeardownHooks)
{
    LogCapture log;
    auto& dying = host.GetGameObject().AddComponent<RestartsOnTeardown>();
    // Only the component is destroyed; its object stays alive and active. The refusal therefore
    // has to depend on the component's own teardown, not on the state of the object.
    world.Destroy(dying);
    Frames(2);
    EXPECT_EQ(world.Routines().Count(), 0u);
    EXPECT_TRUE(log.Contains("routine 'tick' cannot start: its component on 'Host' is being destroyed"));
}

TEST_F(RoutineTest, RoutineOnAPersistentHostSurvivesASceneChange)
{
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Next", [](World& w) { w.CreateGameObject("LevelRoot"); });
    world.Scenes().AddSource(source);
    GameObject& helper = world.CreateGameObject("MonoGameHelper");
    Host& persistent = helper.AddComponent<Host>();
    world.DontDestroyOnLoad(helper);
    // Both routines are long enough to outlast the test. They differ only in their hosts: this one
    // was moved out of the changing scene beforehand, while the other host goes with it.
    RoutineHandle survivor = persistent.StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "s", 100));
    RoutineHandle local = host.StartRoutine(Noting([] { return Yield(WaitFrame{}); }, "l", 100));
    world.Scenes().LoadScene("Next");
    EXPECT_TRUE(world.Routines().IsRunning(survivor));
    EXPECT_FALSE(world.Routines().IsRunning(local));
}

} // namespace
