#include "game/tricks/scoring/Sfx.h"

#include <utility>

namespace Game::Tricks::Scoring {

namespace {
SfxPlayer& Player()
{
    static SfxPlayer player;
    return player;
}
} // namespace

SfxPlayer SetSfxPlayer(SfxPlayer player) { return std::exchange(Player(), std::move(player)); }

void SfxPlayOnce(SfxId id)
{
    if (id != SfxId::None && Player()) {
        Player()(id);
    }
}

} // namespace Game::Tricks::Scoring
