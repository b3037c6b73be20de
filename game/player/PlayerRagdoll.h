#pragma once
// Game::Player::PlayerRagdoll — the component on the root of the crash
// rag-doll template (assets/Prefabs/RiderRagdoll.json), next to its
// RagdollBody, its skinned bird (RagdollSkin) and its PlayerDecorator.
//
// This is the shell the rider controller's crash sequence fills: the crashed
// rider (`_player`, with `Init(PlayerController)`) and the "Finish" trigger
// rule ("(ragdoll) Enter Finish tag") belong with PlayerController and are
// added there; the template only needs the type to exist. Every bone's
// trigger contacts reach this object (see RagdollBody).
// Main thread.
#include "engine/core/Component.h"
#include "engine/physics/ContactListener.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class PlayerRagdoll : public Engine::Core::Component, public Engine::Physics::IContactListener {
public:
    static void Register(Engine::Core::TypeRegistry& types);
};

} // namespace Game::Player
