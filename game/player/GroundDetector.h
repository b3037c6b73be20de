#pragma once
// GroundDetector — on the rider's root (the object with the rigid body):
// turns the physics contact reports into a debounced grounded flag, a
// trampoline flag and a rail-contact flag, and pushes them into the board.
//
// Losing contact counts as airborne only after IsGroundFalseSetDelaySec (a
// bump in the snow is not a jump), at once within 0.1 s of a jump, and after
// IsGroundFalseOnTrampolineSetDelaySec on a trampoline; leaving a trampoline
// makes the board airborne at once. The debounce runs every frame after the
// updates (LateUpdate); contacts arrive in the physics step.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/physics/ContactListener.h"
#include "game/player/PlayerGroundStates.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class PlayerController;
class Snowboard;

class GroundDetector final : public Engine::Core::Component, public Engine::Physics::IContactListener {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Forgets the trampoline contact (the controller's reset).
    void Reset() { _isOnTrampoline = false; }

    void OnCollisionEnter(const Engine::Physics::Contact& contact) override;
    void OnCollisionStay(const Engine::Physics::Contact& contact) override;
    void OnCollisionExit(const Engine::Physics::Contact& contact) override;
    void OnTriggerEnter(const Engine::Physics::Contact& contact) override;

    /// The raw contact flag (before the debounce).
    bool RawGrounded() const { return _isGrounded; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Snowboard* Board();
    PlayerController* Player();
    void OnStateChanged(PlayerGroundStates state);

    Engine::Core::Handle<Snowboard> _snowboard;
    bool _isGrounded = false;
    bool _isOnTrampoline = false;
    double _isGroundedFalseSetTime = 0.0;
    double _jumpTime = -1.0e9;
    bool _subscribed = false;
};

} // namespace Game::Player
