// PlayerController: the input rules, the state entry actions and the board's
// landing and take-off.
#include "game/player/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "game/player/BalancerManager.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerSettings.h"
#include "game/player/RideHooks.h"
#include "game/player/RideTrace.h"
#include "game/player/Snowboard.h"

namespace Game::Player {

using Engine::Core::Log;
using Engine::Core::Time;
using Engine::Math::Vec3;
using PGS = PlayerGroundStates;
namespace Math = Engine::Math;

namespace {

// World up; the jump case scales it by the jump force.
const Vec3 c_up(0.0f, 1.0f, 0.0f);

} // namespace

// Turns the stick position into a ground state, one rule per call. The first matching rule wins:
// straight up starts Moving unless the rider is braking, any sideways pull starts Moving, and only
// a pure downward pull reaches Braking. So a down-left pull means Moving, and a braking rider who
// pushes straight up keeps braking until the stick also goes sideways.
void PlayerController::InputToState()
{
    Snowboard* board = GetSnowboard();
    if (board == nullptr) {
        return;
    }
    // In the air the stick changes no state. The idle counter is neither advanced nor cleared
    // here, so time on the ground before and after a hop adds up.
    if (!board->IsGrounded()) {
        Body().SetDrag(_settings->MinDrag);
        return;
    }
    JoystickUI* joystick = Joystick();
    // The dot product of the stick with itself is its squared length, so the slightest deflection
    // counts as input.
    const bool deflected = joystick != nullptr &&
                           Math::Dot(Vec3(joystick->StickDirection, 0.0f), Vec3(joystick->StickDirection, 0.0f)) > 0.0f;
    // Against a wall a held stick is treated like a released one, so the idle counter below runs
    // and the rider can slow to a stop.
    if (deflected && !board->IsHitToWall()) {
        _movementTimeCounter = 0.0f;
        if (!_groundStates.CheckState(PGS::Braking) && joystick->VerticalDragState == VerticalAxis::Up) {
            _groundStates.SetState(PGS::Moving);
        } else if (joystick->HorizontalDragState != HorizontalAxis::None) {
            _groundStates.SetState(PGS::Moving);
        } else if (_groundStates.CheckState(PGS::Stopped | PGS::IsJumpingToRails) ||
                   joystick->VerticalDragState != VerticalAxis::Down || board->IsOnTrampoline()) {
            // Pulling the stick down while stopped, hopping or on a trampoline does nothing.
        } else {
            _groundStates.SetState(PGS::Braking);
        }
        return;
    }
    _movementTimeCounter += Time::Delta();
    // Once the counter has passed 5, each further grounded call without usable input takes one
    // slow-down step, until input or a full stop resets it.
    if (_movementTimeCounter > 5.0f) {
        SlowDownStep();
    }
}

void PlayerController::SlowDownStep()
{
    Snowboard* board = GetSnowboard();
    if (board == nullptr || !board->IsGrounded() ||
        _groundStates.CheckState(PGS::Stopped | PGS::FallDown | PGS::Braking | PGS::FinishPassed |
                                 PGS::WaitingLevelResult)) {
        return;
    }
    // Repeated steps find Stopping already set, so SetState returns early and the subscribers hear
    // about it only on the first one.
    _groundStates.SetState(PGS::Stopping);
    // The state handlers may have moved on (a crash, a stop); follow the newest state.
    if (!_groundStates.CheckState(PGS::Stopping)) {
        return;
    }
    Engine::Physics::Rigidbody& body = Body();
    if (!board->IsOnTrampoline()) {
        // Each step closes a fraction of the remaining gap, so drag rises fast at first and then
        // levels off. From 1 towards 5 with a fraction of 0.1 it goes to 1.4, then 1.76.
        body.SetDrag(Math::Lerp(body.Drag(), _settings->MaxDrag, Time::Delta() * _settings->DragSmoothSpeed));
        _settings->SetSpeed(Math::Magnitude(body.Velocity()));
        body.SetAngularDrag(_settings->MaxAngularDrag);
        if (_animation != nullptr) {
            _animation->StartMove(_settings->SpeedDiff(), StickHorizontal(), false);
        }
        // At 2 or below the rest of the speed is not faded out: entering Stopped makes the state
        // handler zero both velocities at once.
        if (_settings->CurrentSpeed() <= 2.0f) {
            _groundStates.SetState(PGS::Stopped);
            Log::Info("(player) Reset time counter after stopping!");
            _movementTimeCounter = 0.0f;
        } else {
            RideServices::Sounds().MoveFadeOut(_settings->SpeedDiff());
            RideServices::Sounds().WindVolumeUpdate(_settings->SpeedDiff());
        }
    }
    board->TrailGroundSet(!board->IsOnTrampoline(), 0.0f);
}

// Runs the entry actions of a new state. Braking and Stopped are tested as bits and so also match
// inside a combination, while the switch matches only a value with exactly that one state.
void PlayerController::OnGroundStateChanged(PlayerGroundStates state)
{
    Snowboard* board = GetSnowboard();
    IRideSounds& sounds = RideServices::Sounds();
    if (HasAny(state, PGS::Braking)) {
        sounds.SnowboardPlayStop(true);
        // Stores the moment at which the delay ends, not its length.
        _startBrakeDelay = Time::Now() + _settings->BrakeSpeedDelay;
        if (board != nullptr) {
            board->TrailGroundSet(false, 0.0f);
        }
    }
    if (HasAny(state, PGS::Stopped)) {
        if (board != nullptr) {
            board->TrailGroundSet(false, 0.0f);
            board->TrailsAirSet(false, 0.0f);
        }
        if (_animation != nullptr) {
            _animation->AnimateBrake(false);
        }
        Engine::Physics::Rigidbody& body = Body();
        body.SetVelocity(Vec3(0.0f));
        body.SetAngularVelocity(Vec3(0.0f));
        body.SetDrag(_settings->MaxDrag);
        body.SetAngularDrag(_settings->MaxAngularDrag);
        if (_animation != nullptr && Joystick() != nullptr) {
            _animation->StartMove(0.0f, StickHorizontal(), false);
        }
        sounds.MovePlay(false);
        sounds.SnowboardPlayStop(false);
        sounds.WindVolumeUpdate(0.039f);
    }
    switch (state) {
    case PGS::Moving:
        // A kinematic body is not moved by forces, so it has to be made dynamic before the ride
        // can go on.
        if (Body().IsKinematic()) {
            Body().SetKinematic(false);
        }
        if (_animation != nullptr) {
            _animation->StartMove(_settings->SpeedDiff(), StickHorizontal(), false);
        }
        break;
    case PGS::Jumped: {
        Engine::Physics::Rigidbody& body = Body();
        RideTrace::Event("jump", TraceLine().Number("speed", _settings->CurrentSpeed()));
        // The velocity is normalized, so the push along the travel direction has length 1 at any
        // speed and only the upward part follows the jump force. Moving at (0, 0, 10) with a force
        // of 5 gives the impulse (0, 5, 1).
        body.AddImpulse(Math::Normalize(body.Velocity()) + c_up * _settings->JumpForce());
        break;
    }
    case PGS::IsOnRails:
        if (board != nullptr) {
            board->TrailGroundSet(false, 0.0f);
            RideTrace::Event("railOn", TraceLine().Text("rail", board->RailName));
        }
        sounds.SnowboardPlayStop(false);
        sounds.MoveRailsPlay(true);
        if (IRailTrick* rail = TrickRail()) {
            if (BalancerManager* balancer = rail->Balancer()) {
                balancer->Activate();
            }
        }
        break;
    case PGS::IsJumpingToRails:
        sounds.SnowboardPlayStop(false);
        if (IRailTrick* rail = TrickRail()) {
            StartRoutine(rail->JumpOnStartAsync());
        }
        break;
    case PGS::IsOutOfRails: {
        sounds.SnowboardPlayStop(false);
        sounds.MoveRailsPlay(false);
        bool lost = false;
        if (IRailTrick* rail = TrickRail()) {
            if (BalancerManager* balancer = rail->Balancer()) {
                // Read before Deactivate, so the trace reports the balance as it stood while the
                // balancer was still active.
                lost = balancer->BalanceLost();
                balancer->Deactivate();
            }
        }
        RideTrace::Event("railOff", TraceLine().Bool("balanceLost", lost));
        break;
    }
    case PGS::FallDown:
        ProcessFalldown();
        break;
    case PGS::FinishPassed:
        RideTrace::Event("finishPassed", TraceLine().Vector("pos", GetTransform().Position()));
        if (JoystickUI* joystick = Joystick()) {
            joystick->LockInput();
        }
        break;
    default:
        break;
    }
}

void PlayerController::OnFallingUpdate()
{
    if (_animation != nullptr) {
        if (Snowboard* board = GetSnowboard()) {
            _animation->OnFallingUpdate(board->IsFallingDown());
        }
    }
}

void PlayerController::OnGroundChanged(bool isGround)
{
    if (_animation != nullptr) {
        _animation->OnGroundChanged(isGround);
    }
    IRideSounds& sounds = RideServices::Sounds();
    if (isGround) {
        // A stopped rider keeps the current stance on landing. Otherwise the sign of the dot
        // product decides: opposite directions give -1 and Regular, while equal directions give 1
        // and Switch. Exactly sideways gives 0, which also counts as Switch.
        if (!_groundStates.CheckState(PGS::Stopped) && CharacterForward) {
            const float facing =
                Math::Dot(CharacterForward->GetTransform().Forward(), ForwardBaseTransform().Forward());
            SetCurrentPose(facing < 0.0f ? PoseState::Regular : PoseState::Switch);
        }
        sounds.MovePlay(_groundStates.CheckState(PGS::Stopping | PGS::IsOutOfRails));
    } else {
        if (IAirTrick* air = TrickAir()) {
            air->Reset(false);
        }
        sounds.MovePlay(false);
    }
}

// Only requests the Jumped state; the impulse is applied by the state handler when that change is
// announced.
void PlayerController::OnJump()
{
    Snowboard* board = GetSnowboard();
    if (board == nullptr || board->IsOnTrampoline() ||
        _groundStates.CheckState(PGS::Stopped | PGS::Jumped | PGS::FallDown | PGS::StandUp | PGS::FinishPassed)) {
        return;
    }
    // Being on rails is enough by itself, so a rider can jump off a rail even while the board does
    // not report ground contact.
    if (board->IsGrounded() || _groundStates.CheckState(PGS::IsOnRails)) {
        _groundStates.SetState(PGS::Jumped);
    }
}

void PlayerController::OnRailsPressed(bool pressed)
{
    Snowboard* board = GetSnowboard();
    // Button releases are ignored. A speed exactly at the minimum is accepted, and the three rail
    // states keep a second press from starting another jump during a rail trick.
    if (!pressed || board == nullptr || _settings->CurrentSpeed() < _settings->RailsActivateMinSpeed ||
        !board->IsAnyRailsBeside ||
        _groundStates.CheckState(PGS::IsOnRails | PGS::IsJumpingToRails | PGS::IsOutOfRails | PGS::FinishPassed)) {
        return;
    }
    if (IRailTrick* rail = TrickRail()) {
        rail->JumpOn();
    }
}

} // namespace Game::Player
