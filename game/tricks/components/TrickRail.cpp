/*
 * Carries a rider through a rail slide in three stages that share _currentRails, SlidingType,
 * _isFromFace, the two shifts and _distanceTravelled. JumpOn picks the rail and sets the jumping
 * state. JumpOnStartAsync makes the body kinematic, fixes the slide's type, side and offsets, and
 * puts the rider on the nearest point of the path. Once the state is IsOnRails and the balance
 * game is activated, each FixedUpdate advances the distance, poses the rider and reports to the
 * score manager. The end of the path, a jump or a lost balance leads to OutOf, which hands the
 * body back to physics.
 */
#include "game/tricks/components/TrickRail.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "game/player/BalancerManager.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerSettings.h"
#include "game/player/Rails.h"
#include "game/player/Snowboard.h"
#include "game/tricks/components/TrickAir.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/tricks/scoring/TricksManager.h"

#include <sstream>

namespace Game::Tricks::Components {

using Engine::Core::Log;
using Engine::Math::Quat;
using Engine::Math::Vec3;
namespace M = Engine::Math;
using PGS = Player::PlayerGroundStates;

namespace {

const Vec3 c_up(0.0f, 1.0f, 0.0f);
const Vec3 c_right(1.0f, 0.0f, 0.0f);
const Vec3 c_forward(0.0f, 0.0f, 1.0f);

std::string Text(const Vec3& v)
{
    std::ostringstream out;
    out << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return out.str();
}

// A missing anchor gives a zero offset, so the rider would sit on the path point itself apart from
// the fixed heights ShiftsFor writes.
Vec3 LocalPositionOf(const Engine::Core::Handle<Engine::Core::GameObject>& anchor)
{
    const Engine::Core::GameObject* object = anchor.Get();
    return object != nullptr ? object->GetTransform().LocalPosition() : Vec3(0.0f);
}

} // namespace

TrickRail::TrickRail() = default;
// Copies only the base part: the balance game is held by a unique_ptr and cannot be copied, and
// the remaining members start from their defaults.
TrickRail::TrickRail(const TrickRail& other) : Engine::Core::Component(other) {}
TrickRail::~TrickRail() = default;

void TrickRail::Register(Engine::Core::TypeRegistry& types) { types.Component<TrickRail>("TrickRail"); }

// --- Decisions ----------------------------------------------------------------------

RailSlidingTypes TrickRail::SlidingTypeFor(Player::VerticalAxis vertical, Player::HorizontalAxis horizontal)
{
    // The vertical axis is tested first, so it wins over the horizontal one: Up with Left gives
    // SlideNoise, and Left counts only when the stick is neither Up nor Down.
    if (vertical == Player::VerticalAxis::Up) {
        return RailSlidingTypes::SlideNoise;
    }
    if (vertical == Player::VerticalAxis::Down) {
        return RailSlidingTypes::SlideTail;
    }
    if (horizontal == Player::HorizontalAxis::Left) {
        return RailSlidingTypes::SlideBoard;
    }
    if (horizontal == Player::HorizontalAxis::Right) {
        return RailSlidingTypes::SlideLip;
    }
    return RailSlidingTypes::Slide5050;
}

bool TrickRail::IsFromFace(const Vec3& visualForward, const Vec3& toRail, float* dot)
{
    // With the forward at (0, 0, 1) and the rail at (0, 0, -2) the result is 2, the front side. A
    // rail exactly abeam gives 0 and counts as the back side.
    const float d = M::Dot(-visualForward, toRail);
    if (dot != nullptr) {
        *dot = d;
    }
    return d > 0.0f;
}

// Picks an anchor for the rider and one for the sparks, then overwrites some of their axes. With
// right (0.2, 0.1, 0.05), left (-0.2, 0.1, 0.05), a regular stance and the front side, SlideNoise
// puts both at (-0.2, -0.15, 0). Slide5050 gives Sliding (0, 0.1, 0) and Sparks (0.2, -0.15, 0).
TrickRail::Shifts TrickRail::ShiftsFor(RailSlidingTypes type, bool isFromFace, bool isSwitch, const Vec3& right,
                                       const Vec3& left)
{
    const Vec3& r = right;
    const Vec3& l = left;
    Shifts shifts;
    switch (type) {
    case RailSlidingTypes::Slide5050:
        shifts.Sliding = isSwitch ? l : r;
        shifts.Sparks = shifts.Sliding;
        break;
    case RailSlidingTypes::SlideNoise:
        // Stance and side each swap the anchor, so changing both at once gives the same anchor
        // again. The sparks depend on the stance alone.
        shifts.Sliding = isFromFace ? (isSwitch ? r : l) : (isSwitch ? l : r);
        shifts.Sparks = isSwitch ? r : l;
        break;
    case RailSlidingTypes::SlideLip:
        shifts.Sliding = isFromFace ? (isSwitch ? l : r) : (isSwitch ? r : l);
        shifts.Sparks = isSwitch ? r : l;
        break;
    case RailSlidingTypes::SlideTail:
        shifts.Sliding = isFromFace ? (isSwitch ? r : l) : (isSwitch ? l : r);
        shifts.Sparks = isSwitch ? l : r;
        break;
    // No anchor is chosen here, so both shifts stay zero until the lines below set their height to
    // -0.15.
    case RailSlidingTypes::SlideBoard:
    case RailSlidingTypes::None:
        break;
    }
    // Slide5050 keeps the anchor's height but is centred sideways; the other slides keep the
    // sideways offset and take a fixed height instead.
    if (type == RailSlidingTypes::Slide5050) {
        shifts.Sliding.x = 0.0f;
    } else {
        shifts.Sliding.y = -0.15f;
    }
    shifts.Sliding.z = 0.0f;
    shifts.Sparks.y = -0.15f;
    shifts.Sparks.z = 0.0f;
    return shifts;
}

// --- Parts ------------------------------------------------------------------------------

void TrickRail::Awake()
{
    if (auto* controller = GetComponent<Player::PlayerController>()) {
        _player = Engine::Core::Handle<Player::PlayerController>(*controller);
    }
}

// Dereferences the handle without a test, so _player must be set. JumpOn, JumpOnStartAsync,
// FixedUpdate and Balancer check it before they get here.
Player::PlayerController& TrickRail::Player() const { return *_player; }

Player::Snowboard* TrickRail::Board() const { return _player ? _player->GetSnowboard() : nullptr; }

TrickAir* TrickRail::Air() const { return GetComponent<TrickAir>(); }

Player::Rails* TrickRail::CurrentRails() const { return _currentRails.Get(); }

Player::BalancerManager* TrickRail::Balancer()
{
    // Needs the player's settings, so it returns null until Awake has found a controller. A later
    // call tries again, and once made the same object is returned until OnDestroy.
    if (!_balancer && _player) {
        _balancer = std::make_unique<Player::BalancerManager>(Player().Settings());
    }
    return _balancer.get();
}

void TrickRail::OnDestroy()
{
    if (_balancer) {
        _balancer->Dispose();
        _balancer.reset();
    }
}

void TrickRail::RailAnimation(bool start, float pitch)
{
    if (Player::IRiderAnimation* animation = Player().Animation()) {
        animation->RailSliding(SlidingType, _isFromFace, start, pitch);
    }
}

void TrickRail::ShowSparks(bool show, const Quat& q)
{
    Player::Snowboard* board = Board();
    Engine::Render::ParticleSystem* sparks = board != nullptr ? board->RailSparks.Get() : nullptr;
    if (sparks == nullptr) {
        return;
    }
    Engine::Core::Transform& transform = sparks->GetTransform();
    if (show) {
        if (const Engine::Core::GameObject* center = board->RailCenter.Get()) {
            transform.SetPosition(center->GetTransform().Position());
        }
        transform.SetLocalPosition(ShiftSparks);
        // The sparks are turned half a circle about the up axis from the path's rotation;
        // MoveOnUpdate repeats this on each step as the path bends.
        transform.SetRotation(q * M::AngleAxis(180.0f, c_up));
        // The object is activated before Play, and on hiding the system is stopped before its
        // object is deactivated.
        sparks->GetGameObject().SetActive(true);
        sparks->Play();
    } else {
        sparks->Stop();
        sparks->GetGameObject().SetActive(false);
    }
}

// --- Hop-on ---------------------------------------------------------------------------------

void TrickRail::JumpOn()
{
    Player::Snowboard* board = Board();
    if (!_player || board == nullptr) {
        return;
    }
    Player::Rails* rails = _currentRails.Get();
    // The last rail is kept while its name still matches the board's RailName, which saves the
    // search through the level. Otherwise the handle is replaced, or cleared when no rail is
    // found, and the hop does not start.
    if (rails == nullptr || rails->GetGameObject().Name() != board->RailName) {
        rails = Player().Location != nullptr ? Player().Location->GetRailByName(board->RailName) : nullptr;
        _currentRails = rails != nullptr ? Engine::Core::Handle<Player::Rails>(*rails) : nullptr;
    }
    if (rails == nullptr) {
        return;
    }
    SetEnabled(true);
    // JumpOnStartAsync looks for this state after its physics step and gives up if it has changed.
    Player().GroundSM().SetState(PGS::IsJumpingToRails);
}

void TrickRail::Init_SlidingType()
{
    const Player::JoystickUI* joystick = Player().Joystick();
    SlidingType = joystick != nullptr ? SlidingTypeFor(joystick->VerticalDragState, joystick->HorizontalDragState)
                                      : RailSlidingTypes::Slide5050;
    Log::Info("(trickRail) Current sliding detected: " + EnumName(SlidingType));
}

void TrickRail::Init_IsFromFace()
{
    const Player::Snowboard* board = Board();
    // Without a rail hit the rider's own position stands in. toRail is then zero, the dot product
    // is 0 and the slide counts as from the back.
    const Vec3 hitPoint = board != nullptr && board->IsAnyRailsBesideHitInfo ? board->IsAnyRailsBesideHitInfo->Point
                                                                             : GetTransform().Position();
    toRail = hitPoint - GetTransform().Position();
    const Engine::Core::GameObject* child = Player().Child.Get();
    const Vec3 forward =
        child != nullptr ? M::Forward(child->GetTransform().Rotation()) : M::Forward(GetTransform().Rotation());
    float dot = 0.0f;
    _isFromFace = IsFromFace(forward, toRail, &dot);
    Log::Info(std::string("(trickRail::IsFromFace_Init) From ") + (_isFromFace ? "FACE" : "BACK") +
              " side: dot=" + std::to_string(dot) + ", toRail " + Text(toRail) + ", hotPoint " + Text(hitPoint));
}

// Reads SlidingType and _isFromFace, so it must run after Init_SlidingType and Init_IsFromFace.
// The stance is sampled here once, and the offsets then hold for the whole slide.
void TrickRail::Init_Shifts()
{
    const Player::Snowboard* board = Board();
    const Vec3 right = board != nullptr ? LocalPositionOf(board->RailShiftPosRight) : Vec3(0.0f);
    const Vec3 left = board != nullptr ? LocalPositionOf(board->RailShiftPosLeft) : Vec3(0.0f);
    const Shifts shifts =
        ShiftsFor(SlidingType, _isFromFace, Player().CurrentPose() == Player::PoseState::Switch, right, left);
    ShiftSliding = shifts.Sliding;
    ShiftSparks = shifts.Sparks;
}

Engine::Core::Routine TrickRail::JumpOnStartAsync()
{
    Player::Rails* rails = _currentRails.Get();
    Engine::Physics::Rigidbody* body = _player ? _player->RigBody.Get() : nullptr;
    if (rails == nullptr || body == nullptr) {
        co_return;
    }
    Player::Snowboard* board = Board();
    // Sampled before the body is moved onto the rail. A missing board counts as coming from the
    // air, which makes MoveOn turn the visual rider to its rest pose.
    isFromAir = board == nullptr || !board->IsGrounded();

    Player::RideServices::Sounds().WindVolumeUpdate(0.039f);
    if (Player::JoystickUI* joystick = Player().Joystick()) {
        joystick->LockVertical = false;
        joystick->LockHorizontal = false;
    }
    if (Player::IRiderAnimation* animation = Player().Animation()) {
        animation->AnimateBrake(false);
    }
    // The body stays kinematic from here until OutOf, so its position comes from the path and not
    // from forces.
    body->SetKinematic(true);

    Init_SlidingType();
    Init_IsFromFace();
    Init_Shifts();
    RailAnimation(true, 0.0f);

    body->SetVelocity(Vec3(0.0f));
    const Player::RailPath& path = rails->VPath();
    // The slide starts at the path point nearest the body, so a rider who hops on halfway along
    // travels only the remaining half.
    _distanceTravelled = path.ClosestDistance(body->Position());
    const Vec3 p = path.PointAt(_distanceTravelled);
    const Quat q = path.RotationAt(_distanceTravelled);
    body->SetPosition(p + ShiftSliding);
    body->SetRotation(Player().StartRotation * q);

    co_yield Engine::Core::WaitPhysicsStep();

    // A crash or a respawn during the step ends the hop.
    if (!_player || !Player().GroundSM().CheckState(PGS::IsJumpingToRails)) {
        co_return;
    }
    // Sparks and the IsOnRails state wait until the check above has passed, so a hop that was cut
    // short shows no sparks and never enters the slide.
    ShowSparks(true, q);
    Player().GroundSM().SetState(PGS::IsOnRails);

    auto* tricks = dynamic_cast<Scoring::TricksManager*>(Player().TricksManager());
    if (tricks != nullptr && tricks->StartGrab()) {
        if (Player::JoystickUI* joystick = Player().Joystick()) {
            joystick->ResetGrab();
        }
        if (TrickAir* air = Air()) {
            air->ProcessGrabs();
        }
    }
}

// --- The slide --------------------------------------------------------------------------------

void TrickRail::FixedUpdate()
{
    // Tests _balancer directly and does not create it, so nothing moves until Balancer() has been
    // called and the game activated. Jumped is accepted too, because MoveOnUpdate must run once
    // more to end the slide after a jump.
    if (_balancer && _balancer->IsActivated && _player &&
        Player().GroundSM().CheckState(PGS::IsOnRails | PGS::Jumped)) {
        MoveOnUpdate();
    }
}

void TrickRail::MoveOnUpdate()
{
    Player::Rails* rails = _currentRails.Get();
    if (rails == nullptr) {
        return;
    }
    const float dt = Engine::Core::Time::FixedDelta();
    const Player::RailPath& path = rails->VPath();
    // At a rail speed of 10 and a step of 0.02 s this adds 0.2 to the distance.
    _distanceTravelled += Player().Settings().RailsSpeed() * dt;
    const Vec3 p = path.PointAt(_distanceTravelled);
    const Quat q = path.RotationAt(_distanceTravelled);
    bool lost = false;
    const float pitch = _balancer->Update(lost);
    // The rider is posed and the score updated before the exits are tested, so the last step is
    // also reported ahead of TrickRailComplete.
    MoveOn(pitch, p, q);
    if (Player::Snowboard* board = Board(); board != nullptr && board->RailSparks) {
        board->RailSparks->GetTransform().SetRotation(q * M::AngleAxis(180.0f, c_up));
    }
    const bool atEnd = _distanceTravelled >= path.Length();
    if (Player().GroundSM().CheckState(PGS::Jumped) || atEnd || lost) {
        Player().GroundSM().SetState(PGS::IsOutOfRails);
        OutOf(pitch);
        if (auto* score = dynamic_cast<Scoring::ScoreManager*>(Player().ScoreManager())) {
            // Only reaching the end is passed as true; a jump or lost balance before it passes
            // false.
            score->TrickRailComplete(atEnd);
        }
    }
}

void TrickRail::MoveOn(float pitch, const Vec3& p, const Quat& q)
{
    Player::PlayerController& player = Player();
    Engine::Physics::Rigidbody* body = player.RigBody.Get();
    const float dt = Engine::Core::Time::FixedDelta();
    RailAnimation(true, pitch);

    const Vec3 euler = M::EulerAngles(q);
    player.SetTurnSpeed(euler.y);
    _turnRot = M::AngleAxis(euler.y, c_up);
    _rollRot = M::AngleAxis(euler.x, c_forward);
    const Quat target =
        player.StartRotation * M::AngleAxis(player.Settings().RailsTiltAngle * pitch, c_right) * _turnRot * _rollRot;
    // The position is set outright to stay on the path, while the rotation eases towards its
    // target. With a step of 0.02 and a smooth speed of 10, it covers a fifth of the remaining
    // angle each time.
    if (body != nullptr) {
        body->SetRotation(M::Slerp(body->Rotation(), target, dt * player.Settings().RailsMoveSmoothSpeed));
        body->SetPosition(p + ShiftSliding);
    }

    if (isFromAir) {
        // A rider that jumped on mid-trick turns to face along the rail and
        // drops whatever rotation the air trick still had going.
        if (Engine::Core::GameObject* child = player.Child.Get()) {
            Engine::Core::Transform& visual = child->GetTransform();
            const bool isSwitch = player.CurrentPose() == Player::PoseState::Switch;
            const Quat rest = M::AngleAxis(isSwitch ? 0.0f : 180.0f, c_up);
            // Turns at up to 360 degrees per second: 7.2 degrees in a 0.02 s step, so a half turn
            // takes 25 steps.
            visual.SetLocalRotation(M::RotateTowards(visual.LocalRotation(), rest, 360.0f * dt));
            TrickAir* air = Air();
            auto* tricks = dynamic_cast<Scoring::TricksManager*>(player.TricksManager());
            // The air trick's rotations are reset only after the visual rider has reached the rest
            // pose. Flip and spin are tested separately, and one that is already idle and at rest
            // is left alone.
            if (air != nullptr && tricks != nullptr && M::ApproxEqual(visual.LocalRotation(), rest)) {
                if (tricks->FlipState() != SpinFlipState::Idle || !M::ApproxEqual(air->FlipRotation(), M::Identity())) {
                    Log::Info("(rail:MoveOn) Reset flip state");
                    air->CompleteFlipReset();
                    air->ResetTotal();
                }
                if (tricks->SpinState() != SpinFlipState::Idle || !M::ApproxEqual(air->SpinRotation(), rest)) {
                    Log::Info("(rail:MoveOn) Reset spin state");
                    air->CompleteSpinReset();
                    air->ResetTotal();
                }
            }
        }
    }

    if (auto* score = dynamic_cast<Scoring::ScoreManager*>(player.ScoreManager())) {
        const Player::Snowboard* board = Board();
        score->TrickRailUpdate(SlidingType, _isFromFace, board != nullptr ? board->RailName : std::string());
    }
    Player::RideServices::Sounds().WindVolumeUpdate(1.0f);
}

void TrickRail::OutOf(float pitch)
{
    Player::PlayerController& player = Player();
    ShowSparks(false, M::Identity());
    RailAnimation(false, pitch);
    if (Engine::Physics::Rigidbody* body = player.RigBody.Get()) {
        // The body is shifted while still kinematic; physics takes over only at
        // SetKinematic(false) below.
        body->SetPosition(body->Position() + c_up + 2.0f * c_right);
        player.SetTurnSpeed(M::EulerAngles(body->Rotation()).y * pitch);
        player.Move();
        body->SetKinematic(false);
    }
    player.Turn(true);
}

} // namespace Game::Tricks::Components
