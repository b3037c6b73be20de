// Clocks: physics catch-up, its cap, the delta cap, time scale, and the
// physics-phase context.
#include "CoreTestSupport.h"

#include <cmath>

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Counts its physics steps and notes the clocks it sees in them.
class StepProbe : public Component {
public:
    int Steps = 0;
    int Updates = 0;
    // The clocks start at 0 and do not run backwards, so -1 marks a hook that has not run yet.
    double NowInStep = -1;
    float DeltaInStep = -1;
    double NowInUpdate = -1;
    float DeltaInUpdate = -1;
    void FixedUpdate() override
    {
        ++Steps;
        // Overwritten by each step, so after a frame with several steps it holds the time of the
        // last one.
        NowInStep = Time::Now();
        DeltaInStep = Time::Delta();
    }
    void Update() override
    {
        ++Updates;
        NowInUpdate = Time::Now();
        DeltaInUpdate = Time::Delta();
    }
};

class TimeTest : public CoreFixture {
protected:
    // The base fixture's world exists before this initialiser runs. The reference stays good
    // because no test here destroys the probe's object.
    TimeTest() : probe(world.CreateGameObject("Probe").AddComponent<StepProbe>()) {}
    StepProbe& probe;
    Clock& clock() { return world.GetClock(); }
    // The physics clock may trail the frame clock by less than one step and may never lead it.
    // After a 0.05 s frame that reads 0.04 <= 0.05 < 0.06.
    void ExpectCatchUpInvariant()
    {
        EXPECT_LE(clock().FixedNow(), clock().FrameTime());
        EXPECT_LT(clock().FrameTime(), clock().FixedNow() + Clock::c_fixedStep);
    }
};

struct StepCase {
    double Delta;
    int Frames;
    int ExpectedSteps;
};

class StepCount : public TimeTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepCount, StepsFollowTheGameClockExactly)
{
    Frames(GetParam().Frames, GetParam().Delta);
    EXPECT_EQ(probe.Steps, GetParam().ExpectedSteps);
    ExpectCatchUpInvariant();
}

// Six frames of 1/60 s end exactly on 0.1 s, where the fifth step falls due, so a sum slightly
// short would give four. Three frames of 0.01 s reach 0.03 s and pass only the step at 0.02.
INSTANTIATE_TEST_SUITE_P(Cases, StepCount,
                         ::testing::Values(StepCase{1.0 / 60, 60,
                                                    50}, // 1 s of 60 Hz frames: 50 steps, none lost to rounding
                                           StepCase{1.0 / 60, 6, 5}, StepCase{0.02, 10, 10}, StepCase{0.01, 3, 1},
                                           StepCase{0.05, 4, 10}, StepCase{1.0 / 30, 30, 50}));

TEST_F(TimeTest, InsideAStepNowAndDeltaReadThePhysicsClock)
{
    world.Frame(0.05); // steps at 0.02 and 0.04
    EXPECT_EQ(probe.Steps, 2);
    EXPECT_DOUBLE_EQ(probe.NowInStep, 0.04);
    EXPECT_FLOAT_EQ(probe.DeltaInStep, 0.02f);
    EXPECT_DOUBLE_EQ(probe.NowInUpdate, 0.05);
    EXPECT_FLOAT_EQ(probe.DeltaInUpdate, 0.05f);
}

TEST_F(TimeTest, CatchUpIsCappedAtSixStepsAndThePhysicsClockSkipsTheRest)
{
    clock().SetMaxDelta(std::numeric_limits<double>::infinity());
    world.Frame(0.3); // 15 steps due
    EXPECT_EQ(probe.Steps, 6);
    ExpectCatchUpInvariant();
    // Had the nine skipped steps been kept as a debt, this frame would run six more instead of
    // one.
    world.Frame(0.02);
    EXPECT_EQ(probe.Steps, 7) << "no backlog carried into the next frame";
}

TEST_F(TimeTest, DeadlineSetToFrameNowIsPassedByTheNextStep)
{
    // One step runs at 0.02 and the deadline becomes 0.03. The next frame reaches 0.05 and its
    // step at 0.04 lies past the deadline.
    world.Frame(0.03);
    const double deadline = Time::Now();
    world.Frame(0.02);
    EXPECT_GE(probe.NowInStep, deadline);
}

TEST_F(TimeTest, FrameDeltaIsCappedByDefaultAndTheCapCanBeLifted)
{
    EXPECT_DOUBLE_EQ(clock().MaxDelta(), 1.0 / 3.0);
    world.Frame(2.5);
    EXPECT_FLOAT_EQ(probe.DeltaInUpdate, static_cast<float>(1.0 / 3.0));
    // The cap touches only the game delta; the unscaled one still reports the full 2.5 s.
    EXPECT_FLOAT_EQ(clock().UnscaledDelta(), 2.5f);

    clock().SetMaxDelta(std::numeric_limits<double>::infinity());
    const double before = Time::Now();
    world.Frame(2.5);
    EXPECT_FLOAT_EQ(probe.DeltaInUpdate, 2.5f) << "a single long frame delivers all of it";
    EXPECT_DOUBLE_EQ(Time::Now() - before, 2.5);
}

// The counter is held by reference, so it must outlive the last frame that resumes the routine.
// The loop has no exit of its own.
Routine CountFrames(int& frames)
{
    for (;;) {
        co_yield WaitFrame{};
        ++frames;
    }
}

TEST_F(TimeTest, TimeScaleZeroStopsStepsAndScaledTimeButNotFrames)
{
    int routineFrames = 0;
    probe.StartRoutine(CountFrames(routineFrames));
    world.Frame(0.02);
    const int steps = probe.Steps;
    const double now = Time::Now();
    clock().SetTimeScale(0);
    Frames(10);
    EXPECT_EQ(probe.Steps, steps);
    EXPECT_EQ(probe.Updates, 11);
    EXPECT_FLOAT_EQ(probe.DeltaInUpdate, 0.0f);
    EXPECT_DOUBLE_EQ(Time::Now(), now);
    // Eleven frames of 0.02 s: the one before the pause and the ten during it.
    EXPECT_NEAR(Time::UnscaledNow(), 0.22, 1e-9);
    EXPECT_EQ(Time::FrameCount(), 11u);
    EXPECT_EQ(routineFrames, 11) << "one-frame waits go on while paused";
    clock().SetTimeScale(0.5f);
    Frames(2);
    // Two frames of 0.02 s at half speed add 0.02 s of game time, which is exactly one physics
    // step.
    EXPECT_EQ(probe.Steps, steps + 1);
    EXPECT_FLOAT_EQ(probe.DeltaInUpdate, 0.01f);
}

TEST_F(TimeTest, BrokenPlatformDeltasCountAsZero)
{
    for (double bad : {-1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
        world.Frame(bad);
    }
    EXPECT_DOUBLE_EQ(Time::Now(), 0.0);
    EXPECT_EQ(probe.Steps, 0);
}

TEST_F(TimeTest, TimeScaleFromTypedInputStaysWithinRangeAndKeepsTheClocksSound)
{
    struct Case {
        float Input;
        float Scale;
    };
    const float inf = std::numeric_limits<float>::infinity();
    // NaN and negative input become 0, while huge or infinite input is held at 100.
    for (Case c : {Case{std::nanf(""), 0.0f}, Case{-2.0f, 0.0f}, Case{1e30f, 100.0f}, Case{inf, 100.0f}}) {
        clock().SetTimeScale(c.Input);
        EXPECT_EQ(clock().TimeScale(), c.Scale) << c.Input;
        const double before = Time::Now();
        world.Frame(0.02);
        // At scale 100 the frame adds 2 s, well over the default delta cap of 1/3 s, so the cap
        // has to act on the delta before scaling. A hundred steps fall due, and the clock check
        // after this line covers the skipped ones.
        EXPECT_DOUBLE_EQ(Time::Now() - before, 0.02 * c.Scale) << c.Input;
        ExpectCatchUpInvariant();
    }
}

TEST(ClockTest, LongRunsOf60HzFramesStayOnTheExactNanosecond)
{
    // A plainly summed 1/60 first misses a tenth of a second after about
    // 54,000 frames; from then on six frames stop making 0.1 s.
    Clock clock;
    for (std::int64_t frame = 1; frame <= 60'000; ++frame) {
        clock.BeginFrame(1.0 / 60);
        if (frame % 6 == 0) {
            // Six frames make 0.1 s, or 100,000,000 ns, so frame 60,000 must read exactly 1,000 s.
            // The 64-bit counter keeps the product from overflowing.
            ASSERT_EQ(clock.FrameNanos(), frame / 6 * 100'000'000) << "frame " << frame;
        }
    }
}

TEST_F(TimeTest, TargetFrameRateIsASetting)
{
    EXPECT_EQ(Time::TargetFrameRate(), 60);
    // Set through the static interface and read back from the world's own clock, which shows that
    // both reach the same setting.
    Time::SetTargetFrameRate(30);
    EXPECT_EQ(clock().TargetFrameRate(), 30);
}

} // namespace
