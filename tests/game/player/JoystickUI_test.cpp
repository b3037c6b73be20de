/*
 * Feeds finger, drag and grab-button calls to a JoystickUI and checks the stick direction, knob
 * position, axis decisions, grab combination and double taps it derives from them. Drags are given
 * as stick positions and scaled by the area size, so the tests do not depend on the joystick's
 * size in pixels. A gesture starts with OnFingerDown, and the decisions are read after the drag
 * that follows. Time passes only through Wait, so taps without it between them happen at the same
 * moment of the world's clock.
 */
#include "engine/core/World.h"
#include "game/player/JoystickUI.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Engine::Math::Vec2;
using Game::Player::Axis;
using Game::Player::HorizontalAxis;
using Game::Player::JoystickUI;
using Game::Player::VerticalAxis;
using Game::Tricks::GrabCombination;

class JoystickTest : public ::testing::Test {
public:
    // Public because the double-tap test names it as &JoystickTest::CountDoubleTaps from a derived
    // class, which C++ does not allow for a protected member.
    void CountDoubleTaps() { ++doubleTaps; }

protected:
    JoystickTest() { _world.MakeCurrent(); }

    JoystickUI& Stick() { return _joystick; }
    /// A drag to the stick position d (the area maps d x size to full deflection).
    void DragTo(Vec2 d) { _joystick.OnDrag(d * _joystick.AreaSize()); }
    void Tap()
    {
        _joystick.OnFingerDown(Vec2(0.0f));
        _joystick.OnFingerUp();
    }
    // Runs whole frames at 60 per second: 0.3 s is 18 frames. Rounding keeps a product that lands
    // just below a whole number from losing a frame.
    void Wait(double seconds)
    {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0)); ++i) {
            _world.Frame(1.0 / 60.0);
        }
    }
    int doubleTaps = 0;

private:
    // Has to be declared before _joystick: members are built in declaration order, and the
    // joystick's initialiser already creates an object in this world.
    Engine::Core::World _world;
    JoystickUI& _joystick = _world.CreateGameObject("Joystick").AddComponent<JoystickUI>();
};

TEST_F(JoystickTest, AFarDragGivesAUnitStickAndTheKnobStopsAtTheEdge)
{
    Stick().OnFingerDown(Vec2(0.0f));
    // The length is 5, so the stick becomes (0.6, 0.8), and the knob stops at those fractions of
    // half the area size.
    DragTo(Vec2(3.0f, 4.0f));
    EXPECT_NEAR(std::hypot(Stick().StickDirection.x, Stick().StickDirection.y), 1.0f, 1e-6f);
    EXPECT_NEAR(Stick().StickDirection.x, 0.6f, 1e-6f);
    EXPECT_NEAR(Stick().KnobPosition().x, 0.6f * Stick().AreaSize().x * 0.5f, 1e-4f);
    EXPECT_NEAR(Stick().KnobPosition().y, 0.8f * Stick().AreaSize().y * 0.5f, 1e-4f);
}

// Before is dragged to first, to leave an earlier decision behind; Stick is the drag that is
// checked. DetectSmoothValue scales the dead zone: at 1.0 a component of 0.45 is still inside and
// 0.6 is outside.
struct AxisCase {
    Vec2 Before;
    Vec2 Stick;
    float DetectSmoothValue;
    HorizontalAxis Horizontal;
    VerticalAxis Vertical;
    Axis Decided;
};

class JoystickAxisTest : public JoystickTest, public ::testing::WithParamInterface<AxisCase> {};

TEST_P(JoystickAxisTest, DecidesTheAxisWithTheDeadZone)
{
    const AxisCase& c = GetParam();
    Stick().OnFingerDown(Vec2(0.0f));
    // Set before the drags, because they decide the axis with it; a release would put it back to
    // 1.0.
    Stick().DetectSmoothValue = c.DetectSmoothValue;
    DragTo(c.Before);
    DragTo(c.Stick);
    EXPECT_EQ(Stick().HorizontalDragState, c.Horizontal);
    EXPECT_EQ(Stick().VerticalDragState, c.Vertical);
    EXPECT_EQ(Stick().Axis, c.Decided);
}

// With both components outside the dead zone the vertical one decides: (0.6, 0.6) gives Up. In the
// third case the vertical has dropped back to None, so Right replaces the earlier Up. The pair
// (-0.3, -0.45) appears twice and changes from None to Down by the dead zone alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, JoystickAxisTest,
    ::testing::Values(AxisCase{{0, 0}, {0.4f, 0.9f}, 1.0f, HorizontalAxis::None, VerticalAxis::Up, Axis::Up},
                      AxisCase{{0, 0}, {0.6f, 0.6f}, 1.0f, HorizontalAxis::Right, VerticalAxis::Up, Axis::Up},
                      AxisCase{{0, 0.9f}, {0.6f, 0}, 1.0f, HorizontalAxis::Right, VerticalAxis::None, Axis::Right},
                      // Both states None, yet the last decided axis stays.
                      AxisCase{{0, 0.9f}, {0.1f, 0.1f}, 1.0f, HorizontalAxis::None, VerticalAxis::None, Axis::Up},
                      AxisCase{{0, 0}, {-0.3f, -0.45f}, 1.0f, HorizontalAxis::None, VerticalAxis::None, Axis::None},
                      // In the air the dead zone shrinks to +-0.25.
                      AxisCase{{0, 0}, {-0.3f, -0.45f}, 0.5f, HorizontalAxis::Left, VerticalAxis::Down, Axis::Down},
                      AxisCase{{0, 0}, {0.24f, 0}, 0.5f, HorizontalAxis::None, VerticalAxis::None, Axis::None}));

TEST_F(JoystickTest, FullDeflectionNotDownIsDragForward)
{
    Stick().OnFingerDown(Vec2(0.0f));
    DragTo(Vec2(0.7f, 0.7f)); // squared length 0.98
    EXPECT_FALSE(Stick().IsDragForward);
    // Becomes about (0.707, 0.707), barely further out than the drag before, so the limit lies
    // very close to full length.
    DragTo(Vec2(7.0f, 7.0f)); // normalised at full deflection
    EXPECT_TRUE(Stick().IsDragForward);
    DragTo(Vec2(0.0f, -5.0f));
    EXPECT_FALSE(Stick().IsDragForward) << "pulling down is braking, not accelerating";
    DragTo(Vec2(5.0f, 0.0f));
    EXPECT_TRUE(Stick().IsDragForward) << "sideways at full deflection accelerates too";
}

struct GrabCase {
    bool Left;
    Vec2 Stick;
    GrabCombination Combo;
};

class JoystickGrabTest : public JoystickTest, public ::testing::WithParamInterface<GrabCase> {};

// This is the reverse of the axis decision, where the vertical wins: (-0.3, 0.9) gives the left
// grab. A component of 0.3 counts here and 0.2 does not, so (0.2, 0.2) gives no grab even with the
// button held.
TEST_P(JoystickGrabTest, TheHorizontalDirectionWinsOverTheVertical)
{
    const GrabCase& c = GetParam();
    Stick().OnFingerDown(Vec2(0.0f));
    if (c.Left) {
        Stick().OnGrabLeftButtonPressed(true);
    } else {
        Stick().OnGrabRightButtonPressed(true);
    }
    DragTo(c.Stick);
    EXPECT_EQ(Stick().GrabCombo, c.Combo);
    EXPECT_EQ(Stick().IsGrabLeftPressed, c.Left);
}

INSTANTIATE_TEST_SUITE_P(Cases, JoystickGrabTest,
                         ::testing::Values(GrabCase{true, {-0.3f, 0.9f}, GrabCombination::GrabStickLeft},
                                           GrabCase{false, {0.3f, -0.9f}, GrabCombination::GrabStickRight},
                                           GrabCase{true, {0.1f, 0.9f}, GrabCombination::GrabStickUp},
                                           GrabCase{false, {-0.2f, -0.9f}, GrabCombination::GrabStickDown},
                                           GrabCase{true, {0.2f, 0.2f}, GrabCombination::None}));

TEST_F(JoystickTest, NoGrabWithoutAGrabButtonAndReleaseForgetsIt)
{
    Stick().OnFingerDown(Vec2(0.0f));
    DragTo(Vec2(0.9f, 0.0f));
    EXPECT_EQ(Stick().GrabCombo, GrabCombination::None);
    Stick().OnGrabLeftButtonPressed(true);
    // The same drag is repeated after each button change, so the button alone accounts for the
    // different result. The left button with the stick to the right gives GrabStickRight: the
    // combination follows the stick, not the side of the button.
    DragTo(Vec2(0.9f, 0.0f));
    EXPECT_EQ(Stick().GrabCombo, GrabCombination::GrabStickRight);
    Stick().OnGrabLeftButtonPressed(false);
    DragTo(Vec2(0.9f, 0.0f));
    EXPECT_EQ(Stick().GrabCombo, GrabCombination::None);
}

TEST_F(JoystickTest, LocksZeroTheirComponentButTheKnobStillMoves)
{
    Stick().OnFingerDown(Vec2(0.0f));
    Stick().LockVertical = true;
    DragTo(Vec2(0.2f, 0.9f));
    EXPECT_EQ(Stick().StickDirection.y, 0.0f);
    EXPECT_EQ(Stick().VerticalDragState, VerticalAxis::None);
    // The knob follows the finger, not the locked StickDirection.
    EXPECT_GT(Stick().KnobPosition().y, 0.0f);
}

TEST_F(JoystickTest, DoubleTapsArePairsOfQuickTaps)
{
    Stick().OnDoubleTapEvent.Add(Game::Core::MakeHandler<&JoystickTest::CountDoubleTaps>(this));
    Tap();
    Wait(0.3);
    Tap();
    EXPECT_EQ(doubleTaps, 1) << "two taps 0.3 s apart";
    // The first of these pairs with the second and raises the event; the pair is then used up, so
    // the third stands alone.
    Tap();
    Tap();
    Tap();
    EXPECT_EQ(doubleTaps, 2) << "three quick taps raise it once";
    // The third tap above is a lone tap: it pairs with the next one however late.
    Wait(2.0);
    // This tap closes the pair opened before the pause, too late to count. The next one opens a
    // new pair, which the tap after the check completes.
    Tap();
    Tap();
    EXPECT_EQ(doubleTaps, 2) << "a tap, a pause and two quick taps raise nothing";
    Tap();
    EXPECT_EQ(doubleTaps, 3) << "the lone last tap pairs with the next quick one";
}

TEST_F(JoystickTest, ALockedJoystickIgnoresEveryTouch)
{
    Stick().OnFingerDown(Vec2(0.0f));
    DragTo(Vec2(0.0f, 1.0f));
    // Locking in the middle of a drag also zeroes the direction already held.
    Stick().LockInput();
    EXPECT_EQ(Stick().StickDirection, Vec2(0.0f));
    Stick().OnFingerDown(Vec2(0.0f));
    DragTo(Vec2(1.0f, 0.0f));
    EXPECT_EQ(Stick().StickDirection, Vec2(0.0f));
    EXPECT_FALSE(Stick().IsDragging);
    Stick().OnFingerUp();
    // Lifting the finger does not unlock the input.
    EXPECT_TRUE(Stick().IsInputLocked());
}

TEST_F(JoystickTest, ReleaseResetsTheDecisionsAndTheDeadZone)
{
    Stick().OnFingerDown(Vec2(0.0f));
    Stick().DetectSmoothValue = 0.5f;
    // Full deflection upwards sets the axis, the forward flag and the knob, so each has something
    // to lose on release.
    DragTo(Vec2(0.0f, 1.0f));
    Stick().OnFingerUp();
    EXPECT_EQ(Stick().Axis, Axis::None);
    EXPECT_EQ(Stick().DetectSmoothValue, 1.0f);
    EXPECT_FALSE(Stick().IsDragForward);
    EXPECT_EQ(Stick().KnobPosition(), Vec2(0.0f));
}

} // namespace
