/*
 * Creates the rider at a spawner or puts an existing one back at it. SpawnPlayer clones the
 * template, connects level, camera and skills to its controller, dresses and places it, and stores
 * its heading in StartRotation. RespawnPlayer reads that heading again, so it depends on an
 * earlier spawn. Both place the rider before calling Reset and finish with a trace event.
 */
#include "game/player/PlayerSpawner.h"

#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraRig.h"
#include "game/core/GameCore.h"
#include "game/model/PlayerModel.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerDecorator.h"
#include "game/player/PlayerSettings.h"
#include "game/player/RideHooks.h"
#include "game/player/RideTrace.h"

#include <stdexcept>

namespace Game::Player {

void PlayerSpawner::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<PlayerSpawner>("PlayerSpawner").Field("startingPoint", &PlayerSpawner::_startingPoint);
}

PlayerController& PlayerSpawner::SpawnPlayer(const Engine::Core::GameObject& playerPrefab, ILocation* location,
                                             Engine::Render::CameraRig* cam)
{
    Engine::Core::GameObject& rider = GetWorld().Instantiate(playerPrefab, &GetTransform());
    auto* player = rider.GetComponent<PlayerController>();
    if (player == nullptr) {
        // The clone is already in the world, so it is removed before the throw; otherwise a rider
        // without a controller would stay behind.
        GetWorld().Destroy(rider);
        throw std::runtime_error("(spawner) the rider template \"" + playerPrefab.Name() +
                                 "\" has no PlayerController");
    }
    player->Location = location;
    if (cam != nullptr) {
        player->Camera = Engine::Core::Handle<Engine::Render::CameraRig>(*cam);
        if (player->CameraLook) {
            cam->SetTarget(player->CameraLook->GetTransform());
        } else {
            cam->SetTarget(rider.GetTransform());
        }
    }
    // The rider was created under this transform and must not stay attached to it. The call
    // releases every child of the spawner, not just the rider.
    GetTransform().DetachChildren();
    if (Core::GameCore* core = Core::GameCore::Instance()) {
        Model::PlayerSkills& skills = core->Profile().Skills;
        // A single skill at 0 is enough to keep the record authored in the settings. Otherwise the
        // profile's record is bound by reference, so later upgrades take effect without a new
        // spawn.
        if (skills.AccelerationBooster() > 0 && skills.JumpBooster() > 0 && skills.AirBooster() > 0 &&
            skills.Balance() > 0) {
            player->Settings().CurrentSkills(skills);
        }
    }
    if (auto* outfit = rider.GetComponentInChildren<PlayerDecorator>(true)) {
        outfit->UpdateStyle();
    }
    rider.GetTransform().SetLocalPosition(Engine::Math::Vec3(0.0f));
    rider.GetTransform().SetPosition(GetTransform().Position());
    // The heading every yaw is measured from is the spawner's, whatever the clone woke with.
    player->StartRotation = rider.GetTransform().Rotation();
    player->Reset();
    // Done after the rider has been placed and reset, so the camera jumps to the final position.
    if (cam != nullptr) {
        cam->Snap();
    }
    RideTrace::Event("spawn", TraceLine().Vector("pos", rider.GetTransform().Position()).Text("spawner", Name()));
    return *player;
}

void PlayerSpawner::RespawnPlayer(PlayerController& player)
{
    Engine::Core::Log::Info("(spawner) Respawn Player");
    Engine::Core::Transform& t = player.GetTransform();
    // The heading comes from the original spawn and only the position from this spawner, so yaw is
    // still measured from the same direction after a respawn.
    t.SetRotation(player.StartRotation);
    t.SetPosition(GetTransform().Position());
    // The body, when there is one, gets the same pose as the transform, so that the two agree
    // before Reset runs.
    if (player.RigBody) {
        player.RigBody->SetRotation(player.StartRotation);
        player.RigBody->SetPosition(GetTransform().Position());
    }
    player.Reset();
    RideTrace::Event("respawn", TraceLine().Vector("pos", GetTransform().Position()).Text("spawner", Name()));
}

} // namespace Game::Player
