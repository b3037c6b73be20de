/*
 * Maps trick, grab and slide values to fixed on-screen labels through one switch per enumeration.
 * Values without a label end in the shared ThrowOutOfRange. Trick and grab names are views of
 * string literals, while slide names are built as new strings because a side prefix is added.
 */
#include "game/tricks/DisplayNames.h"

#include <stdexcept>
#include <string>

namespace Game::Tricks {

// Being declared noreturn, it lets the switches below end in a default branch without returning a
// value.
void ThrowOutOfRange(std::string_view parameter, int value)
{
    throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter '" +
                            std::string(parameter) + "') Actual value was " + std::to_string(value) + ".");
}

std::string_view TrickTypeExtensions::GetDisplayName(TrickTypes trickType)
{
    switch (trickType) {
    case TrickTypes::None:
        return "";
    case TrickTypes::Spin:
        return "Spin";
    case TrickTypes::FrontFlip:
        return "FrontFlip";
    case TrickTypes::BackFlip:
        return "BackFlip";
    // HalfFrontFlip and HalfBackFlip land here too, although they are declared members.
    default:
        ThrowOutOfRange("trickType", static_cast<int>(trickType));
    }
}

std::string_view GrabExtensions::GetDisplayName(GrabTypes grabType)
{
    switch (grabType) {
    case GrabTypes::None:
        return "";
    case GrabTypes::Method:
        return "Method";
    case GrabTypes::Melon:
        return "Melon";
    case GrabTypes::Mute:
        return "Mute";
    // Labels may differ from the member names EnumName gives: this one, TheRocket, Squirrel and
    // TailGrab do, so the two texts are not interchangeable.
    case GrabTypes::NoiseGrab:
        return "Nose Grab";
    case GrabTypes::SeatBelt:
        return "SeatBelt";
    case GrabTypes::Indy:
        return "Indy";
    case GrabTypes::TheRocket:
        return "The Rocket";
    case GrabTypes::Squirrel:
        return "Squirrel Grab";
    case GrabTypes::TailGrab:
        return "Tail Grab";
    case GrabTypes::Crail:
        return "Crail";
    default:
        ThrowOutOfRange("grabType", static_cast<int>(grabType));
    }
}

std::string RailSlidingTypeExtensions::GetDisplayName(RailSlidingTypes type, bool isFromFace)
{
    std::string_view name;
    switch (type) {
    case RailSlidingTypes::Slide5050:
        name = "50 50";
        break;
    case RailSlidingTypes::SlideNoise:
        name = "Nose Slide";
        break;
    case RailSlidingTypes::SlideBoard:
        name = "Board Slide";
        break;
    case RailSlidingTypes::SlideLip:
        name = "Lip Slide";
        break;
    case RailSlidingTypes::SlideTail:
        name = "Tail Slide";
        break;
    // None has no label and throws here, before any text is built, so name is set whenever the
    // code below runs.
    default:
        ThrowOutOfRange("type", static_cast<int>(type));
    }
    // Slide5050 with isFromFace true becomes "FS 50 50", and with false "BS 50 50".
    std::string text(isFromFace ? "FS " : "BS ");
    text += name;
    return text;
}

} // namespace Game::Tricks
