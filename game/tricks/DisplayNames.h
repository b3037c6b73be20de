#pragma once
// Game::Tricks display names — how tricks, grabs and slides read on screen.
//
// The head-up display, the trick titles of the ride statistics and the level
// result screen show these; task conditions use the enumeration names instead
// (EnumText.h). Pure functions, callable from any thread. A value outside a
// table throws std::out_of_range naming the parameter and the value: the game
// never passes one during a ride, only a hand-edited stored file can.
#include "game/tricks/TrickVocabulary.h"

#include <string_view>

namespace Game::Tricks {

/// Throws the argument-out-of-range error of the game's closed sets, naming
/// the parameter and carrying the value (also used by the coin settings).
[[noreturn]] void ThrowOutOfRange(std::string_view parameter, int value);

struct TrickTypeExtensions {
    /// "" for None, "Spin", "FrontFlip", "BackFlip"; throws for the half flips.
    static std::string_view GetDisplayName(TrickTypes trickType);
};

struct GrabExtensions {
    /// "" for None, else the grab's shown name ("Nose Grab" for NoiseGrab, ...).
    static std::string_view GetDisplayName(GrabTypes grabType);
};

struct RailSlidingTypeExtensions {
    /// "FS " (from the face) or "BS " followed by the slide's name; throws for None.
    static std::string GetDisplayName(RailSlidingTypes type, bool isFromFace);
};

} // namespace Game::Tricks
