// The rail slide's decisions at hop-on: the slide from the stick, the side
// from the rider's facing, and the offsets from the board's anchors.
#include "game/tricks/components/TrickRail.h"

#include <gtest/gtest.h>

namespace TrickComponentsTest {
namespace {

using namespace Game::Tricks;
using Engine::Math::Vec3;
using Game::Player::HorizontalAxis;
using Game::Player::VerticalAxis;
using Game::Tricks::Components::TrickRail;

// A stick position split into its two axes and the slide it must select.
struct SlideCase {
    VerticalAxis Vertical;
    HorizontalAxis Horizontal;
    RailSlidingTypes Slide;
};

class SlideFromStick : public ::testing::TestWithParam<SlideCase> {};

// The horizontal axis matters only when the vertical one is None: Up with Right gives the same
// slide as Up alone.
TEST_P(SlideFromStick, VerticalWinsOverHorizontal)
{
    const SlideCase& c = GetParam();
    EXPECT_EQ(TrickRail::SlidingTypeFor(c.Vertical, c.Horizontal), c.Slide);
}

// The two rows with Up differ only in the horizontal axis, and the last row is the fallback for a
// centred stick.
INSTANTIATE_TEST_SUITE_P(
    Table, SlideFromStick,
    ::testing::Values(SlideCase{VerticalAxis::Up, HorizontalAxis::Right, RailSlidingTypes::SlideNoise},
                      SlideCase{VerticalAxis::Up, HorizontalAxis::None, RailSlidingTypes::SlideNoise},
                      SlideCase{VerticalAxis::Down, HorizontalAxis::Left, RailSlidingTypes::SlideTail},
                      SlideCase{VerticalAxis::None, HorizontalAxis::Left, RailSlidingTypes::SlideBoard},
                      SlideCase{VerticalAxis::None, HorizontalAxis::Right, RailSlidingTypes::SlideLip},
                      SlideCase{VerticalAxis::None, HorizontalAxis::None, RailSlidingTypes::Slide5050}));

TEST(RailSide, FrontSideWhenTheRidersBackPointsAtTheRail)
{
    float dot = 0.0f;
    // Facing +Z with the rail behind: the negated forward points at it.
    EXPECT_TRUE(TrickRail::IsFromFace({0, 0, 1}, {0.3f, 0.0f, -1.0f}, &dot));
    // The vector to the rail is used at its full length: -(0, 0, 1) · (0.3, 0, -1) = 1.
    // Normalising it first would give about 0.96 and fail here.
    EXPECT_FLOAT_EQ(dot, 1.0f);
    // The out parameter is optional. Here the product is -1, and in the next check it is 0; front
    // side needs a value strictly above zero.
    EXPECT_FALSE(TrickRail::IsFromFace({0, 0, 1}, {0.3f, 0.0f, 1.0f}));
    EXPECT_FALSE(TrickRail::IsFromFace({0, 0, 1}, {1.0f, 0.0f, 0.0f})) << "exactly beside: back side";
}

// One combination of slide, rail side and stance, with the offsets expected for the board and for
// the sparks.
struct ShiftCase {
    RailSlidingTypes Slide;
    bool FromFace;
    bool Switch;
    float SlidingX; // which anchor: +0.3 right, -0.3 left, 0 none
    float SlidingY;
    float SparksX;
};

class ShiftsFromAnchors : public ::testing::TestWithParam<ShiftCase> {};

TEST_P(ShiftsFromAnchors, PickTheAnchorBySlideSideAndStance)
{
    const ShiftCase& c = GetParam();
    // The anchors differ in the sign of x, so x tells which one was picked. Their y is equal and
    // cannot tell them apart, and their z of 0.2 and -0.2 must not reach the result.
    const Vec3 right(0.3f, 0.05f, 0.2f);
    const Vec3 left(-0.3f, 0.05f, -0.2f);
    const TrickRail::Shifts shifts = TrickRail::ShiftsFor(c.Slide, c.FromFace, c.Switch, right, left);
    EXPECT_FLOAT_EQ(shifts.Sliding.x, c.SlidingX);
    EXPECT_FLOAT_EQ(shifts.Sliding.y, c.SlidingY);
    EXPECT_FLOAT_EQ(shifts.Sliding.z, 0.0f);
    EXPECT_FLOAT_EQ(shifts.Sparks.x, c.SparksX);
    // The sparks sit at the same height for every slide, including the 50-50, whose board offset
    // keeps the anchor's 0.05.
    EXPECT_FLOAT_EQ(shifts.Sparks.y, -0.15f);
    EXPECT_FLOAT_EQ(shifts.Sparks.z, 0.0f);
}

// For SlideNoise the board's anchor swaps when either the side or the stance changes, so changing
// both gives the same anchor again: -0.3 for front side in Regular and for back side in Switch.
// SlideLip mirrors that board offset and keeps the sparks, while SlideTail keeps the board offset
// and mirrors the sparks. Within each of these slides the sparks depend on the stance alone.
// SlideBoard uses no anchor, so both x values are 0.
INSTANTIATE_TEST_SUITE_P(Table, ShiftsFromAnchors,
                         ::testing::Values(
                             // 50-50: the anchor by stance, x dropped (the board straddles the rail), y kept.
                             ShiftCase{RailSlidingTypes::Slide5050, true, false, 0.0f, 0.05f, 0.3f},
                             ShiftCase{RailSlidingTypes::Slide5050, false, true, 0.0f, 0.05f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideNoise, true, false, -0.3f, -0.15f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideNoise, true, true, 0.3f, -0.15f, 0.3f},
                             ShiftCase{RailSlidingTypes::SlideNoise, false, false, 0.3f, -0.15f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideNoise, false, true, -0.3f, -0.15f, 0.3f},
                             ShiftCase{RailSlidingTypes::SlideLip, true, false, 0.3f, -0.15f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideLip, true, true, -0.3f, -0.15f, 0.3f},
                             ShiftCase{RailSlidingTypes::SlideLip, false, false, -0.3f, -0.15f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideLip, false, true, 0.3f, -0.15f, 0.3f},
                             ShiftCase{RailSlidingTypes::SlideTail, true, false, -0.3f, -0.15f, 0.3f},
                             ShiftCase{RailSlidingTypes::SlideTail, true, true, 0.3f, -0.15f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideTail, false, false, 0.3f, -0.15f, 0.3f},
                             ShiftCase{RailSlidingTypes::SlideTail, false, true, -0.3f, -0.15f, -0.3f},
                             ShiftCase{RailSlidingTypes::SlideBoard, true, false, 0.0f, -0.15f, 0.0f}));

} // namespace
} // namespace TrickComponentsTest
