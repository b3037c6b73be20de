/*
 * Passes a crashed rider's finish on to its controller: Init stores the rider, and a later trigger
 * contact with the finish tag calls OnRagdollFinish on it.
 */
#include "game/player/PlayerRagdoll.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "game/core/GameConstants.h"
#include "game/player/PlayerController.h"
#include "game/player/RideTrace.h"

namespace Game::Player {

void PlayerRagdoll::Register(Engine::Core::TypeRegistry& types) { types.Component<PlayerRagdoll>("PlayerRagdoll"); }

void PlayerRagdoll::Init(PlayerController* player) { _player = Engine::Core::Handle<PlayerController>(player); }

void PlayerRagdoll::OnTriggerEnter(const Engine::Physics::Contact& contact)
{
    PlayerController* player = _player.Get();
    // The null test has to come first, because the last test reads the rider's state machine. A
    // rider already marked FinishPassed is skipped, so the finish is not reported again.
    if (player == nullptr || contact.OtherTag() != Core::GameConstants::FinishTag ||
        player->GroundSM().CheckState(PlayerGroundStates::FinishPassed)) {
        return;
    }
    player->OnRagdollFinish();
    Engine::Core::Log::Info("(ragdoll) Enter Finish tag");
    RideTrace::Event("ragdollFinish");
}

} // namespace Game::Player

namespace Game::Player {

PlayerController* PlayerRagdoll::Player() const { return _player.Get(); }

} // namespace Game::Player
