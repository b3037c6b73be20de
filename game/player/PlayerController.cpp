/*
 * Drives the rider's rigid body from a set of ground state bits. In a physics step, FixedUpdate
 * sets the mass, turns, moves or brakes, advances the finish sequence and handles wall hits; in a
 * frame, Update chooses the body's constraints before reading input. The stick, the board's
 * contact flags and the speed held in the settings feed these steps. Heading is kept as an angle
 * from StartRotation. The board, joystick, score and trick objects are looked up on first use and
 * may be absent, so callers test for null.
 */
#include "game/player/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/CameraRig.h"
#include "game/core/EventsManager.h"
#include "game/player/GroundDetector.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerEvents.h"
#include "game/player/PlayerSettings.h"
#include "game/player/RideHooks.h"
#include "game/player/RideSettings.h"
#include "game/player/RideTrace.h"
#include "game/player/Snowboard.h"
#include "game/ui/GameMainUIEvents.h"

#include <cmath>

namespace Game::Player {

using Engine::Core::Log;
using Engine::Core::Time;
using Engine::Math::Quat;
using Engine::Math::Vec3;
using PGS = PlayerGroundStates;
namespace Math = Engine::Math;
namespace Physics = Engine::Physics;

namespace {

const Vec3 c_up(0.0f, 1.0f, 0.0f);
const Vec3 c_right(1.0f, 0.0f, 0.0f);
const Vec3 c_forward(0.0f, 0.0f, 1.0f);

} // namespace

PlayerController::PlayerController() = default;

// Clones copy the authored fields; run-time state starts afresh.
PlayerController::PlayerController(const PlayerController& other)
    : Engine::Core::Component(other),
      RigBody(other.RigBody),
      CenterOfMass(other.CenterOfMass),
      Child(other.Child),
      ForwardChild(other.ForwardChild),
      BackwardChild(other.BackwardChild),
      CharacterForward(other.CharacterForward),
      CameraLook(other.CameraLook),
      ForwardBase(other.ForwardBase),
      _settingsPath(other._settingsPath)
{
}

PlayerController::~PlayerController()
{
    // Released through the same service table that created it. The getter is lazy, so there may be
    // nothing to release.
    if (_tricksManager != nullptr && RideServices::DestroyTricksManager != nullptr) {
        RideServices::DestroyTricksManager(_tricksManager);
    }
}

void PlayerController::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<PlayerController>("PlayerController")
        .Field("settings", &PlayerController::_settingsPath)
        .Field("RigBody", &PlayerController::RigBody)
        .Field("CenterOfMass", &PlayerController::CenterOfMass)
        .Field("Child", &PlayerController::Child)
        .Field("ForwardChild", &PlayerController::ForwardChild)
        .Field("BackwardChild", &PlayerController::BackwardChild)
        .Field("CharacterForward", &PlayerController::CharacterForward)
        .Field("CameraLook", &PlayerController::CameraLook)
        .Field("ForwardBase", &PlayerController::ForwardBase);
}

// --- Lookups ---------------------------------------------------------------------

Physics::Rigidbody& PlayerController::Body() const { return *RigBody; }

Engine::Core::Transform& PlayerController::ForwardBaseTransform() const
{
    return ForwardBase ? ForwardBase->GetTransform() : GetTransform();
}

Snowboard* PlayerController::GetSnowboard()
{
    if (!_snowboard) {
        if (Snowboard* board = GetComponentInChildren<Snowboard>(true)) {
            _snowboard = Engine::Core::Handle<Snowboard>(*board);
        }
    }
    return _snowboard.Get();
}

GroundDetector* PlayerController::GetGroundDetector()
{
    if (!_groundDetector) {
        if (GroundDetector* detector = GetComponent<GroundDetector>()) {
            _groundDetector = Engine::Core::Handle<GroundDetector>(*detector);
        }
    }
    return _groundDetector.Get();
}

IScoreHooks* PlayerController::ScoreManager()
{
    // A service not installed yet leaves the pointer null and is asked again on the next call, so
    // it may be installed late.
    if (_scoreManager == nullptr && RideServices::FindScoreManager != nullptr) {
        _scoreManager = RideServices::FindScoreManager();
    }
    return _scoreManager;
}

ITricksState* PlayerController::TricksManager()
{
    if (_tricksManager == nullptr && RideServices::CreateTricksManager != nullptr) {
        _tricksManager = RideServices::CreateTricksManager(ScoreManager());
    }
    return _tricksManager;
}

IHalfpipeJump* PlayerController::TrickHalfpipeJump()
{
    // A separate flag is needed because null is a valid result: without it, a rider with no
    // halfpipe component would repeat the search on each call. The disabling belongs inside this
    // block, or a later call would switch off a jump in progress.
    if (!_halfpipeLookedUp) {
        _halfpipeLookedUp = true;
        _trickHalfpipeJump = GetComponent<IHalfpipeJump>();
        if (_trickHalfpipeJump != nullptr) {
            _trickHalfpipeJump->SetJumpEnabled(false);
        }
    }
    return _trickHalfpipeJump;
}

IRailTrick* PlayerController::TrickRail() { return GetComponent<IRailTrick>(); }

IAirTrick* PlayerController::TrickAir() { return GetComponent<IAirTrick>(); }

JoystickUI* PlayerController::Joystick()
{
    if (!_joystick) {
        if (JoystickUI* joystick = JoystickUI::Current()) {
            _joystick = Engine::Core::Handle<JoystickUI>(*joystick);
            // Added at the moment the joystick is cached, so once per cached joystick; OnDestroy
            // takes it off again. The cast selects the SwapPose overload without arguments.
            joystick->OnDoubleTapEvent.Add(
                Core::MakeHandler<static_cast<void (PlayerController::*)()>(&PlayerController::SwapPose)>(this));
        }
    }
    return _joystick.Get();
}

float PlayerController::StickHorizontal()
{
    JoystickUI* joystick = Joystick();
    return joystick != nullptr ? joystick->StickDirection.x : 0.0f;
}

// --- Lifecycle -----------------------------------------------------------------------

void PlayerController::Awake()
{
    _settings = &RideSettings::Player(_settingsPath);
    // The reference for all later turning: Turn rebuilds the body's rotation from it rather than
    // adding to the current heading.
    StartRotation = GetTransform().Rotation();
    if (RigBody && CenterOfMass) {
        RigBody->SetCenterOfMass(CenterOfMass->GetTransform().LocalPosition());
    }
    // The animation driver hears the board's ground changes and falling
    // updates and the stance changes through this controller's handlers.
    _animation = GetComponentInChildren<IRiderAnimation>(true);
    // Fetching the halfpipe component disables it until the board flies out of a halfpipe wall.
    TrickHalfpipeJump();
    _groundStates.SetState(PGS::Stopped);
    RideServices::Sounds().WindPlay(true);
}

void PlayerController::Start() { SetCurrentPose(PoseState::Switch); }

void PlayerController::OnEnable()
{
    auto& bus = Core::EventsManager::Instance();
    bus.Subscribe(UI::GameMainUIEvents::JumpPressed, Core::MakeHandler<&PlayerController::OnJump>(this));
    bus.Subscribe(UI::GameMainUIEvents::RailsInputPressed, Core::MakeHandler<&PlayerController::OnRailsPressed>(this));
    _groundStates.StateChanged.Add(Core::MakeHandler<&PlayerController::OnGroundStateChanged>(this));
    if (Snowboard* board = GetSnowboard()) {
        board->OnGroundChanged.Add(Core::MakeHandler<&PlayerController::OnGroundChanged>(this));
        board->OnFallingUpdate.Add(Core::MakeHandler<&PlayerController::OnFallingUpdate>(this));
    }
    _subscribed = true;
}

void PlayerController::OnDisable()
{
    if (!_subscribed) {
        return;
    }
    auto& bus = Core::EventsManager::Instance();
    bus.UnSubscribe(UI::GameMainUIEvents::JumpPressed, Core::MakeHandler<&PlayerController::OnJump>(this));
    bus.UnSubscribe(UI::GameMainUIEvents::RailsInputPressed,
                    Core::MakeHandler<&PlayerController::OnRailsPressed>(this));
    _groundStates.StateChanged.Remove(Core::MakeHandler<&PlayerController::OnGroundStateChanged>(this));
    // Uses the cached handle instead of GetSnowboard, so shutting down never starts a new search.
    if (Snowboard* board = _snowboard.Get()) {
        board->OnGroundChanged.Remove(Core::MakeHandler<&PlayerController::OnGroundChanged>(this));
        board->OnFallingUpdate.Remove(Core::MakeHandler<&PlayerController::OnFallingUpdate>(this));
    }
    _subscribed = false;
}

void PlayerController::OnDestroy()
{
    if (JoystickUI* joystick = _joystick.Get()) {
        joystick->OnDoubleTapEvent.Remove(
            Core::MakeHandler<static_cast<void (PlayerController::*)()>(&PlayerController::SwapPose)>(this));
    }
    _joystick.Reset();
}

// --- Stance ----------------------------------------------------------------------------

void PlayerController::SetCurrentPose(PoseState pose)
{
    // A repeated pose stops here, so the air trick's angle is reset and listeners are told only on
    // a real change.
    if (pose == _currentPose) {
        return;
    }
    // Stored before anyone is notified, so a handler that reads the pose sees the new one.
    _currentPose = pose;
    Log::Info(std::string("(player) Pose changed to:") + ToString(pose));
    if (IAirTrick* air = TrickAir()) {
        air->ResetHorizontalAngle();
    }
    if (_animation != nullptr) {
        _animation->OnPoseChangedHandler(pose);
    }
    OnPoseChanged.Invoke();
    Core::EventsManager::Instance().Publish(PlayerEvents::PoseChanged, pose);
}

void PlayerController::SwapPose()
{
    // This is the double tap's entry, and it refuses while the rider is down. The other overload
    // has no such test.
    if (!_groundStates.CheckState(PGS::FallDown)) {
        SwapPose(false);
    }
}

void PlayerController::SwapPose(bool isForce)
{
    // An unforced swap needs the board on the ground and a ride that is neither stopped nor past
    // the finish. A forced one skips these tests but is still scored as a switch trick.
    if (!isForce) {
        Snowboard* board = GetSnowboard();
        if (board == nullptr || !board->IsGrounded() || _groundStates.CheckState(PGS::Stopped | PGS::FinishPassed)) {
            return;
        }
    }
    Log::Info("(player) start swap pose");
    SetCurrentPose(_currentPose == PoseState::Regular ? PoseState::Switch : PoseState::Regular);
    if (IAirTrick* air = TrickAir()) {
        air->SwapPose();
    }
    if (IScoreHooks* score = ScoreManager()) {
        score->TrickSwitchComplete();
    }
    RideTrace::Event("swapPose", TraceLine().Text("pose", ToString(_currentPose)));
}

// --- Physics step ------------------------------------------------------------------------

void PlayerController::FixedUpdate()
{
    // Placed before the early return, so steps spent fallen or standing up are traced too.
    TraceStep();
    if (_groundStates.CheckState(PGS::FallDown | PGS::StandUp)) {
        return;
    }
    Snowboard* board = GetSnowboard();
    const bool grounded = board != nullptr && board->IsGrounded();
    const bool onTrampoline = board != nullptr && board->IsOnTrampoline();
    // DefaultRbMass holds only on firm ground; the air, a trampoline or a missing board give
    // MaxRbMass.
    Body().SetMass(grounded && !onTrampoline ? _settings->DefaultRbMass : _settings->MaxRbMass);
    Turn(false);
    if (_groundStates.CheckState(PGS::Moving)) {
        Move();
    }
    // Tested apart from Moving because the finish adds Braking to the current bits, so one step
    // can run both. BrakingStep comes second so that its brake animation and angular drag replace
    // the ones Move has just set.
    if (_groundStates.CheckState(PGS::Braking)) {
        BrakingStep();
    }
    // The finish runs in stages. The first grounded step past the line adds Braking, and
    // BrakingStep later leaves Stopped with FinishPassed. In that same step the code below adds
    // WaitingLevelResult and sets the time: a stop at 60.0 lets the result out after 62.0. The
    // test for the waiting bit keeps that time from being pushed forward on each step.
    if (_groundStates.CheckState(PGS::FinishPassed)) {
        if (!_groundStates.CheckState(PGS::Stopped | PGS::Braking) && grounded) {
            _groundStates.SetState(_groundStates.CurrentState() | PGS::Braking);
        }
        if (_groundStates.CheckState(PGS::Stopped) && !_groundStates.CheckState(PGS::WaitingLevelResult)) {
            _showLevelResultTime = Time::Now() + 2.0;
            _groundStates.SetState(_groundStates.CurrentState() | PGS::WaitingLevelResult);
        }
    }
    if (_groundStates.CheckState(PGS::WaitingLevelResult) && Time::Now() > _showLevelResultTime) {
        RideTrace::Event("finishLevel");
        Core::EventsManager::Instance().Publish(PlayerEvents::FinishLevel);
    }
    StuckCheck();
    // WallCheck uses the board without a null test, so this condition is its precondition.
    if (board != nullptr && board->IsHitToWall()) {
        WallCheck();
    }
}

void PlayerController::TraceStep() const { RideTrace::Step(*this); }

// Despite its name, _turnSpeed is an accumulated heading in degrees away from StartRotation. It is
// either pulled towards the velocity or changed by the stick, then limited, and the body's
// rotation is rebuilt from it. Passing true drops the current roll; false carries it over.
void PlayerController::Turn(bool resetRollPitch)
{
    if (_groundStates.CheckState(PGS::Stopped | PGS::IsOnRails | PGS::IsJumpingToRails)) {
        return;
    }
    if (_groundStates.CheckState(PGS::HalfpipeDown)) {
        TurnOnHalfpipeFly();
        return;
    }
    Snowboard* board = GetSnowboard();
    const bool grounded = board != nullptr && board->IsGrounded();
    Physics::Rigidbody& body = Body();
    const float step = Time::FixedDelta();

    // Falling roll correction: bring the roll back to within 10 degrees of level.
    if (!grounded && board != nullptr && board->IsFallingDown()) {
        const Vec3 euler = Math::EulerAngles(body.Rotation());
        const float z = euler.z;
        // Euler roll runs from 0 to 360, so 340 is folded to 20 and leaning to either side meets
        // the same limit.
        const float a = z > 180.0f ? 360.0f - z : z;
        if (a > 10.0f) {
            const Quat target = Math::Euler(euler.x, euler.y, 10.0f);
            body.SetRotation(Math::RotateTowards(body.Rotation(), target, 45.0f * Time::Delta()));
        }
    }

    const Vec3 forward = ForwardBaseTransform().Forward();
    const Vec3 velocity = Math::Normalize(body.Velocity());
    // Realigning is for a rider who is not Moving: the heading catches up with the direction of
    // travel. The 0.99999 is the cosine of about a quarter of a degree; closer than that, the
    // stick branch runs instead.
    if ((grounded || _groundStates.CheckState(PGS::TurnBack | PGS::IsOutOfRails)) &&
        Math::Dot(velocity, forward) < 0.99999f && !_groundStates.CheckState(PGS::Moving)) {
        // Rounding to whole degrees means a difference of up to half a degree adds nothing. An
        // angle of 40 with a step of 0.02 and a TurnBackAngleSpeed of 5 adds 4 degrees.
        const float angle = Math::RoundHalfEven(Math::SignedAngle(forward, velocity, c_up));
        _turnSpeed += angle * step * _settings->TurnBackAngleSpeed;
    } else {
        float input = 0.0f;
        JoystickUI* joystick = Joystick();
        if (grounded && joystick != nullptr && joystick->HorizontalDragState != HorizontalAxis::None &&
            !_groundStates.CheckState(PGS::IsOnRails | PGS::Braking)) {
            input = joystick->StickDirection.x;
        }
        _turnSpeed += input * _settings->TurnSpeed * step;
    }
    // The limit applies to the total turn, so holding the stick cannot take the rider outside the
    // range around the starting heading.
    _turnSpeed = _settings->TurnAngleRange.Clamp(_turnSpeed);

    _turnRot = Math::AngleAxis(_turnSpeed, c_up);
    if (!grounded && _groundStates.CheckState(PGS::IsOutOfRails)) {
        // Applied to a _turnRot built anew in this step, so the 5 degree tilt does not add up over
        // the flight.
        _turnRot = _turnRot * Math::AngleAxis(-5.0f, c_right);
    }
    _turnRollRot = resetRollPitch ? Math::Identity() : Math::AngleAxis(Math::EulerAngles(body.Rotation()).z, c_forward);
    // The order matters: the rightmost rotation acts first, so the roll is about the rider's own
    // forward axis and the heading is applied on top of it.
    body.SetRotation(StartRotation * _turnRot * _turnRollRot);
}

void PlayerController::Move()
{
    Snowboard* board = GetSnowboard();
    JoystickUI* joystick = Joystick();
    const bool grounded = board != nullptr && board->IsGrounded();
    const bool hitRails = board != nullptr && board->IsHitToRails;
    if (board != nullptr) {
        board->TrailGroundSet(grounded && !board->IsOnTrampoline(), 0.0f);
    }
    Body().SetAngularDrag(_settings->MinAngularDrag);
    const bool dragForward = joystick != nullptr && joystick->IsDragForward;
    const bool accelerate = dragForward && !hitRails;
    // Past the finish the Moving bit can still be set, and adding speed here would work against
    // BrakingStep.
    if (!_groundStates.CheckState(PGS::FinishPassed)) {
        _settings->AddSpeed(accelerate, hitRails, Time::FixedDelta());
    }
    if (_animation != nullptr) {
        _animation->AnimateBrake(false);
        _animation->StartMove(_settings->SpeedDiff(), StickHorizontal(), accelerate);
    }
    IRideSounds& sounds = RideServices::Sounds();
    sounds.MovePlay(grounded);
    sounds.MoveFadeOut(_settings->SpeedDiff());
    sounds.WindVolumeUpdate(_settings->SpeedDiff());
    Move(_settings->CurrentSpeed(), ForwardBaseTransform().Forward());
}

// Reaches the wanted horizontal velocity by adding the difference to the current one, which makes
// the result independent of the mass that FixedUpdate switches. Vertical velocity is left alone
// for gravity and jumps. For speed 12 along z and a velocity of (3, -2, 10), the change is (-3, 0,
// 2) and the result (0, -2, 12).
void PlayerController::Move(float speed, const Vec3& lookDir)
{
    Snowboard* board = GetSnowboard();
    if (board != nullptr && board->IsHalfpipeJump()) {
        return;
    }
    Physics::Rigidbody& body = Body();
    if (speed > 0.0f) {
        // A kinematic body does not respond to velocity changes, so it is released before one is
        // added.
        body.SetKinematic(false);
    }
    body.SetDrag(board != nullptr && board->IsHitToRails ? _settings->MaxDrag : _settings->MinDrag);
    const Vec3 v = body.Velocity();
    body.AddVelocityChange(Vec3(lookDir.x * speed - v.x, 0.0f, lookDir.z * speed - v.z));
}

void PlayerController::BrakingStep()
{
    if (Time::Now() < _startBrakeDelay) {
        return;
    }
    if (_animation != nullptr) {
        _animation->AnimateBrake(true);
    }
    if (JoystickUI* joystick = Joystick()) {
        // Set again on each braking step because the joystick's Reset, run when the finger lifts,
        // clears both locks.
        joystick->LockVertical = true;
        joystick->LockHorizontal = true;
    }
    _settings->UpdateBrakeSpeed(Time::FixedDelta());
    Body().SetAngularDrag(_settings->MaxAngularDrag);
    if (_settings->IsStopMoving()) {
        const bool finished = _groundStates.CheckState(PGS::FinishPassed);
        // SetState replaces the whole set, which ends Moving and Braking. FinishPassed has to be
        // carried over by hand, or the result stage in FixedUpdate would never begin.
        _groundStates.SetState(finished ? PGS::Stopped | PGS::FinishPassed : PGS::Stopped);
    } else {
        if (_animation != nullptr) {
            _animation->StartMove(_settings->SpeedDiff(), StickHorizontal(), false);
        }
        RideServices::Sounds().MoveFadeOut(_settings->SpeedDiff());
    }
}

void PlayerController::WallCheck()
{
    Snowboard* board = GetSnowboard();
    Physics::Rigidbody& body = Body();
    body.SetDrag(_settings->MinDrag);
    const Vec3 forward = ForwardBaseTransform().Forward();
    // Rounding the cosine sorts hits into three cases. A dot of -0.8 becomes -1, a frontal hit,
    // and the velocity is mirrored; -0.3 becomes 0, a glancing hit, and the velocity is turned
    // away; 1 means facing away from the wall, and the velocity stays as it was.
    const int k = Math::RoundToInt(Math::Dot(forward, board->HitNormal));
    Vec3 velocity = body.Velocity();
    // Keeps the direction but sets the speed to HitSpeedSlowDown outright; it is not a factor or a
    // deduction.
    const Vec3 slowed = Math::Normalize(velocity) * _settings->HitSpeedSlowDown;
    if (k < 0) {
        velocity = Math::Reflect(slowed, board->HitNormal);
    } else if (k == 0) {
        velocity = Math::RotateTowards(slowed, board->HitNormal - forward, 1.0f, 0.0f);
    }
    body.SetVelocity(velocity);
    // The stored speed has to match the body, otherwise the next Move would push the rider back to
    // the speed before the hit.
    _settings->SetSpeed(Math::Magnitude(velocity));
    if (_animation != nullptr) {
        _animation->StartMove(_settings->SpeedDiff(), StickHorizontal(), false);
    }
    // Replaces all other bits, Moving included, so that Turn takes its velocity branch and swings
    // the heading round to the new direction.
    _groundStates.SetState(PGS::TurnBack);
}

void PlayerController::TurnOnHalfpipeFly()
{
    Physics::Rigidbody& body = Body();
    const Vec3 velocity = Math::Normalize(body.Velocity());
    if (Math::Dot(velocity, ForwardBaseTransform().Forward()) > 0.99999f) {
        return;
    }
    // Points the body's -x axis along the flight direction.
    Quat target = Math::FromToRotation(-c_right, velocity);
    IHalfpipeJump* halfpipe = TrickHalfpipeJump();
    if (halfpipe == nullptr || halfpipe->Side() != HalfpipeSide::Right) {
        // A half turn about x leaves the -x axis on the velocity and flips only up and forward. It
        // also applies when there is no halfpipe component.
        target = target * Math::AngleAxis(180.0f, c_right);
    }
    body.SetRotation(Math::RotateTowards(body.Rotation(), target, 180.0f * Time::Delta()));
}

// --- Frame -----------------------------------------------------------------------------------

void PlayerController::UpdateConstraints()
{
    using namespace Engine::Physics;
    Snowboard* board = GetSnowboard();
    const bool grounded = board != nullptr && board->IsGrounded();
    std::uint8_t freeze = FreezeRotation;
    // The first match wins, so the order of these branches is their priority: a stopped rider on
    // the ground is frozen completely, whatever the rail bits say. The mask is rebuilt on each
    // call, so no earlier freeze lingers, and an airborne rider with no special state keeps the
    // FreezeRotation default.
    if (grounded && _groundStates.CheckState(PGS::Stopped)) {
        freeze = FreezeAll;
    } else if (_groundStates.CheckState(PGS::IsOnRails | PGS::IsJumpingToRails)) {
        freeze = FreezeRotationY;
    } else if (board != nullptr && board->IsHitToRails) {
        freeze = FreezePositionY;
    } else if (_groundStates.CheckState(PGS::IsOutOfRails)) {
        // Equal to the default, yet the branch is needed: without it, a grounded rider still
        // marked IsOutOfRails would fall through to the next one and have roll released.
        freeze = FreezeRotation;
    } else if (grounded) {
        freeze = FreezeRotationX | FreezeRotationY;
    } else if (board != nullptr && board->IsHalfpipeJump()) {
        // Leaves only vertical movement during a halfpipe jump; Move also returns early then, so
        // the two rules belong together.
        freeze = FreezeRotation | FreezePositionX | FreezePositionZ;
    }
    Body().SetConstraints(freeze);
}

void PlayerController::Update()
{
    UpdateConstraints();
    // On a rail, on the way to one or past the finish, input is not turned into state changes.
    if (!_groundStates.CheckState(PGS::IsOnRails | PGS::IsJumpingToRails | PGS::FinishPassed)) {
        InputToState();
    }
}

} // namespace Game::Player
