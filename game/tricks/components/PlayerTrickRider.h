#pragma once
// Game::Tricks::Components::PlayerTrickRider — binds the trick components on
// a rider to its PlayerController, both ways. It sits on the rider's root
// beside the controller, TrickAir and TrickHalfpipeJump:
// - to the trick components it is their TrickRider (the controller's state,
//   board, stance, transforms, stick, animation and settings);
// - to the controller it is the air-trick and halfpipe hand-over points
//   (Player::IAirTrick, Player::IHalfpipeJump), forwarded to the components.
// The controller library sits below the trick components, so neither side
// includes the other; this bridge is the one place that knows both.
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/player/RideHooks.h"
#include "game/tricks/components/TrickRider.h"

namespace Engine::Core {
class TypeRegistry;
}
namespace Game::Player {
class PlayerController;
}

namespace Game::Tricks::Components {

class TrickAir;
class TrickHalfpipeJump;

class PlayerTrickRider final : public Engine::Core::Component,
                               public TrickRider,
                               public Player::IAirTrick,
                               public Player::IHalfpipeJump {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    // --- TrickRider ------------------------------------------------------------
    bool AirTricksPaused() const override;
    bool IsGrounded() const override;
    GroundMarker GroundState() const override;
    bool IsOnTrampoline() const override;
    bool IsSwitchStance() const override;
    const std::string& Area() const override;
    Engine::Math::Quat BodyRotation() const override;
    void SetVisualRotation(const Engine::Math::Quat& world) override;
    Engine::Math::Vec3 RiderForward() const override;
    Engine::Math::Vec3 VisualForward() const override;
    Engine::Math::Vec3 ForwardChildForward() const override;
    Engine::Math::Vec3 ForwardBaseForward() const override;
    bool HasJoystick() const override;
    StickAxis Axis() const override;
    Engine::Math::Vec2 StickDirection() const override;
    bool AnyGrabPressed() const override;
    bool IsGrabLeftPressed() const override;
    GrabCombination GrabCombo() const override;
    void DetectSmoothValue(float value) override;
    void Falldown() override;
    void TrailsAirSet(bool start, float turn) override;
    void SetTricksStarted(bool started, float direction) override;
    void AnimateGrab(bool grab, GrabTypes type) override;
    Engine::Math::Vec3 BodyVelocity() const override;
    void EnterHalfpipeDown() override;
    const Player::PlayerSettings& Settings() const override;
    Scoring::TricksManager& Tricks() override;

    // --- Player::IAirTrick --------------------------------------------------------
    void Reset(bool isFalldown) override;
    void ResetHorizontalAngle() override;
    void SwapPose() override;

    // --- Player::IHalfpipeJump ------------------------------------------------------
    Player::HalfpipeSide Side() const override;
    void SetJumpEnabled(bool enabled) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Player::PlayerController& Rider() const;

    Engine::Core::Handle<Player::PlayerController> _player;
    Engine::Core::Handle<TrickAir> _air;
    Engine::Core::Handle<TrickHalfpipeJump> _halfpipe;
};

} // namespace Game::Tricks::Components
