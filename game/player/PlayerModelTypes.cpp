/*
 * Gathers the registration of the rider model's components and animation behaviours in one call,
 * so that a program makes these types known in one step.
 */
#include "game/player/PlayerModelTypes.h"

#include "game/player/AnimationBehaviours.h"
#include "game/player/AnimationController.h"
#include "game/player/CenterOfMassHelper.h"
#include "game/player/PlayerDecorator.h"
#include "game/player/PlayerRagdoll.h"
#include "game/player/PomponHelper.h"
#include "game/player/RiderGalleryPose.h"

namespace Game::Player {

void RegisterRiderModelTypes(Engine::Core::TypeRegistry& types)
{
    // Unlike the calls after it, this one is not handed `types`.
    RegisterAnimationBehaviours();
    AnimationController::Register(types);
    PlayerDecorator::Register(types);
    PomponHelper::Register(types);
    CenterOfMassHelper::Register(types);
    PlayerRagdoll::Register(types);
    RiderGalleryPose::Register(types);
}

} // namespace Game::Player
