/*
 * Tests TimerList against a clock moved by hand: the fixture adds each delta to _now, passes both
 * to Update and counts callbacks in _calls, so most results read as calls per frame. Covered are
 * the carrying over of surplus time, the end set by a due time, the hold on an id until the sweep,
 * and callbacks that change the list or throw. Times go to the list in nanoseconds, converted by
 * Clock::SpanNanos.
 */
#include "game/core/TimerList.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace Game::Core {
namespace {

using namespace std::chrono_literals;
using Engine::Core::LogCapture;

// Drives a TimerList the way the host does: one Update per frame with the
// frame's delta, the clock advancing by that delta first.
class TimerListTest : public ::testing::Test {
protected:
    void Frame(float delta)
    {
        _now += delta;
        _timers.Update(Nanos(_now), Engine::Core::Clock::SpanNanos(delta));
    }
    static std::int64_t Nanos(double seconds) { return Engine::Core::Clock::SpanNanos(seconds); }
    /// Runs frames and gives the number of calls each frame made.
    std::vector<int> Frames(const std::vector<float>& deltas)
    {
        std::vector<int> perFrame;
        for (float delta : deltas) {
            // Taking the difference gives the calls of this frame alone, so _calls need not be
            // reset between cases.
            const int before = _calls;
            Frame(delta);
            perFrame.push_back(_calls - before);
        }
        return perFrame;
    }
    // Timers made with this share one counter, so a frame in which two of them fire counts as 2.
    Timer::Callback Count()
    {
        return [this] { ++_calls; };
    }

    LogCapture _log;
    TimerList _timers;
    double _now = 0;
    int _calls = 0;
};

TEST_F(TimerListTest, AtMostOneCallPerFrameAndTheSurplusCarriesOver)
{
    struct Case {
        const char* name;
        float interval;
        std::vector<float> deltas;
        std::vector<int> calls;
    };
    // With short frames, the third step of 0.4 s reaches 1.2 s and calls; the 0.2 s kept over
    // reaches 1 s again in the fifth. Frozen time differs from a zero interval, which is due even
    // when no time passes.
    const Case cases[] = {
        // 2.5 s frame: a call now, one in the next frame, the 0.5 s left over
        // needs only 0.5 s more.
        {"long frame", 1.0f, {2.5f, 0.0f, 0.0f, 0.5f}, {1, 1, 0, 1}},
        {"short frames", 1.0f, {0.4f, 0.4f, 0.4f, 0.4f, 0.4f}, {0, 0, 1, 0, 1}},
        {"zero interval calls every frame", 0.0f, {0.0f, 0.1f, 0.0f}, {1, 1, 1}},
        {"frozen time never calls", 0.5f, {0.0f, 0.0f, 0.0f}, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        // Without this the last case's timer would go on adding to _calls. _now runs on, so the
        // cases start at different times.
        _timers.Clear();
        _timers.AddRepeating(Nanos(_now), Seconds(c.interval), Count(), c.name);
        EXPECT_EQ(Frames(c.deltas), c.calls) << c.name;
    }
}

TEST_F(TimerListTest, DueTimeSetsTheEndAndMayShortenTheInterval)
{
    struct Case {
        const char* name;
        Seconds due;
        Seconds interval;
        double endTime; // relative to creation, 0 for never
        float interval_;
    };
    // A positive due below the interval cuts the interval down to it, here from 5 s to 2 s, while
    // a negative due leaves it alone. 5 ms on either side of zero still counts as no end.
    const Case cases[] = {
        {"ends", 3s, 1s, 3.0, 1.0f},
        {"due shorter than interval", 2s, 5s, 2.0, 2.0f},
        {"5 ms never ends", 5ms, 1s, 0.0, 1.0f},
        {"-5 ms never ends", -5ms, 1s, 0.0, 1.0f},
        {"zero never ends", 0s, 1s, 0.0, 1.0f},
        {"negative due ends in the past", -2s, 1s, -2.0, 1.0f},
    };
    // A start other than zero tells a relative end from an absolute one: a due of 3 s must give
    // 13, and -2 s gives 8, which has already passed.
    _now = 10;
    for (const Case& c : cases) {
        // The empty id lets these timers stand side by side, since no frame runs between the cases
        // to sweep any.
        const auto timer = _timers.Add(Nanos(_now), c.due, c.interval, Count(), {});
        ASSERT_NE(timer, nullptr);
        EXPECT_DOUBLE_EQ(timer->EndTime(), c.endTime == 0.0 ? 0.0 : _now + c.endTime) << c.name;
        EXPECT_FLOAT_EQ(timer->Interval(), c.interval_) << c.name;
    }
}

TEST_F(TimerListTest, TimerWithAnEndGetsItsLastTickThenIsSwept)
{
    _timers.Add(Nanos(_now), 2s, 1s, Count(), "ends");
    // Ticks at 1, 2 and 3 s call back (the 3 s tick is the first past the end);
    // the sweep of the 4th frame removes it.
    EXPECT_EQ(Frames({1, 1, 1}), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(_timers.Count(), 1u);
    EXPECT_EQ(Frames({1}), std::vector<int>{0});
    EXPECT_EQ(_timers.Count(), 0u);
}

// The check for a taken id includes timers that are stopped but still in the list, so the id is
// free only after an Update has swept them.
TEST_F(TimerListTest, StoppedIdStaysTakenUntilTheNextFrame)
{
    ASSERT_NE(_timers.AddRepeating(Nanos(_now), 1s, Count(), "gameTimer"), nullptr);
    _timers.Stop("gameTimer");
    EXPECT_TRUE(_log.Contains("(MonoInstance) Timer stopped: gameTimer"));

    EXPECT_EQ(_timers.AddRepeating(Nanos(_now), 1s, Count(), "gameTimer"), nullptr);
    EXPECT_TRUE(_log.Contains("(MonoInstance) Timer with id:gameTimer already exist!"));

    Frame(1.0f); // the sweep removes the stopped one; it never calls back
    EXPECT_EQ(_calls, 0);
    EXPECT_NE(_timers.AddRepeating(Nanos(_now), 1s, Count(), "gameTimer"), nullptr);
}

// The add succeeds and returns a handle, but the timer does not survive the first Update, and its
// id can then be used again.
TEST_F(TimerListTest, TimerWithoutACallbackIsSweptLikeAStoppedOne)
{
    ASSERT_NE(_timers.AddRepeating(Nanos(_now), 1s, nullptr, "empty"), nullptr);
    Frame(1.0f);
    EXPECT_EQ(_timers.Count(), 0u);
    EXPECT_NE(_timers.AddRepeating(Nanos(_now), 1s, Count(), "empty"), nullptr);
}

// An empty id means no id: two such timers live together, and Stop with an empty string must not
// match them, so both call in the next frame.
TEST_F(TimerListTest, EmptyIdsNeverClashAndStopOfEmptyIdDoesNothing)
{
    EXPECT_NE(_timers.AddRepeating(Nanos(_now), 1s, Count(), {}), nullptr);
    EXPECT_NE(_timers.AddRepeating(Nanos(_now), 1s, Count(), {}), nullptr);
    _timers.Stop("");
    EXPECT_EQ(Frames({1}), std::vector<int>{2});
}

TEST_F(TimerListTest, AddLogsTheTextFormAndRepeatingAddLogsNothing)
{
    _now = 5;
    _timers.Add(Nanos(_now), 2s, 1s, Count(), "a");
    _timers.Add(Nanos(_now), 0s, 0.25s, Count(), "b");
    _timers.AddRepeating(Nanos(_now), 1s, Count(), "c");
    // The printed duration matches the end time minus the creation time: 7 - 5 gives 2.00, and a
    // timer without an end, stored as 0, gives 0 - 5 = -5.00.
    EXPECT_EQ(_log.Lines(),
              (std::vector<std::string>{"(MonoInstance) Add Timer: Timer: duration:2.00, interval:1.00",
                                        "(MonoInstance) Add Timer: Timer: duration:-5.00, interval:0.25"}));
}

TEST_F(TimerListTest, DisposingAHandleStopsItAndTwiceIsHarmless)
{
    auto timer = _timers.AddRepeating(Nanos(_now), 1s, Count(), "t");
    timer->Dispose();
    timer->Dispose();
    EXPECT_EQ(Frames({1, 1}), (std::vector<int>{0, 0}));
    EXPECT_EQ(_timers.Count(), 0u);
    // The list has dropped the timer by now; the shared handle alone keeps the object alive for
    // this call.
    timer->Dispose(); // after the sweep
}

TEST_F(TimerListTest, CallbackMayStopItselfAndAddTimersThatStartNextFrame)
{
    std::shared_ptr<Timer> self;
    int added = 0;
    self = _timers.AddRepeating(
        Nanos(_now), 1s,
        [&] {
            ++_calls;
            _timers.Stop("self");
            // Changes the list while Update is going through it. With a zero interval the new
            // timer would be called in this same frame if the pass reached it, so added must stay
            // 0 until the next.
            _timers.AddRepeating(Nanos(_now), 0s, [&] { ++added; }, {});
        },
        "self");
    Frame(1.0f);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(added, 0); // added during the ticks: first tick next frame
    EXPECT_TRUE(self->IsStopped());
    Frame(1.0f);
    EXPECT_EQ(_calls, 1);
    EXPECT_EQ(added, 1);
}

// The exception passes through Update to the caller, and timers later in the list miss that frame.
// The order of the two adds therefore matters. The list stays usable: once the first is stopped,
// the next frame reaches the second.
TEST_F(TimerListTest, ThrowingCallbackLeavesTheRestOfTheFrameUndone)
{
    _timers.AddRepeating(
        Nanos(_now), 0s, [] { throw std::runtime_error("boom"); }, "bad");
    _timers.AddRepeating(Nanos(_now), 0s, Count(), "good");
    EXPECT_THROW(Frame(0.1f), std::runtime_error);
    EXPECT_EQ(_calls, 0);
    _timers.Stop("bad");
    Frame(0.1f);
    EXPECT_EQ(_calls, 1);
}

} // namespace
} // namespace Game::Core
