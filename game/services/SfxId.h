#pragma once
// Game::Services::SfxId, MusicId — the sound manager's identifiers.
//
// A one-shot effect is played by the effect clip whose name (file name
// without extension) equals the member's name: SfxId::Coin2 plays
// assets/audio/sfx/Coin2.wav. None is never played; a button set to it is
// silent.
//
// The enumeration itself is declared once, in game/tricks/scoring/Sfx.h:
// trick and scoring code sits below the services and must name effects too.
#include "game/tricks/scoring/Sfx.h"

#include <string>

namespace Game::Services {

using SfxId = Game::Tricks::Scoring::SfxId;

/// Declared with the sound manager; no operation takes it.
enum class MusicId { GameTheme = 0, GameOverTheme = 1 };

/// The member's name ("Coin2"); empty for a value that names no member.
inline std::string SfxIdName(SfxId id)
{
    return Game::Tricks::IsDeclared(id) ? Game::Tricks::EnumName(id) : std::string();
}

} // namespace Game::Services
