/*
 * Holds the installable hooks of the ride: four function pointers that start null, and a sound
 * object that is always present.
 */
#include "game/player/RideHooks.h"

namespace Game::Player {

namespace {

class SilentSounds final : public IRideSounds {
public:
    void WindPlay(bool) override {}
    void WindVolumeUpdate(float) override {}
    void MovePlay(bool) override {}
    void MoveFadeOut(float) override {}
    void SnowboardPlayStop(bool) override {}
    void MoveRailsPlay(bool) override {}
    void Click() override {}
};

SilentSounds g_silent;
// Never null: it starts at g_silent and SetSounds turns null back into g_silent, so Sounds()
// dereferences it unchecked.
IRideSounds* g_sounds = &g_silent;

} // namespace

IScoreHooks* (*RideServices::FindScoreManager)() = nullptr;
ITricksState* (*RideServices::CreateTricksManager)(IScoreHooks*) = nullptr;
void (*RideServices::DestroyTricksManager)(ITricksState*) = nullptr;
void (*RideServices::ShowLetter)(int) = nullptr;

IRideSounds& RideServices::Sounds() { return *g_sounds; }

// The pointer is borrowed, not owned; pass null before destroying the installed object.
void RideServices::SetSounds(IRideSounds* sounds) { g_sounds = sounds != nullptr ? sounds : &g_silent; }

} // namespace Game::Player
