/*
 * Keeps the board's contact state and turns it into trails, events and rider state changes.
 * Outside code pushes contact changes in through the setters, and SetGrounded fans a landing out
 * to the halfpipe, trail, falling and player state. Update works by polling: it rebuilds the
 * world-space probes, then tests falling, obstacles and rails against them, and finally expires
 * the ground marker. All of this reads the tuning that Awake binds, so Awake has to run first. The
 * player is looked up on demand and may be null, in which case the steps that need it are skipped.
 */
#include "game/player/Snowboard.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "game/core/GameConstants.h"
#include "game/player/PlayerController.h"
#include "game/player/RideHooks.h"
#include "game/player/RideSettings.h"
#include "game/player/RideTrace.h"

#include <cmath>

namespace Game::Player {

using Core::GameConstants;
using Engine::Core::Log;
using Engine::Core::Time;
using Engine::Math::Vec3;
using Engine::Physics::PhysicsSystem;

namespace {

const char* BoolText(bool value) { return value ? "True" : "False"; }

// Reach of the wall sweeps and the ground ray; the flags use the tuned distances.
constexpr float c_obstacleSweepLength = 10.0f;
constexpr float c_groundRayLength = 80.0f;

} // namespace

// The tuning pointer is left null, so a clone must go through its own Awake before use. The
// current ground trail is not copied either; otherwise two boards would steer one streak.
Snowboard::Snowboard(const Snowboard& other)
    : Engine::Core::Component(other),
      RailShiftPosRight(other.RailShiftPosRight),
      RailShiftPosLeft(other.RailShiftPosLeft),
      RailCenter(other.RailCenter),
      RailSparks(other.RailSparks),
      AirFrontTrail(other.AirFrontTrail),
      AirBackTrail(other.AirBackTrail),
      _settingsPath(other._settingsPath),
      _player(other._player)
{
}

void Snowboard::Register(Engine::Core::TypeRegistry& types)
{
    // The registered names need not match the members: "settings" fills _settingsPath, the path
    // that Awake resolves.
    types.Component<Snowboard>("Snowboard")
        .Field("settings", &Snowboard::_settingsPath)
        .Field("player", &Snowboard::_player)
        .Field("AirFrontTrail", &Snowboard::AirFrontTrail)
        .Field("AirBackTrail", &Snowboard::AirBackTrail)
        .Field("RailShiftPosRight", &Snowboard::RailShiftPosRight)
        .Field("RailShiftPosLeft", &Snowboard::RailShiftPosLeft)
        .Field("RailCenter", &Snowboard::RailCenter)
        .Field("RailSparks", &Snowboard::RailSparks);
}

PlayerController* Snowboard::Player()
{
    // The parent search runs until it succeeds once, then the handle answers. While no player is
    // found, each call searches again and returns null.
    if (!_player) {
        if (PlayerController* player = GetComponentInParent<PlayerController>(true)) {
            _player = Engine::Core::Handle<PlayerController>(*player);
        }
    }
    return _player.Get();
}

void Snowboard::Awake() { _settings = &RideSettings::Snowboard(_settingsPath); }

// Needs the settings from Awake, because the probes take their radius from them.
void Snowboard::Start() { UpdateProbes(); }

void Snowboard::SetGrounded(bool value)
{
    // Repeated reports of the same state must stop here; otherwise they would restart the marker's
    // timer and call the listeners again.
    if (value == _isGrounded) {
        return;
    }
    // Stored before the listeners run, so one that reads IsGrounded sees the new value, and one
    // that sets the same value again returns at once.
    _isGrounded = value;
    Log::Info(std::string("(snowboard) IsGrounded ") + BoolText(value));
    // With a delay of 20, a change at time 100 keeps its marker until the first Update later than
    // 120.
    _groundStateChangeDelay = Time::Now() + _settings->GroundStateResetDelay;
    GroundState = value ? GroundCheckStates::Grounded : GroundCheckStates::InAir;
    RideTrace::GroundChanged(value);
    // Runs ahead of the landing resets below, so listeners can still read the halfpipe jump and
    // falling flags of the flight that just ended.
    OnGroundChanged.Invoke(value);
    if (value) {
        // If a halfpipe jump was on, this also moves the player's state machine to Moving;
        // otherwise it returns without touching it.
        SetHalfpipeJump(false);
        TrailsAirSet(false, 0.0f);
        // CheckFalling returns early on the ground, so the flag has to be cleared here and its
        // listeners told, or it would stay set after landing.
        SetFallingDown(false);
        OnFallingUpdate.Invoke();
        if (PlayerController* player = Player()) {
            player->SetArea("");
            // Only the state left over from leaving a rail is turned into Idle; other states
            // survive the landing.
            if (player->GroundSM().CheckState(PlayerGroundStates::IsOutOfRails)) {
                player->GroundSM().SetState(PlayerGroundStates::Idle);
            }
        }
    } else {
        // Releases the current streak at take-off, so the next ground move starts a separate one
        // instead of drawing a line through the air.
        TrailGroundSet(false, 0.0f);
    }
    if (_settings->LogGroundStates) {
        Log::Info(std::string("(snowboard) Ground state:") + ToString(GroundState));
    }
}

void Snowboard::SetOnRail(bool value)
{
    if (value == _isOnRail) {
        return;
    }
    _isOnRail = value;
    Log::Info(std::string("(snowboard) IsOnRail ") + BoolText(value));
}

void Snowboard::SetHalfpipeJump(bool value)
{
    if (value == _isHalfpipeJump) {
        return;
    }
    _isHalfpipeJump = value;
    Log::Info(std::string("(snowboard) IsHalfpipeJump ") + BoolText(value));
    // The flag is already stored at this point, so without a player only the state machine and the
    // trick are left out.
    PlayerController* player = Player();
    if (player == nullptr) {
        return;
    }
    if (value) {
        player->GroundSM().SetState(PlayerGroundStates::HalfpipeJump);
        if (IHalfpipeJump* halfpipe = player->TrickHalfpipeJump()) {
            halfpipe->SetJumpEnabled(true);
        }
    } else {
        player->GroundSM().SetState(PlayerGroundStates::Moving);
    }
}

void Snowboard::SetOnHalfpipe(bool value)
{
    _isOnHalfpipe = value;
    Log::Info(std::string("(snowboard) IsOnHalfpipe ") + BoolText(value));
}

// Logs only when the flag rises; clearing it is silent.
void Snowboard::SetHitToWall(bool value)
{
    if (value == _isHitToWall) {
        return;
    }
    _isHitToWall = value;
    if (value) {
        Log::Info("(snowboard) isHitToWall");
    }
}

void Snowboard::TrailsAirSet(bool start, float turn)
{
    // The sign of turn is dropped: -0.6 with start set makes both trails emit, the back one 0.6
    // wide. The back width is updated even when emission is off.
    const bool emit = start && std::fabs(turn) > 0.25f;
    if (Engine::Render::TrailRenderer* front = AirFrontTrail.Get()) {
        front->Emitting = emit;
    }
    if (Engine::Render::TrailRenderer* back = AirBackTrail.Get()) {
        back->Emitting = emit;
        back->WidthMultiplier = std::fabs(turn);
    }
}

bool Snowboard::HasGroundTrail() const { return static_cast<bool>(_groundTrail); }

void Snowboard::TrailGroundSet(bool move, float /*turn*/)
{
    if (move) {
        // A trail is created on the first move call after a release, unless an earlier attempt
        // failed or no prefab is configured. An empty path therefore gives no trail and no
        // warning.
        if (!_groundTrail && !_groundTrailMissing && !_settings->GroundTrailPrefab.empty()) {
            // Looked for once: a missing prefab would otherwise be searched for
            // on disk on every physics step of the ride, and one without a trail
            // would leave a new copy behind on every step.
            Engine::Core::GameObject* prefab =
                Engine::Core::Resources::Load<Engine::Core::GameObject>(_settings->GroundTrailPrefab);
            Engine::Render::TrailRenderer* renderer = nullptr;
            if (prefab != nullptr) {
                Engine::Core::GameObject& trail = GetWorld().Instantiate(*prefab, &GetTransform());
                trail.GetTransform().SetLocalPosition(Vec3(0.0f, -_settings->StartGroundTrailOffset, 0.0f));
                renderer = trail.GetComponent<Engine::Render::TrailRenderer>();
                if (renderer == nullptr) {
                    // The copy is already in the world, so one without a renderer has to be
                    // removed again.
                    GetWorld().Destroy(trail);
                }
            }
            if (renderer != nullptr) {
                renderer->AutoDestruct = true;
                renderer->Emitting = true;
                _groundTrail = Engine::Core::Handle<Engine::Render::TrailRenderer>(*renderer);
            } else {
                // Nothing resets this flag, so after one failure the board rides without a trail
                // and the warning appears once.
                _groundTrailMissing = true;
                Log::Warning("(snowboard) no ground trail: \"" + _settings->GroundTrailPrefab +
                             "\" is not a template with a TrailRenderer");
            }
        }
        // Runs on every move call, for a new trail as well as an existing one. The offset is
        // subtracted on the world's vertical axis, so the streak stays below a tilted board
        // instead of swinging out to its side.
        if (Engine::Render::TrailRenderer* trail = _groundTrail.Get()) {
            trail->Emitting = true;
            trail->WidthMultiplier = _settings->GroundTrailWidth;
            trail->GetTransform().SetPosition(GetTransform().Position() -
                                              Vec3(0.0f, _settings->StartGroundTrailOffset, 0.0f));
        }
    } else if (Engine::Render::TrailRenderer* trail = _groundTrail.Get()) {
        // The old streak fades out on its own; the next move starts a new trail.
        trail->Lifetime = 10.0f;
        trail->Emitting = false;
        // Detached so that the fading streak stays where it was laid instead of following the
        // board.
        trail->GetTransform().SetParent(nullptr, true);
        // Forgetting the handle is what lets the next move call create a fresh trail.
        _groundTrail.Reset();
    }
}

// Probes are stored in world space and go stale as soon as the board moves or turns, so this has
// to run before the checks. Array order matters too, because both probe loops stop at the first
// match.
void Snowboard::UpdateProbes()
{
    const Engine::Core::Transform& t = GetTransform();
    const Vec3 p = t.Position();
    const Vec3 f = t.Forward();
    const Vec3 r = t.Right();
    const Vec3 u = t.Up();
    _checkRailRays[0] = {p - r, -r, RailDetectDirection::Front};
    _checkRailRays[1] = {p + r, r, RailDetectDirection::Back};
    _checkRailRays[2] = {p, -f, RailDetectDirection::Left};
    _checkRailRays[3] = {p, f, RailDetectDirection::Right};
    const float radius = _settings->ObstacleDetectRadius;
    // Obstacle probes start one unit above the board, the side ones also one unit outward. A board
    // at the origin with right (1,0,0) and up (0,1,0) sends the first from (1,1,0) along +x.
    _obstacles[0] = {p + u + r, r, radius};
    _obstacles[1] = {p + u, -f, radius};
    _obstacles[2] = {p + u, f, radius};
    _obstacles[3] = {p + u - r, -r, radius};
}

void Snowboard::CheckFalling()
{
    PlayerController* player = Player();
    // Returning here or on a missed ray leaves the last distance and falling flag as they were.
    if (_isGrounded || player == nullptr || player->GroundSM().CheckState(PlayerGroundStates::HalfpipeJump)) {
        return;
    }
    const PhysicsSystem& physics = PhysicsSystem::Require(GetWorld());
    const Engine::Core::Transform& t = GetTransform();
    // The ray follows the board's own down axis, so on a tilted board the distance is measured
    // along the tilt.
    const auto hit = physics.RayCast(t.Position(), -t.Up(), c_groundRayLength, GameConstants::Instance().GroundLayer,
                                     player->RigBody.Get());
    if (!hit) {
        return;
    }
    ToGroundDistance = hit->Distance;
    // Without a body the speed is zero, which never counts as falling. Sinking at 3 with 2 units
    // to the ground counts; at 0.4 units it no longer does.
    const Vec3 velocity = player->RigBody ? player->RigBody->Velocity() : Vec3(0.0f);
    // A zero vertical component counts as not descending.
    SetFallingDown(velocity.y < 0.0f && ToGroundDistance > 0.5f);
    // Sent on every airborne frame that finds ground, not only when the flag changes.
    OnFallingUpdate.Invoke();
}

void Snowboard::CheckObstacles()
{
    const PhysicsSystem& physics = PhysicsSystem::Require(GetWorld());
    PlayerController* player = Player();
    const Engine::Physics::Rigidbody* self = player != nullptr ? player->RigBody.Get() : nullptr;
    const std::uint32_t mask = GameConstants::Instance().ObstaclesLayer;
    for (const SphereRay& probe : _obstacles) {
        const auto hit =
            physics.SphereCast(probe.Origin, probe.Radius, probe.Direction, c_obstacleSweepLength, mask, self);
        if (hit) {
            const Engine::Core::GameObject* object = PhysicsSystem::ObjectOf(*hit->Collider);
            // The sweep reaches much further than the contact distance: with a check length of
            // 0.6, a wall at 0.5 counts and one at 3 does not.
            const bool near = hit->Distance <= _settings->ObstaclesCheckLen;
            IsHitToRails = object != nullptr && object->CompareTag(GameConstants::RailsTag) && near;
            SetHitToWall(object != nullptr && object->CompareTag(GameConstants::WallTag) && near);
            // Also written for hits that are too far or carry neither tag, so the normal describes
            // a contact only while one of the two flags is set.
            HitNormal = hit->Normal;
            // Stops at the first real contact, as a later probe would overwrite the flags.
            if (IsHitToRails || _isHitToWall) {
                return;
            }
        }
        // Reached when this probe found no contact; if all four get here, both flags end up false.
        IsHitToRails = false;
        _isHitToWall = false;
    }
}

void Snowboard::CheckRails()
{
    const PhysicsSystem& physics = PhysicsSystem::Require(GetWorld());
    PlayerController* player = Player();
    const Engine::Physics::Rigidbody* self = player != nullptr ? player->RigBody.Get() : nullptr;
    const std::uint32_t mask = GameConstants::Instance().RailsLayer;
    for (const RailRay& probe : _checkRailRays) {
        const auto hit = physics.SphereCast(probe.Origin, _settings->RailsCheckRadius, probe.Direction,
                                            _settings->RailsCheckRaycastLen, mask, self);
        // The first probe that hits decides the rail, even if a later one would find a closer
        // rail.
        if (hit) {
            const Engine::Core::GameObject* object = PhysicsSystem::ObjectOf(*hit->Collider);
            RailName = object != nullptr ? object->Name() : std::string();
            IsAnyRailsBeside = true;
            IsAnyRailsBesideHitInfo = hit;
            return;
        }
        // The hit info is not cleared along with these, so read it only while IsAnyRailsBeside is
        // true.
        RailName.clear();
        IsAnyRailsBeside = false;
    }
}

void Snowboard::Update()
{
    UpdateProbes();
    CheckFalling();
    CheckObstacles();
    CheckRails();
    // Runs on every frame after expiry; the check for None keeps the log to one line per marker.
    if (Time::Now() > _groundStateChangeDelay) {
        if (GroundState != GroundCheckStates::None && _settings->LogGroundStates) {
            Log::Info("(snowboard) Ground state:None");
        }
        GroundState = GroundCheckStates::None;
    }
}

} // namespace Game::Player
