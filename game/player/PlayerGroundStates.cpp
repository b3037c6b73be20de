/*
 * Turns the rider's state values into text: the flag set by walking a name table bit by bit, the
 * two plain enumerations by switches in which None and any unlisted value share the final "None"
 * return.
 */
#include "game/player/PlayerGroundStates.h"

#include <array>
#include <utility>

namespace Game::Player {

namespace {

// Row order is the order of names in the text. A flag added to the enumeration needs a row here
// too, or any value holding it prints as a bare number.
constexpr std::array<std::pair<std::uint32_t, const char*>, 16> c_flagNames{{
    {1, "Moving"},
    {2, "Stopped"},
    {4, "Jumped"},
    {8, "Stopping"},
    {16, "TurnBack"},
    {32, "IsOnRails"},
    {64, "IsJumpingToRails"},
    {128, "IsOutOfRails"},
    {256, "FallDown"},
    {512, "StandUp"},
    {1024, "SwapPose"},
    {2048, "Braking"},
    {4096, "FinishPassed"},
    {8192, "HalfpipeJump"},
    {16384, "HalfpipeDown"},
    {32768, "WaitingLevelResult"},
}};

} // namespace

std::string ToString(PlayerGroundStates state)
{
    auto bits = static_cast<std::uint32_t>(state);
    if (bits == 0) {
        return "Idle";
    }
    std::string text;
    for (const auto& [bit, name] : c_flagNames) {
        if ((bits & bit) != 0) {
            if (!text.empty()) {
                text += ", ";
            }
            text += name;
            // Clearing each named bit leaves just the undeclared ones: 2049 gives "Moving,
            // Braking" and ends at 0, while 65537 keeps 65536 and is returned as "65537".
            bits &= ~bit;
        }
    }
    if (bits != 0) {
        // Undeclared bits: the enumeration text form writes the whole value as a number then.
        return std::to_string(static_cast<std::uint32_t>(state));
    }
    return text;
}

const char* ToString(GroundCheckStates state)
{
    switch (state) {
    case GroundCheckStates::InAir:
        return "InAir";
    case GroundCheckStates::Grounded:
        return "Grounded";
    case GroundCheckStates::None:
        break;
    }
    return "None";
}

const char* ToString(PoseState pose)
{
    switch (pose) {
    case PoseState::Regular:
        return "Regular";
    case PoseState::Switch:
        return "Switch";
    case PoseState::None:
        break;
    }
    return "None";
}

} // namespace Game::Player
