/*
 * Answers the trick components' questions about a rider, and carries out their actions, by
 * forwarding each call to one PlayerController. The board, joystick, animation driver and scene
 * objects are fetched again on every call, so one that appears or goes away later is noticed. When
 * one is absent, queries return a neutral value and actions do nothing.
 */
#include "game/tricks/components/ControllerRider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerController.h"
#include "game/player/RideHooks.h"
#include "game/player/Snowboard.h"

namespace Game::Tricks::Components {

using Engine::Math::Quat;
using Engine::Math::Vec3;
using PGS = Player::PlayerGroundStates;

namespace {

// Resolves the handle at the time of the call and uses the fallback direction if the object is
// gone.
Vec3 ForwardOf(const Engine::Core::Handle<Engine::Core::GameObject>& object, const Vec3& fallback)
{
    const Engine::Core::GameObject* target = object.Get();
    return target != nullptr ? Engine::Math::Forward(target->GetTransform().Rotation()) : fallback;
}

} // namespace

// Keeps a reference, not a handle, so the controller must outlive this rider.
ControllerRider::ControllerRider(Player::PlayerController& player) : _player(player) {}

bool ControllerRider::AirTricksPaused() const
{
    // The four states are combined into one mask: stopped, on rails, jumping to rails and coming
    // off them.
    return _player.GroundSM().CheckState(PGS::Stopped | PGS::IsOnRails | PGS::IsJumpingToRails | PGS::IsOutOfRails);
}

bool ControllerRider::IsGrounded() const
{
    const Player::Snowboard* board = _player.GetSnowboard();
    // Without a board the rider counts as not grounded, the same answer as being in the air.
    return board != nullptr && board->IsGrounded();
}

GroundMarker ControllerRider::GroundState() const
{
    const Player::Snowboard* board = _player.GetSnowboard();
    // The cast carries the number across two enumerations, so the board's ground values must keep
    // matching GroundMarker.
    return board != nullptr ? static_cast<GroundMarker>(board->GroundState) : GroundMarker::None;
}

bool ControllerRider::IsOnTrampoline() const
{
    const Player::Snowboard* board = _player.GetSnowboard();
    return board != nullptr && board->IsOnTrampoline();
}

bool ControllerRider::IsSwitchStance() const { return _player.CurrentPose() == Player::PoseState::Switch; }

const std::string& ControllerRider::Area() const { return _player.Area(); }

Quat ControllerRider::BodyRotation() const { return _player.GetTransform().Rotation(); }

void ControllerRider::SetVisualRotation(const Quat& world)
{
    // Turns the child object, not the body, so BodyRotation and RiderForward keep reading the
    // controller's own transform.
    if (Engine::Core::GameObject* child = _player.Child.Get()) {
        child->GetTransform().SetRotation(world);
    }
}

Vec3 ControllerRider::RiderForward() const { return Engine::Math::Forward(BodyRotation()); }

Vec3 ControllerRider::VisualForward() const { return ForwardOf(_player.Child, RiderForward()); }

// The fallbacks chain: without ForwardChild the direction comes from Child, and without Child from
// the body itself.
Vec3 ControllerRider::ForwardChildForward() const { return ForwardOf(_player.ForwardChild, VisualForward()); }

// Skips the visual child on purpose of the chain above: its fallback is the body's own forward.
Vec3 ControllerRider::ForwardBaseForward() const { return ForwardOf(_player.ForwardBase, RiderForward()); }

// Tells an absent joystick from a centred one, since StickDirection gives a zero vector for the
// absent case.
bool ControllerRider::HasJoystick() const { return _player.Joystick() != nullptr; }

StickAxis ControllerRider::Axis() const
{
    const Player::JoystickUI* joystick = _player.Joystick();
    // Converted by number, so the joystick's axis values and StickAxis have to stay in step.
    return joystick != nullptr ? static_cast<StickAxis>(joystick->Axis) : StickAxis::None;
}

Engine::Math::Vec2 ControllerRider::StickDirection() const
{
    const Player::JoystickUI* joystick = _player.Joystick();
    return joystick != nullptr ? joystick->StickDirection : Engine::Math::Vec2(0.0f);
}

bool ControllerRider::AnyGrabPressed() const
{
    const Player::JoystickUI* joystick = _player.Joystick();
    return joystick != nullptr && joystick->AnyGrabPressed;
}

bool ControllerRider::IsGrabLeftPressed() const
{
    const Player::JoystickUI* joystick = _player.Joystick();
    return joystick != nullptr && joystick->IsGrabLeftPressed;
}

GrabCombination ControllerRider::GrabCombo() const
{
    const Player::JoystickUI* joystick = _player.Joystick();
    return joystick != nullptr ? joystick->GrabCombo : GrabCombination::None;
}

void ControllerRider::DetectSmoothValue(float value)
{
    // The value is written into the joystick's own field; without a joystick it is dropped and not
    // kept for later.
    if (Player::JoystickUI* joystick = _player.Joystick()) {
        joystick->DetectSmoothValue = value;
    }
}

void ControllerRider::Falldown() { _player.Falldown(); }

void ControllerRider::TrailsAirSet(bool start, float turn)
{
    if (Player::Snowboard* board = _player.GetSnowboard()) {
        board->TrailsAirSet(start, turn);
    }
}

void ControllerRider::SetTricksStarted(bool started, float direction)
{
    // The driver is optional, so tricks can run on a rider that has no animation attached.
    if (Player::IRiderAnimation* animation = _player.Animation()) {
        animation->SetTricksStarted(started, direction);
    }
}

void ControllerRider::AnimateGrab(bool grab, GrabTypes type)
{
    if (Player::IRiderAnimation* animation = _player.Animation()) {
        animation->AnimateGrab(grab, type);
    }
}

Vec3 ControllerRider::BodyVelocity() const
{
    const Engine::Physics::Rigidbody* body = _player.RigBody.Get();
    // Without a rigid body the velocity reads as zero rather than as an error.
    return body != nullptr ? body->Velocity() : Vec3(0.0f);
}

void ControllerRider::EnterHalfpipeDown() { _player.GroundSM().SetState(PGS::HalfpipeDown); }

const Player::PlayerSettings& ControllerRider::Settings() const { return _player.Settings(); }

Scoring::TricksManager& ControllerRider::Tricks()
{
    // The cast gives null both when no manager is installed and when the installed one is of
    // another type; either way _unscored takes over. As the lookup runs per call, a manager
    // installed later is used from the next call on, so callers should not hold on to the
    // reference.
    auto* tricks = dynamic_cast<Scoring::TricksManager*>(_player.TricksManager());
    return tricks != nullptr ? *tricks : _unscored;
}

} // namespace Game::Tricks::Components
