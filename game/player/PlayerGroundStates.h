#pragma once
// The rider's movement state as a set of flags, the board's one-shot ground
// marker and the rider's stance. The controller and the trick components
// decide by testing these flags (PlayerGroundStateMachine::CheckState).
#include "game/player/PoseState.h"

#include <cstdint>
#include <string>

namespace Game::Player {

/// Movement flags; a state value may combine several, most transitions replace the whole value.
enum class PlayerGroundStates : std::uint32_t {
    Idle = 0,
    Moving = 1,
    Stopped = 2,
    Jumped = 4,
    Stopping = 8,
    TurnBack = 16,
    IsOnRails = 32,
    IsJumpingToRails = 64,
    IsOutOfRails = 128,
    FallDown = 256,
    StandUp = 512,
    SwapPose = 1024, ///< declared for completeness; no transition sets it
    Braking = 2048,
    FinishPassed = 4096,
    HalfpipeJump = 8192,
    HalfpipeDown = 16384,
    WaitingLevelResult = 32768,
};

constexpr PlayerGroundStates operator|(PlayerGroundStates a, PlayerGroundStates b)
{
    return static_cast<PlayerGroundStates>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}

constexpr PlayerGroundStates operator&(PlayerGroundStates a, PlayerGroundStates b)
{
    return static_cast<PlayerGroundStates>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

/// True when any bit of mask is set in value.
constexpr bool HasAny(PlayerGroundStates value, PlayerGroundStates mask)
{
    return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(mask)) != 0;
}

/// The flag names of a value, comma-separated ("Moving, Braking"); "Idle" for 0.
/// Bits outside the declared flags are written as their number.
std::string ToString(PlayerGroundStates state);

/// The board's one-shot marker of the last landing or take-off.
enum class GroundCheckStates : std::uint8_t { None = 0, InAir = 1, Grounded = 2 };

const char* ToString(GroundCheckStates state);
const char* ToString(PoseState pose);

} // namespace Game::Player
