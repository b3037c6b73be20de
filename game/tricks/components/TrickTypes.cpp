/*
 * Connects the ride to the trick code at start-up. It registers the component types by name and
 * puts three plain functions into RideServices, through which rider code finds the score manager
 * and makes or frees its tricks state using interfaces alone.
 */
#include "game/tricks/components/TrickTypes.h"

#include "game/player/RideHooks.h"
#include "game/tricks/components/ScoreManagerHost.h"
#include "game/tricks/components/TrickAir.h"
#include "game/tricks/components/TrickHalfpipeJump.h"
#include "game/tricks/components/TrickMessageLabel.h"
#include "game/tricks/components/TrickRail.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/tricks/scoring/ScoringTypes.h"
#include "game/tricks/scoring/TricksManager.h"

namespace Game::Tricks::Components {

namespace {

Player::IScoreHooks* FindScoreManager() { return ScoreManagerHost::Find(); }

// The caller owns the result and must return it through DestroyTricksManager, which matches this
// new with a delete. A null scoreManager stays null through the cast.
Player::ITricksState* CreateTricksManager(Player::IScoreHooks* scoreManager)
{
    // The controller's bookkeeping: trick events logged, state changes not.
    return new Scoring::TricksManager(dynamic_cast<Scoring::ScoreManager*>(scoreManager), false, true);
}

void DestroyTricksManager(Player::ITricksState* tricks) { delete tricks; }

} // namespace

void RegisterTrickTypes(Engine::Core::TypeRegistry& types)
{
    Scoring::RegisterScoringTypes(types);
    TrickAir::Register(types);
    TrickRail::Register(types);
    TrickHalfpipeJump::Register(types);
    ScoreManagerHost::Register(types);
    TrickMessageLabel::Register(types);
    // The hooks are static, so one call serves all riders and a repeated call stores the same
    // pointers.
    Player::RideServices::FindScoreManager = &FindScoreManager;
    Player::RideServices::CreateTricksManager = &CreateTricksManager;
    Player::RideServices::DestroyTricksManager = &DestroyTricksManager;
}

} // namespace Game::Tricks::Components
