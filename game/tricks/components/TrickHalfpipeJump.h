#pragma once
// Game::Tricks::Components::TrickHalfpipeJump — the top of a halfpipe flight.
//
// A rider leaving a halfpipe wall upwards rises, then falls back into the
// pipe. The board enables this component when the flight begins; at the first
// falling frame it decides on which side of the pipe the rider is (Side) from
// the rider's yaw, switches the rider to HalfpipeDown and disables itself.
// The controller then turns the rider to face down the wall by Side.
//
// The controller disables it when it first looks it up. Main thread.
#include "engine/core/Component.h"
#include "game/player/RideHooks.h"

#include <memory>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Components {

class ControllerRider;
class TrickRider;

/// The side of the pipe decided at the top of the last halfpipe jump.
enum class Sides : int { _Unknown = 0, Left = 1, Right = 2 };

class TrickHalfpipeJump : public Engine::Core::Component, public Player::IHalfpipeJump {
public:
    TrickHalfpipeJump();
    /// A clone binds its own rider.
    TrickHalfpipeJump(const TrickHalfpipeJump& other);
    ~TrickHalfpipeJump() override;

    /// The rider; without one the component binds its object's PlayerController.
    void SetRider(TrickRider* rider) { _player = rider; }

    /// The side decided at the top of the last halfpipe jump.
    Sides DecidedSide() const { return _side; }
    void Side(Sides side) { _side = side; }

    // --- The controller's view -----------------------------------------------------
    /// Right only when the side decided was Right (the controller turns the other way otherwise).
    Player::HalfpipeSide Side() const override;
    /// Enabled by the board with the halfpipe-jump flag.
    void SetJumpEnabled(bool enabled) override { SetEnabled(enabled); }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    /// The frame step: nothing while the body still rises.
    void Step();

    static void Register(Engine::Core::TypeRegistry& types);

private:
    Sides _side = Sides::_Unknown;
    TrickRider* _player = nullptr;
    std::unique_ptr<ControllerRider> _controllerRider;
};

} // namespace Game::Tricks::Components
