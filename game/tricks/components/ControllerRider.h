#pragma once
// Game::Tricks::Components::ControllerRider — the TrickRider of a real rider:
// reads and acts through its PlayerController, board, joystick and animation
// driver. The trick components make one for the controller on their object
// when no other rider was bound. Main thread.
#include "game/tricks/components/TrickRider.h"
#include "game/tricks/scoring/TricksManager.h"

namespace Game::Player {
class PlayerController;
}

namespace Game::Tricks::Components {

class ControllerRider final : public TrickRider {
public:
    explicit ControllerRider(Player::PlayerController& player);

    Player::PlayerController& Controller() const { return _player; }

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

private:
    Player::PlayerController& _player;
    /// Used while the game has installed no tricks bookkeeping: the tricks
    /// still turn the rider, they just score nothing.
    Scoring::TricksManager _unscored{nullptr, false, false};
};

} // namespace Game::Tricks::Components
