/*
 * Turns stick input into a spin angle and a flip angle and shows both on the visual rider, on top
 * of the body's rotation. Step drives it: an airborne frame goes to UpdateOnAir, which turns the
 * axis in use, snaps the other one to rest, handles grabs and counts finished units, while a
 * grounded frame snaps leftovers or is judged by Land. The spin and flip states are held by the
 * tricks manager and steer counting, snapping and landing alike; the angles are held here.
 * UpdateRotations rebuilds the rotations from the angles, and the snaps read those rotations back
 * to see when they are done.
 */
#include "game/tricks/components/TrickAir.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Scalar.h"
#include "engine/math/Vector.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettings.h"
#include "game/tricks/components/ControllerRider.h"
#include "game/tricks/components/TrickRider.h"
#include "game/tricks/scoring/Sfx.h"
#include "game/tricks/scoring/TricksManager.h"

#include <cmath>
#include <string>

namespace Game::Tricks::Components {

using Engine::Core::Log;
using Engine::Math::Quat;
using Engine::Math::Vec3;
namespace M = Engine::Math;
using Scoring::SfxId;
using Scoring::SfxPlayOnce;

namespace {

const Vec3 c_up(0.0f, 1.0f, 0.0f);
const Vec3 c_forward(0.0f, 0.0f, 1.0f);
const Vec3 c_right(1.0f, 0.0f, 0.0f);

/// How far from the snap target (359.999) a roll may read back and still
/// count as level: the target itself reads back as 359.99899..., a rotation
/// of a thousandth of a degree.
constexpr float c_levelRollTolerance = 0.01f;

bool IsSpinAxis(StickAxis axis) { return axis == StickAxis::Left || axis == StickAxis::Right; }
bool IsFlipAxis(StickAxis axis) { return axis == StickAxis::Up || axis == StickAxis::Down; }
// Complete and Cancel do not count as running, so CheckFlipsAndSpins gives no credit for a
// rotation in either state.
bool IsRunning(SpinFlipState state) { return state == SpinFlipState::Start || state == SpinFlipState::SnapWaiting; }

} // namespace

void TrickAir::Register(Engine::Core::TypeRegistry& types) { types.Component<TrickAir>("TrickAir"); }

TrickAir::TrickAir() = default;
// Copies the base alone: the angles start at their defaults and no rider is bound, so Awake binds
// the clone to its own object's controller instead of the template's.
TrickAir::TrickAir(const TrickAir& other) : Engine::Core::Component(other) {}
TrickAir::~TrickAir() = default;

void TrickAir::Awake()
{
    // A rider given through SetRider before waking is kept.
    if (_player == nullptr) {
        if (auto* controller = GetComponent<Player::PlayerController>()) {
            _controllerRider = std::make_unique<ControllerRider>(*controller);
            _player = _controllerRider.get();
        }
    }
}

void TrickAir::Update() { Step(Engine::Core::Time::Delta()); }

void TrickAir::HorizontalAngle(float value)
{
    if (value != _horizontalAngle) {
        _horizontalAngle = value;
    }
}

float TrickAir::StickX() const { return _player->HasJoystick() ? _player->StickDirection().x : 0.0f; }

float TrickAir::FlipOrientation() const
{
    // A visual rider facing backwards, as after a half spin, has the stick's flip direction
    // reversed, so the same push turns the same way relative to the ride.
    return M::Dot(_player->VisualForward(), _player->RiderForward()) >= 0.0f ? 1.0f : -1.0f;
}

// --- Frame --------------------------------------------------------------------

void TrickAir::Step(float dt)
{
    if (_player == nullptr) {
        return;
    }
    // Kept in a member because UpdateTilts needs it and is also reached from Reset and SwapPose,
    // which have no frame time of their own.
    _dt = dt;
    if (_player->AirTricksPaused()) {
        return;
    }
    if (!_player->IsGrounded()) {
        UpdateOnAir(dt);
        return;
    }
    switch (_player->GroundState()) {
    case GroundMarker::None:
        // Leftover rotations close at twice the step used for a released stick in the air.
        // UpdateRotations follows so that the moved angles show in this frame.
        CompleteSpin(2.0f);
        CompleteFlip(2.0f);
        UpdateRotations();
        break;
    case GroundMarker::InAir:
        break;
    case GroundMarker::Grounded:
        Land();
        break;
    }
}

void TrickAir::Land()
{
    Scoring::TricksManager& tricks = _player->Tricks();
    const Player::PlayerSettings& settings = _player->Settings();
    if (tricks.SpinState() != SpinFlipState::Idle) {
        // A bad spin angle decides alone: the flip is not examined then.
        if (settings.SpinFailRangesDegrees.IsAnyInRange(_horizontalAngle)) {
            _player->Falldown();
        }
    } else if (tricks.FlipState() != SpinFlipState::Idle) {
        // The flip angle is not wrapped (it runs past 360 and below 0), so the
        // clean interval is applied to its distance from level: a rider 20°
        // short of a full turn lands as cleanly as one 20° past level.
        const float offLevel = M::DeltaAngle(0.0f, _verticalAngle);
        if (settings.FlipFallRangeDegrees.IsOutOfRange(offLevel)) {
            _player->Falldown();
        }
    }
    // A grab still held on a trampoline returns without the reset below, so the angles, the states
    // and the air timer carry over into the bounce.
    if (_player->HasJoystick() && _player->AnyGrabPressed()) {
        if (!_player->IsOnTrampoline()) {
            _player->Falldown();
        }
        return;
    }
    // Counted before the reset, which clears the progress angles that the count reads; the other
    // way round, a unit finished on the touchdown frame would be lost.
    CheckFlipsAndSpins();
    Reset(false);
}

void TrickAir::UpdateOnAir(float dt)
{
    const Player::PlayerSettings& settings = _player->Settings();
    // The first moments of a jump are timed and nothing more: neither rotations nor grabs start
    // until MaxTrickStartTime has passed. Reset sets the timer back to zero.
    if (_tickTrickTimer < settings.MaxTrickStartTime()) {
        _tickTrickTimer += dt;
        return;
    }
    Scoring::TricksManager& tricks = _player->Tricks();
    const bool joystick = _player->HasJoystick();
    const StickAxis axis = joystick ? _player->Axis() : StickAxis::None;
    const M::Vec2 stick = joystick ? _player->StickDirection() : M::Vec2(0.0f, 0.0f);
    if (joystick) {
        _player->DetectSmoothValue(0.5f);
    }

    if (IsSpinAxis(axis)) {
        tricks.SpinState(SpinFlipState::Start);
        // The axis is either spin or flip, so a spin frame also reaches CompleteFlip(1.0f) further
        // down. A flip at 45° or more therefore closes with one and a half steps, which clears it
        // sooner for the spin.
        if (std::fabs(_verticalAngle) >= 45.0f) {
            CompleteFlip(0.5f);
        }
        _currentSpinDirection = stick.x >= 0.0f ? 1 : -1;
        HorizontalAngle(M::WrapDegrees(_horizontalAngle + dt * stick.x * settings.AirSpinSpeed()));
        const float a = _horizontalAngle;
        // The size of this value is the number of degrees turned since the last half-turn mark;
        // its readers ignore the sign. Turning right, 100° gives 100 and 200° gives -20. Turning
        // left, 300° gives 60 and 100° gives 80.
        if (_currentSpinDirection > 0) {
            _spinAngleCurrent = a < 180.0f ? a : 180.0f - a;
        } else {
            _spinAngleCurrent = (a > 180.0f && a <= 360.0f) ? 360.0f - a : 180.0f - a;
        }
        // Chosen while the stick still spins, so a released spin keeps the last target and closes
        // on the half turn it was nearer to.
        _snapHorizontalAngle =
            M::Angle(_player->ForwardChildForward(), _player->ForwardBaseForward()) > 90.0f ? 180.0f : 0.0f;
    } else {
        CompleteSpin(1.0f);
    }

    if (IsFlipAxis(axis)) {
        tricks.FlipState(SpinFlipState::Start);
        if (std::fabs(_spinAngleCurrent) > 90.0f) {
            CompleteSpin(0.5f);
        }
        // Left unwrapped on purpose of the count: a full turn shows as a size near 360 in either
        // direction, which a wrapped angle could not tell from level.
        _verticalAngle += stick.y * dt * settings.AirFlipSpeed() * FlipOrientation();
        _flipAngleCurrent = std::fabs(_verticalAngle);
    } else {
        CompleteFlip(1.0f);
    }

    ProcessGrabs();
    UpdateRotations();
    CheckFlipsAndSpins();
}

void TrickAir::CheckFlipsAndSpins()
{
    Scoring::TricksManager& tricks = _player->Tricks();
    const float x = StickX();
    if (IsRunning(tricks.FlipState())) {
        _player->TrailsAirSet(false, 0.0f);
        _player->SetTricksStarted(true, x);
        // Counts from about 356.4° (0.99 of 359.999), so a snap need not arrive exactly.
        if (std::fabs(_verticalAngle / c_checkFlipAngle) >= 0.99f) {
            SfxPlayOnce(SfxId::AirSpin);
            tricks.FlipState(SpinFlipState::Complete);
            // Progress is recorded while the stick turns the flip, not during the snap. A flip
            // released at 200° still holds 200 when the snap brings it round, and earns the trick.
            if (_flipAngleCurrent >= 180.0f) {
                Log::Info("(CheckFlipsAndSpins) _flipAngleStatic = " + std::to_string(_flipAngleCurrent));
                // The orientation went into the angle as a factor, so applying it again leaves the
                // sign of the stick's push while the facing is unchanged.
                const float direction = M::Sign(_verticalAngle) * FlipOrientation();
                tricks.SetSpinFlipTrickComplete(direction > 0.0f ? TrickTypes::FrontFlip : TrickTypes::BackFlip,
                                                _player->Area());
            }
            _flipAngleCurrent = 0.0f;
            _verticalAngle = 0.0f;
        }
    }
    if (IsRunning(tricks.SpinState())) {
        _player->TrailsAirSet(true, x);
        _player->SetTricksStarted(true, x);
        // Measures the turn in the direction of travel. From the Regular rest at 180° with a
        // previous count of 1, a left spin down to 30° gives 330, or 1.83 half turns: the
        // difference of 0.83 passes the limit and the unit counts.
        const float angle = _currentSpinDirection <= 0 ? std::fabs(360.0f - _horizontalAngle) : _horizontalAngle;
        const float turns = angle / c_checkSpinAngle;
        const float diff = std::fabs(turns - _prevSpinCount);
        // Within 31.5° of the next multiple of 180, past the middle of the half turn.
        if (diff <= 1.0f && std::fabs(_spinAngleCurrent) > 90.0f && diff > 0.825f) {
            SfxPlayOnce(SfxId::AirSpin);
            // The count alternates between 0 and 1 as the angle wraps. After the unit at 1.83 it
            // becomes 0, and the difference of 1.83 is over 1, so the same half turn cannot count
            // again on the next frame.
            _prevSpinCount = turns >= 1.0f ? 0.0f : 1.0f;
            tricks.SpinState(SpinFlipState::Complete);
            tricks.SetSpinFlipTrickComplete(TrickTypes::Spin, _player->Area());
            _spinAngleCurrent = 0.0f;
        }
    }
}

// --- Snaps ----------------------------------------------------------------------

void TrickAir::CompleteSpin(float time)
{
    Scoring::TricksManager& tricks = _player->Tricks();
    if (tricks.SpinState() == SpinFlipState::Idle) {
        return;
    }
    const float step = _player->Settings().AirTrickCompleteSpeed() * time;
    HorizontalAngle(M::WrapDegrees(M::MoveTowardsAngle(_horizontalAngle, _snapHorizontalAngle, step)));
    // A spin released less than 90° into its half turn is cancelled and earns nothing on its way
    // to rest. Complete is excluded because counting sets the progress to 0, which would otherwise
    // look like such a spin.
    if (tricks.SpinState() != SpinFlipState::Complete && std::fabs(_spinAngleCurrent) < 90.0f) {
        tricks.SpinState(SpinFlipState::Cancel);
    }
    // The snap is over when the applied rotation reads back as exactly a half
    // turn: the read-back gives single-axis rotations back exactly.
    const float y = M::EulerAngles(_hRotation).y;
    if (y == 180.0f || y == 0.0f) {
        CompleteSpinReset();
    } else if (tricks.SpinState() != SpinFlipState::Cancel && tricks.SpinState() != SpinFlipState::Complete) {
        tricks.SpinState(SpinFlipState::SnapWaiting);
        _player->TrailsAirSet(true, StickX());
    }
}

void TrickAir::CompleteFlip(float time)
{
    Scoring::TricksManager& tricks = _player->Tricks();
    if (tricks.FlipState() == SpinFlipState::Idle) {
        return;
    }
    const float step = _player->Settings().AirTrickCompleteSpeed() * time;
    _verticalAngle = M::MoveTowardsAngle(_verticalAngle, c_checkFlipAngle, step);
    // A flip released under 180° is cancelled: its snap also ends at 359.999, which would
    // otherwise count as a full flip.
    if (tricks.FlipState() != SpinFlipState::Complete && std::fabs(_flipAngleCurrent) < 180.0f) {
        tricks.FlipState(SpinFlipState::Cancel);
    }
    // Level is a roll of 0, or the snap target itself: the snap ends on
    // 359.999, which never reads back as 0, and a flip left waiting there
    // would crash the next landing and count the next flip at its first touch.
    const float z = M::EulerAngles(_vRotation).z;
    // The first test holds for a roll of exactly 0, whose distance from the target is the full
    // 359.999; a roll of 0.5 is at 359.499 and is still turning. The second accepts a read-back of
    // 359.99899, about 0.001 short of 360.
    const bool level = !(std::fabs(z - c_checkFlipAngle) < c_checkFlipAngle) || 360.0f - z <= c_levelRollTolerance;
    if (level) {
        CompleteFlipReset();
    } else if (tricks.FlipState() != SpinFlipState::Cancel && tricks.FlipState() != SpinFlipState::Complete) {
        tricks.FlipState(SpinFlipState::SnapWaiting);
    }
}

void TrickAir::CompleteSpinReset()
{
    _player->TrailsAirSet(false, 0.0f);
    // The horizontal angle is left alone, since both 0 and 180 are valid rests; a finished flip
    // has its angle zeroed instead.
    _spinAngleCurrent = 0.0f;
    _player->Tricks().SpinState(SpinFlipState::Idle);
    _player->SetTricksStarted(false, 0.0f);
}

void TrickAir::CompleteFlipReset()
{
    _flipAngleCurrent = 0.0f;
    _verticalAngle = 0.0f;
    _player->Tricks().FlipState(SpinFlipState::Idle);
    _player->SetTricksStarted(false, 0.0f);
}

// --- Grabs ------------------------------------------------------------------------

void TrickAir::ProcessGrabs()
{
    if (_player == nullptr) {
        return;
    }
    Scoring::TricksManager& tricks = _player->Tricks();
    // Losing the stick counts as letting go, so a running grab is completed then too.
    const bool held = _player->HasJoystick() && _player->AnyGrabPressed();
    if (held) {
        // StartGrab() is read as the sign of a running grab: a press acts while it is false and a
        // release while it is true.
        if (!tricks.StartGrab()) {
            const GrabTypes grab = tricks.SetGrab(_player->IsGrabLeftPressed(), _player->GrabCombo());
            _player->AnimateGrab(true, grab);
        }
    } else if (tricks.StartGrab()) {
        tricks.CompleteGrab();
        _player->AnimateGrab(false, GrabTypes::None);
    }
}

// --- Resets and rotations -------------------------------------------------------------

void TrickAir::Reset(bool isFalldown)
{
    if (_player == nullptr) {
        return;
    }
    _tiltAngle = 0.0f;
    _player->Tricks().Reset(isFalldown);
    // Without a crash both angles stay, so the rider keeps the pose it landed in.
    if (isFalldown) {
        ResetTotal();
    }
    _tickTrickTimer = 0.0f;
    _flipAngleCurrent = 0.0f;
    _spinAngleCurrent = 0.0f;
    // The count matches the rest angle of the stance: 0° is 0 half turns in Switch, and 180° is 1
    // in Regular. The first spin therefore starts with a difference of 0.
    if (_player->IsSwitchStance()) {
        _prevSpinCount = 0.0f;
        _currentSpinDirection = 1;
    } else {
        _prevSpinCount = 1.0f;
        _currentSpinDirection = -1;
    }
    UpdateTilts();
    UpdateRotations();
}

void TrickAir::ResetTotal()
{
    _hRotation = M::Identity();
    _vRotation = M::Identity();
    ResetHorizontalAngle();
    _verticalAngle = 0.0f;
}

void TrickAir::ResetHorizontalAngle()
{
    if (_player == nullptr) {
        return;
    }
    HorizontalAngle(_player->IsSwitchStance() ? 0.0f : 180.0f);
}

void TrickAir::SwapPose()
{
    ResetHorizontalAngle();
    UpdateRotations();
}

void TrickAir::UpdateRotations()
{
    if (_player == nullptr) {
        return;
    }
    _hRotation = M::AngleAxis(_horizontalAngle, c_up);
    _vRotation = M::AngleAxis(_verticalAngle, c_forward);
    if (_player->IsGrounded()) {
        UpdateTilts();
    } else {
        // The order matters: the spin turns about the body's up axis, then the flip rolls about
        // the forward axis as already spun.
        _player->SetVisualRotation(_player->BodyRotation() * _hRotation * _vRotation);
    }
}

void TrickAir::UpdateTilts()
{
    if (!_player->HasJoystick()) {
        return;
    }
    if (IsSpinAxis(_player->Axis())) {
        // The tilt eases towards its target by a share of the remaining gap, and off the spin axis
        // it returns to 0 by at most 0.5° per call.
        const float target = _player->StickDirection().x * _player->Settings().TiltTurnAngle;
        _tiltAngle = M::Lerp(_tiltAngle, target, _dt * _player->Settings().TiltTurnAngleSmoothSpeed);
    } else {
        _tiltAngle = M::MoveTowards(_tiltAngle, 0.0f, 0.5f);
    }
    _player->SetVisualRotation(_player->BodyRotation() * M::AngleAxis(_tiltAngle, c_right) * _hRotation * _vRotation);
}

} // namespace Game::Tricks::Components
