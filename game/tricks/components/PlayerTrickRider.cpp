/*
 * Sits on the rider's object and links its PlayerController with the TrickAir and
 * TrickHalfpipeJump components in both directions. Awake finds the three and hands itself to the
 * two tricks as their rider, and OnDestroy takes that link back. The tricks' queries and actions
 * go through Rider to the controller, while calls such as Reset, SwapPose and SetJumpEnabled are
 * passed on to the tricks. Optional parts such as the board or joystick may be absent and then
 * give neutral results.
 */
#include "game/tricks/components/PlayerTrickRider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/AnimationController.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerController.h"
#include "game/player/Snowboard.h"
#include "game/tricks/components/TrickAir.h"
#include "game/tricks/components/TrickHalfpipeJump.h"

#include <stdexcept>

namespace Game::Tricks::Components {

using Engine::Math::Quat;
using Engine::Math::Vec2;
using Engine::Math::Vec3;
using Player::PlayerGroundStates;

namespace {

// Area returns a reference, so the case without a controller needs a string that outlives the
// call.
const std::string c_noArea;

} // namespace

void PlayerTrickRider::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<PlayerTrickRider>("PlayerTrickRider");
}

void PlayerTrickRider::Awake()
{
    // No controller is tolerated here; the error comes later, from the first call that goes
    // through Rider.
    if (auto* player = GetComponent<Player::PlayerController>()) {
        _player = Engine::Core::Handle<Player::PlayerController>(*player);
    }
    if (auto* air = GetComponent<TrickAir>()) {
        _air = Engine::Core::Handle<TrickAir>(*air);
        // TrickAir receives a plain pointer to this component, which is why OnDestroy has to clear
        // it.
        air->SetRider(this);
    }
    if (auto* halfpipe = GetComponent<TrickHalfpipeJump>()) {
        _halfpipe = Engine::Core::Handle<TrickHalfpipeJump>(*halfpipe);
        halfpipe->SetRider(this);
    }
}

void PlayerTrickRider::OnDestroy()
{
    // The handle is resolved again because the trick component may have been destroyed first; then
    // there is nothing to unlink.
    if (TrickAir* air = _air.Get()) {
        air->SetRider(nullptr);
    }
    if (TrickHalfpipeJump* halfpipe = _halfpipe.Get()) {
        halfpipe->SetRider(nullptr);
    }
}

Player::PlayerController& PlayerTrickRider::Rider() const
{
    // A rider without a controller is a setup error, so it throws with the object's name instead
    // of returning a default. Methods built on Rider therefore need a bound controller, even those
    // that tolerate an absent board or joystick.
    if (!_player) {
        throw std::logic_error("(PlayerTrickRider) no PlayerController on " + Name());
    }
    return *_player;
}

bool PlayerTrickRider::AirTricksPaused() const
{
    // Keep this set of states equal to the one in ControllerRider::AirTricksPaused, or the two
    // kinds of rider would pause air tricks at different times.
    return Rider().GroundSM().CheckState(PlayerGroundStates::Stopped | PlayerGroundStates::IsOnRails |
                                         PlayerGroundStates::IsJumpingToRails | PlayerGroundStates::IsOutOfRails);
}

bool PlayerTrickRider::IsGrounded() const
{
    Player::Snowboard* board = Rider().GetSnowboard();
    // An absent board reads as not grounded.
    return board != nullptr && board->IsGrounded();
}

GroundMarker PlayerTrickRider::GroundState() const
{
    Player::Snowboard* board = Rider().GetSnowboard();
    // The board's value is converted by number, so both enumerations must agree on their values.
    return board != nullptr ? static_cast<GroundMarker>(board->GroundState) : GroundMarker::None;
}

bool PlayerTrickRider::IsOnTrampoline() const
{
    Player::Snowboard* board = Rider().GetSnowboard();
    return board != nullptr && board->IsOnTrampoline();
}

bool PlayerTrickRider::IsSwitchStance() const { return Rider().CurrentPose() == Player::PoseState::Switch; }

// Reads the handle directly instead of through Rider, so asking for the area does not throw when
// no controller is bound.
const std::string& PlayerTrickRider::Area() const { return _player ? _player->Area() : c_noArea; }

Quat PlayerTrickRider::BodyRotation() const { return Rider().GetTransform().Rotation(); }

void PlayerTrickRider::SetVisualRotation(const Quat& world)
{
    // Only the visual child is turned; the controller's own transform, which BodyRotation reads,
    // is left alone.
    if (Rider().Child) {
        Rider().Child->GetTransform().SetRotation(world);
    }
}

Vec3 PlayerTrickRider::RiderForward() const { return Rider().GetTransform().Forward(); }

Vec3 PlayerTrickRider::VisualForward() const
{
    // With no child object, the visual direction is the same as the body's.
    return Rider().Child ? Rider().Child->GetTransform().Forward() : RiderForward();
}

Vec3 PlayerTrickRider::ForwardChildForward() const
{
    // Falls back in two steps, first to the visual child and then to the body.
    return Rider().ForwardChild ? Rider().ForwardChild->GetTransform().Forward() : VisualForward();
}

Vec3 PlayerTrickRider::ForwardBaseForward() const
{
    // Falls back straight to the body, so a spinning visual child does not affect this direction.
    return Rider().ForwardBase ? Rider().ForwardBase->GetTransform().Forward() : RiderForward();
}

bool PlayerTrickRider::HasJoystick() const { return Rider().Joystick() != nullptr; }

StickAxis PlayerTrickRider::Axis() const
{
    Player::JoystickUI* joystick = Rider().Joystick();
    // An absent joystick reads as StickAxis::None; a present one is converted by number, so the
    // two enumerations must match.
    return joystick != nullptr ? static_cast<StickAxis>(joystick->Axis) : StickAxis::None;
}

Vec2 PlayerTrickRider::StickDirection() const
{
    Player::JoystickUI* joystick = Rider().Joystick();
    // Zero also describes a centred stick; HasJoystick tells the two cases apart.
    return joystick != nullptr ? joystick->StickDirection : Vec2(0.0f);
}

bool PlayerTrickRider::AnyGrabPressed() const
{
    Player::JoystickUI* joystick = Rider().Joystick();
    return joystick != nullptr && joystick->AnyGrabPressed;
}

bool PlayerTrickRider::IsGrabLeftPressed() const
{
    Player::JoystickUI* joystick = Rider().Joystick();
    return joystick != nullptr && joystick->IsGrabLeftPressed;
}

GrabCombination PlayerTrickRider::GrabCombo() const
{
    Player::JoystickUI* joystick = Rider().Joystick();
    return joystick != nullptr ? joystick->GrabCombo : GrabCombination::None;
}

void PlayerTrickRider::DetectSmoothValue(float value)
{
    // Without a joystick the value is discarded, not stored for one that appears later.
    if (Player::JoystickUI* joystick = Rider().Joystick()) {
        joystick->DetectSmoothValue = value;
    }
}

void PlayerTrickRider::Falldown() { Rider().Falldown(); }

void PlayerTrickRider::TrailsAirSet(bool start, float turn)
{
    if (Player::Snowboard* board = Rider().GetSnowboard()) {
        board->TrailsAirSet(start, turn);
    }
}

void PlayerTrickRider::SetTricksStarted(bool started, float direction)
{
    // The trick goes on without its animation when the controller has no driver.
    if (Player::AnimationController* animation = Rider().Animation()) {
        animation->SetTricksStarted(started, direction);
    }
}

void PlayerTrickRider::AnimateGrab(bool grab, GrabTypes type)
{
    if (Player::AnimationController* animation = Rider().Animation()) {
        animation->AnimateGrab(grab, type);
    }
}

// Gives zero when the rigid body handle is empty, so callers need no check of their own.
Vec3 PlayerTrickRider::BodyVelocity() const { return Rider().RigBody ? Rider().RigBody->Velocity() : Vec3(0.0f); }

// Sets the state directly on the controller's ground state machine, the same one AirTricksPaused
// queries.
void PlayerTrickRider::EnterHalfpipeDown() { Rider().GroundSM().SetState(PlayerGroundStates::HalfpipeDown); }

const Player::PlayerSettings& PlayerTrickRider::Settings() const { return Rider().Settings(); }

Scoring::TricksManager& PlayerTrickRider::Tricks() { return Rider().TricksManager(); }

void PlayerTrickRider::Reset(bool isFalldown)
{
    // Only the air trick is reset; the halfpipe component is not touched. Without a TrickAir the
    // call does nothing.
    if (TrickAir* air = _air.Get()) {
        air->Reset(isFalldown);
    }
}

void PlayerTrickRider::ResetHorizontalAngle()
{
    if (TrickAir* air = _air.Get()) {
        air->ResetHorizontalAngle();
    }
}

void PlayerTrickRider::SwapPose()
{
    if (TrickAir* air = _air.Get()) {
        air->SwapPose();
    }
}

Player::HalfpipeSide PlayerTrickRider::Side() const
{
    // Left is the default: it is returned for every side other than Right and also when there is
    // no halfpipe component.
    const TrickHalfpipeJump* halfpipe = _halfpipe.Get();
    return halfpipe != nullptr && halfpipe->Side() == Sides::Right ? Player::HalfpipeSide::Right
                                                                   : Player::HalfpipeSide::Left;
}

void PlayerTrickRider::SetJumpEnabled(bool enabled)
{
    // The controller may ask before this component's Awake has bound the halfpipe.
    if (!_halfpipe) {
        // This early lookup fills only the handle. The halfpipe gets its rider from Awake, which
        // looks the component up again.
        if (auto* found = GetComponent<TrickHalfpipeJump>()) {
            _halfpipe = Engine::Core::Handle<TrickHalfpipeJump>(*found);
        }
    }
    // If the object has no halfpipe component the request is dropped, and the wanted state is not
    // remembered.
    if (TrickHalfpipeJump* halfpipe = _halfpipe.Get()) {
        halfpipe->SetEnabled(enabled);
    }
}

} // namespace Game::Tricks::Components
