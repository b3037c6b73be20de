#pragma once
// Game::UI click sounds — widgets name an effect and ask for it once; the
// effect goes to the game's one effects player hook (the same one the trick
// code uses, which start-up points at the sound manager; until then, and in
// tests, clicks are silent). SfxId::None plays nothing.
//
// Main thread only.
#include "game/tricks/scoring/Sfx.h"

namespace Game::UI {

using SfxId = Tricks::Scoring::SfxId;

/// Plays a widget's click effect (None: nothing).
inline void PlayClick(SfxId id)
{
    if (id != SfxId::None)
        Tricks::Scoring::SfxPlayOnce(id);
}

} // namespace Game::UI
