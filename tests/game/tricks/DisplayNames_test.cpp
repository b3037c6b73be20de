// Display names of tricks, grabs and slides, and the enumeration names.
#include "game/tricks/DisplayNames.h"

#include <gtest/gtest.h>

namespace Game::Tricks {
namespace {

TEST(DisplayNames, TrickTypes)
{
    EXPECT_EQ(TrickTypeExtensions::GetDisplayName(TrickTypes::None), "");
    EXPECT_EQ(TrickTypeExtensions::GetDisplayName(TrickTypes::Spin), "Spin");
    EXPECT_EQ(TrickTypeExtensions::GetDisplayName(TrickTypes::FrontFlip), "FrontFlip");
    EXPECT_EQ(TrickTypeExtensions::GetDisplayName(TrickTypes::BackFlip), "BackFlip");
    // The half flips are real enumerators without a display name, so they are refused just like
    // the unknown value 9.
    for (TrickTypes value : {TrickTypes::HalfFrontFlip, TrickTypes::HalfBackFlip, static_cast<TrickTypes>(9)}) {
        try {
            TrickTypeExtensions::GetDisplayName(value);
            FAIL();
        } catch (const std::out_of_range& error) {
            const std::string message = error.what();
            // The message has to carry both the parameter's name and the number that was passed,
            // so that a bad value can be traced from the log.
            EXPECT_NE(message.find("'trickType'"), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(static_cast<int>(value))), std::string::npos) << message;
        }
    }
}

TEST(DisplayNames, GrabsDifferFromTheirNamesInFour)
{
    // The four that differ are NoiseGrab, TheRocket, Squirrel and TailGrab. None gives an empty
    // text and does not throw.
    const std::pair<GrabTypes, const char*> table[] = {
        {GrabTypes::None, ""},
        {GrabTypes::Method, "Method"},
        {GrabTypes::Melon, "Melon"},
        {GrabTypes::Mute, "Mute"},
        {GrabTypes::NoiseGrab, "Nose Grab"},
        {GrabTypes::SeatBelt, "SeatBelt"},
        {GrabTypes::Indy, "Indy"},
        {GrabTypes::TheRocket, "The Rocket"},
        {GrabTypes::Squirrel, "Squirrel Grab"},
        {GrabTypes::TailGrab, "Tail Grab"},
        {GrabTypes::Crail, "Crail"},
    };
    for (const auto& [grab, name] : table) {
        EXPECT_EQ(GrabExtensions::GetDisplayName(grab), name);
    }
    // EnumName keeps the identifier's own spelling, while the display name of the same grab is
    // "Nose Grab".
    EXPECT_EQ(EnumName(GrabTypes::NoiseGrab), "NoiseGrab");
    // Neither 10 nor -2 is a grab, so both ends of the range are guarded.
    EXPECT_THROW(GrabExtensions::GetDisplayName(static_cast<GrabTypes>(10)), std::out_of_range);
    EXPECT_THROW(GrabExtensions::GetDisplayName(static_cast<GrabTypes>(-2)), std::out_of_range);
}

TEST(DisplayNames, SlidesCarryTheSidePrefix)
{
    // The flag picks the side: true gives "FS", false gives "BS", each followed by a space and the
    // slide's name.
    EXPECT_EQ(RailSlidingTypeExtensions::GetDisplayName(RailSlidingTypes::SlideNoise, true), "FS Nose Slide");
    EXPECT_EQ(RailSlidingTypeExtensions::GetDisplayName(RailSlidingTypes::Slide5050, false), "BS 50 50");
    EXPECT_EQ(RailSlidingTypeExtensions::GetDisplayName(RailSlidingTypes::SlideBoard, true), "FS Board Slide");
    EXPECT_EQ(RailSlidingTypeExtensions::GetDisplayName(RailSlidingTypes::SlideLip, false), "BS Lip Slide");
    EXPECT_EQ(RailSlidingTypeExtensions::GetDisplayName(RailSlidingTypes::SlideTail, true), "FS Tail Slide");
    // No slide has one of these values. Zero is refused too, so a value-initialized slide has no
    // display name.
    for (int value : {0, 6, -1}) {
        try {
            RailSlidingTypeExtensions::GetDisplayName(static_cast<RailSlidingTypes>(value), true);
            FAIL() << value;
        } catch (const std::out_of_range& error) {
            EXPECT_NE(std::string(error.what()).find("'type'"), std::string::npos);
        }
    }
}

TEST(EnumText, NamesAndValuesBothWays)
{
    EXPECT_EQ(EnumName(TrickResults::_Unknown), "_Unknown");
    // A value without a name comes out as its number, with no exception.
    EXPECT_EQ(EnumName(static_cast<TrickResults>(7)), "7");
    EXPECT_EQ(EnumFromName<GrabTypes>("TheRocket"), GrabTypes::TheRocket);
    // Lookup takes the identifier only, not the display name, and it minds the case, as the next
    // check shows with a small s. A miss is an empty optional.
    EXPECT_EQ(EnumFromName<GrabTypes>("The Rocket"), std::nullopt);
    EXPECT_EQ(EnumFromName<RailSlidingTypes>("slide5050"), std::nullopt);
    EXPECT_EQ(EnumFromName<SpinFlipState>("SnapWaiting"), SpinFlipState::SnapWaiting);
    // Pins the underlying numbers, so reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(*EnumFromName<RailType>("Forward")), 3);
    EXPECT_EQ(static_cast<int>(*EnumFromName<GrabCombination>("GrabStickDown")), 4);
}

} // namespace
} // namespace Game::Tricks
