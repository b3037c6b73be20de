#pragma once
// Game::Tricks vocabulary — what a rider can do in the air and on rails.
//
// Shared by the trick components, the score manager, the ride statistics, the
// animation driver (which receives grabs and slides as numbers) and the task
// language (which names members). The numbers are stored in profile.json, so
// they never change; add members only with new numbers.
#include "game/tricks/EnumText.h"

namespace Game::Tricks {

/// The rotation kind of an air trick. Only Spin, FrontFlip and BackFlip are
/// ever produced; the half flips exist in stored data only.
enum class TrickTypes : int { None = 0, Spin = 1, FrontFlip = 2, HalfFrontFlip = 3, BackFlip = 4, HalfBackFlip = 5 };

/// The grab held during a jump; None means no grab.
enum class GrabTypes : int {
    None = -1,
    Method = 0,
    Melon = 1,
    Mute = 2,
    NoiseGrab = 3,
    SeatBelt = 4,
    Indy = 5,
    TheRocket = 6,
    Squirrel = 7,
    TailGrab = 8,
    Crail = 9,
};

/// The stick direction held together with a grab button.
enum class GrabCombination : int {
    None = 0,
    GrabStickLeft = 1,
    GrabStickRight = 2,
    GrabStickUp = 3,
    GrabStickDown = 4
};

/// How a trick ended; _Unknown while it is in progress.
enum class TrickResults : int { _Unknown = -1, Failed = 0, Success = 1 };

/// The state of the spin or flip in progress. IsInGround is never entered.
enum class SpinFlipState : int { Idle = 0, Start = 1, Cancel = 2, SnapWaiting = 3, Complete = 4, IsInGround = 5 };

/// How the rider slides a rail; a slide in progress is never None.
enum class RailSlidingTypes : int {
    None = 0,
    Slide5050 = 1,
    SlideNoise = 2,
    SlideBoard = 3,
    SlideLip = 4,
    SlideTail = 5
};

/// The orientation kind of a rail, set per rail in the level data.
enum class RailType : int { Right = 0, Left = 1, Up = 2, Forward = 3 };

template <>
struct EnumTraits<TrickTypes> {
    static constexpr std::array<EnumMember<TrickTypes>, 6> Members{{
        {TrickTypes::None, "None"},
        {TrickTypes::Spin, "Spin"},
        {TrickTypes::FrontFlip, "FrontFlip"},
        {TrickTypes::HalfFrontFlip, "HalfFrontFlip"},
        {TrickTypes::BackFlip, "BackFlip"},
        {TrickTypes::HalfBackFlip, "HalfBackFlip"},
    }};
};

template <>
struct EnumTraits<GrabTypes> {
    static constexpr std::array<EnumMember<GrabTypes>, 11> Members{{
        {GrabTypes::None, "None"},
        {GrabTypes::Method, "Method"},
        {GrabTypes::Melon, "Melon"},
        {GrabTypes::Mute, "Mute"},
        {GrabTypes::NoiseGrab, "NoiseGrab"},
        {GrabTypes::SeatBelt, "SeatBelt"},
        {GrabTypes::Indy, "Indy"},
        {GrabTypes::TheRocket, "TheRocket"},
        {GrabTypes::Squirrel, "Squirrel"},
        {GrabTypes::TailGrab, "TailGrab"},
        {GrabTypes::Crail, "Crail"},
    }};
};

template <>
struct EnumTraits<GrabCombination> {
    static constexpr std::array<EnumMember<GrabCombination>, 5> Members{{
        {GrabCombination::None, "None"},
        {GrabCombination::GrabStickLeft, "GrabStickLeft"},
        {GrabCombination::GrabStickRight, "GrabStickRight"},
        {GrabCombination::GrabStickUp, "GrabStickUp"},
        {GrabCombination::GrabStickDown, "GrabStickDown"},
    }};
};

template <>
struct EnumTraits<TrickResults> {
    static constexpr std::array<EnumMember<TrickResults>, 3> Members{{
        {TrickResults::_Unknown, "_Unknown"},
        {TrickResults::Failed, "Failed"},
        {TrickResults::Success, "Success"},
    }};
};

template <>
struct EnumTraits<SpinFlipState> {
    static constexpr std::array<EnumMember<SpinFlipState>, 6> Members{{
        {SpinFlipState::Idle, "Idle"},
        {SpinFlipState::Start, "Start"},
        {SpinFlipState::Cancel, "Cancel"},
        {SpinFlipState::SnapWaiting, "SnapWaiting"},
        {SpinFlipState::Complete, "Complete"},
        {SpinFlipState::IsInGround, "IsInGround"},
    }};
};

template <>
struct EnumTraits<RailSlidingTypes> {
    static constexpr std::array<EnumMember<RailSlidingTypes>, 6> Members{{
        {RailSlidingTypes::None, "None"},
        {RailSlidingTypes::Slide5050, "Slide5050"},
        {RailSlidingTypes::SlideNoise, "SlideNoise"},
        {RailSlidingTypes::SlideBoard, "SlideBoard"},
        {RailSlidingTypes::SlideLip, "SlideLip"},
        {RailSlidingTypes::SlideTail, "SlideTail"},
    }};
};

template <>
struct EnumTraits<RailType> {
    static constexpr std::array<EnumMember<RailType>, 4> Members{{
        {RailType::Right, "Right"},
        {RailType::Left, "Left"},
        {RailType::Up, "Up"},
        {RailType::Forward, "Forward"},
    }};
};

} // namespace Game::Tricks
