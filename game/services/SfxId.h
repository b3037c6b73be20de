#pragma once
// Game::Services::SfxId, MusicId — the game's sound identifiers.
//
// A one-shot effect is played by the effect clip whose name (file name
// without extension) equals the member's name: SfxId::Coin2 plays
// assets/audio/sfx/Coin2.ogg. None is never played; a button set to it is
// silent.
#include <string_view>

namespace Game::Services {

enum class SfxId {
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

/// Declared with the sound manager; no operation takes it.
enum class MusicId { GameTheme = 0, GameOverTheme = 1 };

/// The member's name ("Coin2"); empty for a value that names no member.
std::string_view SfxIdName(SfxId id);

} // namespace Game::Services
