/*
 * Drives PointerInput by hand with presses, moves and releases and checks the event list it
 * builds, then checks the ScreenToLocal conversion. A press is hit-tested to pick a receiver, and
 * the later events of that pointer go to the same receiver until its release, unless SetCapture
 * changes it. Events pile up until BeginFrame clears them, so a test either calls it to drop the
 * setup events or leaves it out and checks the whole history in order.
 */
#include "engine/platform/InputPointers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Engine::Platform;
using Engine::Math::Vec2;

namespace {

constexpr ReceiverId c_joystick = 1;
constexpr ReceiverId c_button = 2;

// A ride screen in miniature: the joystick on the left, a grab button on the right.
class PointerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The rects are x, y, width and height, so the joystick covers x 0 to 300 and y 400 to
        // 700, and the button x 1000 to 1200 and y 500 to 700. The positions in the tests below
        // depend on these numbers.
        pointers.SetHitTester([](Vec2 p) {
            if (ScreenRect{0, 400, 300, 300}.Contains(p))
                return c_joystick;
            if (ScreenRect{1000, 500, 200, 200}.Contains(p))
                return c_button;
            return c_noReceiver;
        });
    }

    // Flattens the events since the last BeginFrame into their types, in order, so that a test can
    // compare a whole sequence at once.
    std::vector<PointerEventType> Types() const
    {
        std::vector<PointerEventType> types;
        for (const PointerEvent& event : pointers.Events())
            types.push_back(event.Type);
        return types;
    }

    PointerInput pointers;
};

using T = PointerEventType;

} // namespace

TEST_F(PointerFixture, FingersKeepTheirIdsAndFreedIdsAreReused)
{
    EXPECT_EQ(pointers.Press(PointerSource::Touch, 9001, {100, 500}), 0);
    EXPECT_EQ(pointers.Press(PointerSource::Touch, 7, {1100, 600}), 1);
    pointers.Move(PointerSource::Touch, 7, {1110, 600});
    // Frees id 0 while id 1 stays down, which leaves a gap below the held finger for the next
    // press to fill.
    pointers.Release(PointerSource::Touch, 9001, {100, 500});
    // The second finger is still id 1; a new finger takes the lowest free id.
    EXPECT_EQ(pointers.Find(1)->SourceKey, 7);
    EXPECT_EQ(pointers.Press(PointerSource::Touch, 42, {50, 450}), 0);
    EXPECT_EQ(pointers.DownCount(), 2);
    for (const PointerEvent& event : pointers.Events())
        EXPECT_EQ(event.Receiver, event.Pointer == 1 ? c_button : c_joystick);
}

TEST_F(PointerFixture, CapturedReceiverGetsDragAndUpOutsideIt)
{
    pointers.Press(PointerSource::Touch, 1, {150, 550});
    // Drops the Down event, so the indexes checked below start at the first Drag.
    pointers.BeginFrame();
    pointers.Move(PointerSource::Touch, 1, {600, 100}); // far outside the joystick
    pointers.Release(PointerSource::Touch, 1, {700, 50});

    // The release point differs from the last move, so Release first sends a Drag for the
    // remaining step from (600, 100) to (700, 50), and then the Up. No Click follows because the
    // pointer was dragging.
    ASSERT_EQ(Types(), (std::vector{T::Drag, T::Drag, T::Up}));
    for (const PointerEvent& event : pointers.Events())
        EXPECT_EQ(event.Receiver, c_joystick);
    EXPECT_EQ(pointers.Events()[0].Delta, Vec2(450, -450));
    EXPECT_EQ(pointers.Events()[1].Delta, Vec2(100, -50));
    EXPECT_TRUE(pointers.Events()[2].IsDragging);
    EXPECT_EQ(pointers.DownCount(), 0);
}

TEST_F(PointerFixture, ClickNeedsTheSameReceiverAndNoDrag)
{
    struct Case {
        const char* Name;
        std::vector<Vec2> Path; // press, moves..., release
        bool Clicks;
    };
    // The jitter case strays by (5, 4), about 6.4 pixels, and still clicks, while the 50 pixel
    // move stays a drag although it ends where it began. The last case ends at y 420, above the
    // button's top edge at 500.
    const std::vector<Case> cases{
        {"tap", {{1100, 600}, {1100, 600}}, true},
        {"jitter under the threshold", {{1100, 600}, {1105, 604}, {1103, 602}}, true},
        {"drag away and back", {{1100, 600}, {1150, 600}, {1100, 600}}, false},
        {"released on another receiver", {{1100, 600}, {1199, 699}, {100, 500}}, false},
        {"released on nothing", {{1100, 600}, {1105, 600}, {1105, 420}}, false},
    };
    for (const Case& c : cases) {
        PointerInput& p = pointers;
        p.BeginFrame();
        p.Press(PointerSource::Mouse, 0, c.Path.front());
        // The bounds leave out the first and last points, which are the press and the release. The
        // tap has only those two, so it makes no move.
        for (std::size_t i = 1; i + 1 < c.Path.size(); ++i)
            p.Move(PointerSource::Mouse, 0, c.Path[i]);
        p.Release(PointerSource::Mouse, 0, c.Path.back());
        const auto types = Types();
        // A Click comes after its Up, so looking at the last event is enough.
        EXPECT_EQ(types.back() == T::Click, c.Clicks) << c.Name;
        for (const PointerEvent& event : p.Events())
            EXPECT_EQ(event.Receiver, c_button) << c.Name << ": every event goes to the pressed receiver";
    }
}

TEST_F(PointerFixture, JoystickDragsWhileAnotherFingerClicksAButton)
{
    pointers.Press(PointerSource::Touch, 10, {150, 550});
    pointers.Move(PointerSource::Touch, 10, {250, 550});
    pointers.Press(PointerSource::Touch, 11, {1100, 600});
    pointers.Move(PointerSource::Touch, 10, {900, 550}); // steers across the whole screen
    pointers.Release(PointerSource::Touch, 11, {1100, 600});
    pointers.Move(PointerSource::Touch, 10, {950, 560});

    // The two gestures interleave in one list, so the types alone would not show which finger sent
    // what.
    std::vector<std::pair<PointerId, T>> seen;
    for (const PointerEvent& event : pointers.Events()) {
        seen.emplace_back(event.Pointer, event.Type);
        EXPECT_EQ(event.Receiver, event.Pointer == 0 ? c_joystick : c_button);
    }
    EXPECT_EQ(seen,
              (std::vector<std::pair<PointerId, T>>{
                  {0, T::Down}, {0, T::Drag}, {1, T::Down}, {0, T::Drag}, {1, T::Up}, {1, T::Click}, {0, T::Drag}}));
    EXPECT_TRUE(pointers.Find(0)->IsDragging);
}

TEST_F(PointerFixture, MouseIsPointerMinusOneAndHoverSendsNothing)
{
    pointers.Move(PointerSource::Mouse, 0, {10, 10});
    EXPECT_TRUE(pointers.Events().empty());
    EXPECT_EQ(pointers.Find(c_mousePointerId)->Position, Vec2(10, 10));
    EXPECT_EQ(pointers.Press(PointerSource::Mouse, 0, {1100, 600}), c_mousePointerId);
    pointers.Release(PointerSource::Mouse, 0, {1100, 600});
    EXPECT_EQ(Types(), (std::vector{T::Down, T::Up, T::Click}));
    EXPECT_EQ(pointers.Events()[0].Pointer, c_mousePointerId);
}

TEST_F(PointerFixture, CancelReleasesEveryPointerWithoutClicks)
{
    pointers.Press(PointerSource::Touch, 1, {1100, 600});
    pointers.Press(PointerSource::Mouse, 0, {150, 550});
    pointers.BeginFrame();
    // Neither pointer has moved since its press, so a plain Release would have ended both with a
    // Click.
    pointers.CancelAll();
    ASSERT_EQ(Types(), (std::vector{T::Up, T::Up}));
    for (const PointerEvent& event : pointers.Events())
        EXPECT_TRUE(event.Cancelled);
    EXPECT_EQ(pointers.DownCount(), 0);
}

TEST_F(PointerFixture, PressWithoutReleaseFinishesTheOldPressFirst)
{
    pointers.Press(PointerSource::Mouse, 0, {1100, 600});
    pointers.Press(PointerSource::Mouse, 0, {150, 550});
    // The second press lands on the joystick, but the button is first sent a cancelled Up, so that
    // its Down does not stay open.
    ASSERT_EQ(Types(), (std::vector{T::Down, T::Up, T::Down}));
    EXPECT_EQ(pointers.Events()[1].Receiver, c_button);
    EXPECT_TRUE(pointers.Events()[1].Cancelled);
    EXPECT_EQ(pointers.Events()[2].Receiver, c_joystick);
}

TEST_F(PointerFixture, AnEleventhFingerIsIgnored)
{
    // The point (1, 1) lies on no receiver, yet each press still takes the next id.
    for (int i = 0; i < PointerInput::c_maxTouches; ++i)
        EXPECT_EQ(pointers.Press(PointerSource::Touch, 100 + i, {1, 1}), i);
    EXPECT_EQ(pointers.Press(PointerSource::Touch, 999, {1, 1}), c_noPointer);
    // The refused finger holds no id, so its release must leave the held fingers alone.
    pointers.Release(PointerSource::Touch, 999, {1, 1});
    EXPECT_EQ(pointers.DownCount(), PointerInput::c_maxTouches);
}

TEST_F(PointerFixture, SetCaptureHandsTheRestOfTheGestureOver)
{
    pointers.Press(PointerSource::Touch, 1, {1100, 600});
    // The first argument is the pointer id, not the finger key: finger 1 was given id 0. The later
    // points are still over the button, so only the new capture can explain the joystick as
    // receiver.
    pointers.SetCapture(0, c_joystick);
    pointers.Move(PointerSource::Touch, 1, {1100, 660});
    pointers.Release(PointerSource::Touch, 1, {1100, 660});
    EXPECT_EQ(pointers.Events()[1].Receiver, c_joystick);
    EXPECT_EQ(pointers.Events()[2].Receiver, c_joystick);
}

TEST(ScreenToLocalTest, RelativeToThePivotWithYUp)
{
    const ScreenRect area{100, 200, 200, 100}; // centre (200, 250)
    struct Case {
        Vec2 Screen;
        Vec2 Pivot;
        Vec2 Local;
    };
    // Screen y grows downwards and local y upwards, so y is subtracted the other way round: (400,
    // 350) about the centre (200, 250) gives 400 - 200 = 200 and 250 - 350 = -100.
    for (const Case& c : std::vector<Case>{
             {{200, 250}, {0.5f, 0.5f}, {0, 0}},
             {{300, 250}, {0.5f, 0.5f}, {100, 0}},    // right edge: half the width
             {{200, 200}, {0.5f, 0.5f}, {0, 50}},     // top edge is +Y
             {{400, 350}, {0.5f, 0.5f}, {200, -100}}, // outside: keeps growing
             {{100, 300}, {0.0f, 0.0f}, {0, 0}},      // bottom-left pivot
             {{300, 200}, {0.0f, 0.0f}, {200, 100}},
         }) {
        EXPECT_EQ(ScreenToLocal(c.Screen, area, c.Pivot), c.Local);
    }
}
