#pragma once
// Game::Tricks::Scoring one-shot sounds — the effects trick code plays.
//
// The sound manager owns the audio; the trick and scoring code only names an
// effect and says "play it once". The numbers are the sound manager's effect
// identifiers, so the game's start-up points SetSfxPlayer at it and nothing
// here changes. Until then, and in tests, effects go to whatever player is
// set (none: silence). Main thread.
#include "game/tricks/EnumText.h"

#include <functional>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Scoring {

/// One-shot effects by the name of the clip that plays them.
enum class SfxId : int {
    None = 0,
    Click = 1,
    AirSpin = 2,
    GoodTrickFansApplause = 3,
    GoodTrick1 = 4,
    GoodTrick2 = 5,
    GoodTrick3 = 6,
    FailedTrick1 = 7,
    Coin1 = 8,
    Coin2 = 9,
    Coin3 = 10,
};

/// Receives every effect the trick code plays.
using SfxPlayer = std::function<void(SfxId)>;

/// Replaces the player (an empty one silences the effects); returns the previous one.
SfxPlayer SetSfxPlayer(SfxPlayer player);
/// Plays an effect once; None plays nothing.
void SfxPlayOnce(SfxId id);

/// Lets data files name effects by member name ("Coin2"); every type with an SfxId field calls it.
void RegisterSfxIdNames(Engine::Core::TypeRegistry& types);

} // namespace Game::Tricks::Scoring

namespace Game::Tricks {
template <>
struct EnumTraits<Scoring::SfxId> {
    static constexpr std::array<EnumMember<Scoring::SfxId>, 11> Members{{
        {Scoring::SfxId::None, "None"},
        {Scoring::SfxId::Click, "Click"},
        {Scoring::SfxId::AirSpin, "AirSpin"},
        {Scoring::SfxId::GoodTrickFansApplause, "GoodTrickFansApplause"},
        {Scoring::SfxId::GoodTrick1, "GoodTrick1"},
        {Scoring::SfxId::GoodTrick2, "GoodTrick2"},
        {Scoring::SfxId::GoodTrick3, "GoodTrick3"},
        {Scoring::SfxId::FailedTrick1, "FailedTrick1"},
        {Scoring::SfxId::Coin1, "Coin1"},
        {Scoring::SfxId::Coin2, "Coin2"},
        {Scoring::SfxId::Coin3, "Coin3"},
    }};
};
} // namespace Game::Tricks
