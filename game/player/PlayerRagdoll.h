#pragma once
// PlayerRagdoll — on the root of the crash rag-doll template: knows the rider
// that crashed, so that a rag-doll sliding over the finish line still
// finishes the level. Every bone of a rag-doll reports to the root, so any
// bone entering the "Finish" volume counts. Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/ContactListener.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class PlayerController;

class PlayerRagdoll final : public Engine::Core::Component, public Engine::Physics::IContactListener {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// The rider that crashed.
    void Init(PlayerController* player);
    PlayerController* Player() const;

    void OnTriggerEnter(const Engine::Physics::Contact& contact) override;

private:
    Engine::Core::Handle<PlayerController> _player;
};

} // namespace Game::Player
