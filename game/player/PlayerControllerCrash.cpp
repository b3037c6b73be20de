// PlayerController: crashing into a rag-doll and standing up again at the
// nearest spawner, the stuck-rider rescue, the reset used on (re)spawn, the
// trigger volumes the rider passes, and letters.
#include "game/player/PlayerController.h"

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "engine/math/Vector.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RagdollBody.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/GameConstants.h"
#include "game/core/GameCore.h"
#include "game/core/MonoHelper.h"
#include "game/model/PlayerModel.h"
#include "game/player/GroundDetector.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerDecorator.h"
#include "game/player/PlayerRagdoll.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerSpawner.h"
#include "game/player/RideHooks.h"
#include "game/player/RideTrace.h"
#include "game/player/Snowboard.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Game::Player {

using Core::GameConstants;
using Engine::Core::GameObject;
using Engine::Core::Handle;
using Engine::Core::Log;
using Engine::Core::Time;
using Engine::Math::Vec3;
using PGS = PlayerGroundStates;
namespace Math = Engine::Math;
namespace Physics = Engine::Physics;

namespace {

// The order matters: CollectLetter hands a letter's position in this array to
// RideServices::ShowLetter, so "G" is 0, "A" is 2 and "T" is 7. Reordering or inserting entries
// changes the number the HUD receives for a letter.
constexpr std::array<const char*, 8> c_letters{"G", "L", "A", "C", "E", "M", "U", "T"};

// Sets both axes together and accepts null, since the joystick lookup can come back empty.
// ProcessFalldown locks with it and ProcessStandUp unlocks.
void LockJoystick(JoystickUI* joystick, bool locked)
{
    if (joystick != nullptr) {
        joystick->LockVertical = locked;
        joystick->LockHorizontal = locked;
    }
}

} // namespace

// Only requests the crash by changing the state; the switch to the rag-doll is done in
// ProcessFalldown. The air trick is reset first, even when the finish check then ignores the
// crash.
void PlayerController::Falldown()
{
    if (IAirTrick* air = TrickAir()) {
        air->Reset(true);
    }
    if (!_groundStates.CheckState(PGS::FinishPassed)) {
        _groundStates.SetState(PGS::FallDown);
    }
}

// The trick is marked failed before Falldown, because Falldown resets the air trick. Without a
// score manager the rider still crashes.
void PlayerController::OnKiller()
{
    if (IScoreHooks* score = ScoreManager()) {
        score->TrickSetFailed();
    }
    Falldown();
}

// The time stamp moves only when the flag flips. Repeating the same value therefore does not
// restart the waiting time that StuckCheck measures from posStopTime.
void PlayerController::SetIsStop(bool stop)
{
    if (stop != _isStop) {
        _isStop = stop;
        posStopTime = Time::Now();
    }
}

void PlayerController::ProcessFalldown()
{
    Log::Info("(player) ProcessFalldown");
    IRideSounds& sounds = RideServices::Sounds();
    sounds.SnowboardPlayStop(false);
    sounds.MovePlay(false);
    sounds.WindVolumeUpdate(0.039f);
    if (Snowboard* board = GetSnowboard()) {
        board->TrailsAirSet(false, 0.0f);
        board->TrailGroundSet(false, 0.0f);
    }
    LockJoystick(Joystick(), true);

    Physics::Rigidbody& body = Body();
    body.SetDrag(_settings->MaxDrag);
    body.SetAngularDrag(_settings->MaxDrag);
    body.SetVelocity(GameConstants::Instance().Gravity);
    body.SetKinematic(true);
    if (_animation != nullptr) {
        _animation->Falldown();
    }
    // Read once while the rider is still active; it serves both the rag-doll's offset and the push
    // it gets below.
    const Vec3 forward = ForwardBaseTransform().Forward();
    RideTrace::Event("crash", TraceLine().Vector("pos", body.Position()));

    GameObject* prefab = _settings->FallingPlayerPrefab.empty()
                             ? nullptr
                             : Engine::Core::Resources::Load<GameObject>(_settings->FallingPlayerPrefab);
    if (prefab == nullptr) {
        Log::Error("(player) no rag-doll template at \"" + _settings->FallingPlayerPrefab + "\"");
        return;
    }
    GameObject& ragdoll = GetWorld().Instantiate(*prefab);
    auto* playerRagdoll = ragdoll.GetComponent<PlayerRagdoll>();
    if (playerRagdoll == nullptr) {
        Log::Error("(player) Please attach PlayerRagdoll script to ragdoll prefab");
        GetWorld().Destroy(ragdoll);
        return;
    }
    playerRagdoll->Init(this);

    // One unit up and one heading vector ahead of the body: a body at (10, 5, 20) with forward (0,
    // 0, 1) puts the rag-doll at (10, 6, 21).
    const Vec3 position = body.Position() + Vec3(0.0f, 1.0f, 0.0f) + forward;
    const Math::Quat childRotation = Child ? Child->GetTransform().Rotation() : Math::Identity();
    const Math::Quat rotation = body.Rotation() * childRotation;
    ragdoll.GetTransform().SetPositionAndRotation(position, rotation);

    // The rider is switched off before the rag-doll is switched on, so the two are not active in
    // the same place together. The rag-doll already has its position by then.
    GetGameObject().SetActive(false);
    ragdoll.SetActive(true);
    auto* ragdollBody = ragdoll.GetComponent<Physics::RagdollBody>();
    auto* ragdollRigidbody = ragdoll.GetComponent<Physics::Rigidbody>();
    if (ragdollBody != nullptr) {
        // The pose is set while the parts are still kinematic, so the simulation starts from the
        // crash placement. A template without a RagdollBody falls back to its plain rigid body,
        // here and for the push below.
        ragdollBody->SetPose({position, rotation});
        ragdollBody->SetKinematic(false);
    } else if (ragdollRigidbody != nullptr) {
        ragdollRigidbody->SetKinematic(false);
    }
    if (auto* outfit = ragdoll.GetComponentInChildren<PlayerDecorator>(true)) {
        outfit->UpdateStyle();
    }
    // An impulse is mass times change of speed, so scaling by DefaultRbMass gives a body of that
    // mass one unit of speed along the heading. With a mass of 60 the impulse is 60, and 60 / 60 =
    // 1.
    const Vec3 push = forward * _settings->DefaultRbMass;
    if (ragdollBody != nullptr) {
        ragdollBody->AddImpulse(push);
    } else if (ragdollRigidbody != nullptr) {
        ragdollRigidbody->AddImpulse(push);
    }
    _settings->SetSpeed(0.0f);
    // On the persistent host: this object is inactive while the routine runs.
    Core::MonoHelper::StartCoroutine(StandUpRoutine(ragdoll.GetHandle(), Handle<PlayerController>(*this)));
}

// Runs across several frames, during which either object may be destroyed. The handles are taken
// by value so they live in the coroutine, and self is tested after a wait before any member is
// touched. After the last wait only the rag-doll is used, so only its handle is tested.
Engine::Core::Routine PlayerController::StandUpRoutine(Handle<GameObject> ragdoll, Handle<PlayerController> self)
{
    Log::Info("(player) StartStandUpRoutine");
    RideServices::Sounds().SnowboardPlayStop(false);
    co_yield Engine::Core::WaitSeconds(4.0);
    if (!ragdoll || !self) {
        co_return;
    }
    ragdoll->SetActive(false);
    co_yield Engine::Core::WaitFrame();
    if (!self) {
        co_return;
    }
    // OnRagdollFinish can set this state during the four-second wait, which is why it is read here
    // and not when the crash starts.
    if (_groundStates.CheckState(PGS::FinishPassed)) {
        // The rag-doll slid over the finish: the rider shows up where it crashed.
        _showLevelResultTime = Time::Now();
        _groundStates.SetState(PGS::WaitingLevelResult);
        GetGameObject().SetActive(true);
    } else {
        // Set before ProcessStandUp reactivates the object: OnTriggerStay ignores ground contact
        // in StandUp, so the rider does not crash again while being placed.
        _groundStates.SetState(PGS::StandUp);
        ProcessStandUp();
    }
    co_yield Engine::Core::WaitFrame();
    if (ragdoll) {
        ragdoll->GetWorld().Destroy(*ragdoll, 1.0f);
    }
}

void PlayerController::ProcessStandUp()
{
    Log::Info(std::string("(player) ProcessStandUp() Pose ") + ToString(_currentPose));
    GetGameObject().SetActive(true);
    // The body's rotation is rebuilt from the accumulated yaw, so a yaw left from before the crash
    // would turn the rider away from the new start direction.
    _turnRot = Math::Identity();
    _turnSpeed = 0.0f;
    PlayerSpawner* spawner = Location != nullptr ? Location->GetClosedSpawner(GetTransform().Position()) : nullptr;
    if (spawner != nullptr) {
        spawner->RespawnPlayer(*this);
    } else {
        Log::Warning("(player) no spawner to stand up at; the rider stays where it crashed");
        Reset();
    }
    if (_animation != nullptr) {
        _animation->Standup();
    }
    Body().SetKinematic(false);
    if (IAirTrick* air = TrickAir()) {
        air->Reset(true);
    }
    _groundStates.SetState(PGS::Stopped);
    LockJoystick(Joystick(), false);
    // The swap is forced because the state is already Stopped, in which an ordinary SwapPose is
    // refused.
    if (_currentPose == PoseState::Regular) {
        SwapPose(true);
    }
    RideTrace::Event("standUp", TraceLine()
                                    .Vector("pos", GetTransform().Position())
                                    .Text("spawner", spawner != nullptr ? spawner->GetGameObject().Name() : "")
                                    .Text("pose", ToString(_currentPose))
                                    .Number("speed", _settings->CurrentSpeed()));
}

// Halts the body and clears the ride's leftovers at whatever placement the transform has now; it
// does not move the rider. The stance always becomes Switch.
void PlayerController::Reset()
{
    _settings->SetSpeed(-_settings->CurrentSpeed());
    if (Child) {
        Child->GetTransform().SetLocalRotation(Math::Identity());
    }
    Physics::Rigidbody& body = Body();
    body.SetKinematic(true);
    // Nothing further down in this method lifts FreezeAll; only the kinematic flag is taken back.
    body.SetConstraints(Physics::FreezeAll);
    body.SetVelocity(Vec3(0.0f));
    // Copies the transform's rotation to the body, so that the physics starts from the current
    // placement and not from the rotation before the reset.
    body.SetRotation(GetTransform().Rotation());
    body.SetKinematic(false);
    // Replaces the MaxDrag that ProcessFalldown put on the body, which would otherwise hold the
    // rider back.
    body.SetDrag(1e-4f);
    body.SetCollisionMode(Physics::CollisionMode::Discrete);
    if (GroundDetector* detector = GetGroundDetector()) {
        detector->Reset();
    }
    SetCurrentPose(PoseState::Switch);
    if (IAirTrick* air = TrickAir()) {
        air->Reset(true);
    }
    if (ITricksState* tricks = TricksManager()) {
        tricks->ResetSpinFlipStates();
    }
    RideServices::Sounds().MovePlay(false);
}

// Compares positions at least half a second apart, so a rider moving slower than about 0.2 units
// per second counts as still. If stillness is first seen at 10.0 s, the crash comes at the first
// sample after 15.0 s. Standing still anywhere but on a trampoline or rail has no consequence
// here.
void PlayerController::StuckCheck()
{
    const double now = Time::Now();
    if (now - posStopCheckTime < 0.5) {
        return;
    }
    posStopCheckTime = now;
    const Vec3 position = GetTransform().Position();
    const bool still = Math::Distance(posPrev, position) < 0.1f;
    if (still != _isStop) {
        _isStop = still;
        posStopTime = now;
    }
    Snowboard* board = GetSnowboard();
    if (_isStop && board != nullptr && (board->IsOnTrampoline() || board->IsOnRail()) &&
        now > posStopTime + c_posStopResetTime) {
        Log::Info("(player) Reset hang out on Rail/Trampoline");
        Falldown();
    }
    // Updated only on calls that get past the half-second gate; storing it on every call would
    // compare neighbouring steps and make a slow rider look still.
    posPrev = position;
}

void PlayerController::OnTriggerEnter(const Physics::Contact& contact)
{
    GameObject* other = contact.OtherObject;
    // An object already queued for destruction can still report contacts, so this keeps a coin
    // from being counted twice.
    if (other == nullptr || other->IsDestroyQueued()) {
        return;
    }
    // Only trigger volumes count here; the rider's own trigger touching solid
    // ground is the crash rule of OnTriggerStay.
    if (contact.OtherShape == nullptr || !contact.OtherShape->IsTrigger()) {
        return;
    }
    const std::string& tag = other->Tag();
    if (tag == GameConstants::CoinTag) {
        if (auto* coin = other->GetComponent<ICoinPickup>()) {
            coin->Handle(ScoreManager());
        }
        // Destroyed even if it carries no ICoinPickup, so anything with the coin tag disappears on
        // touch.
        GetWorld().Destroy(*other);
    } else if (tag == GameConstants::KillerTag) {
        OnKiller();
    } else if (tag == GameConstants::AreaTag) {
        SetArea(other->Name());
    } else if (tag == GameConstants::FinishTag) {
        if (!_groundStates.CheckState(PGS::FinishPassed)) {
            _groundStates.SetState(PGS::FinishPassed);
        }
    }
}

// Called repeatedly while the contact lasts, so FallDown and StandUp are exempt to keep one crash
// from starting another. The rail states are exempt as well, so ground contact around a rail does
// not throw the rider off.
void PlayerController::OnTriggerStay(const Physics::Contact& contact)
{
    // The rider's body (its own trigger volume) touching the ground is a crash.
    if (contact.Self == nullptr || !contact.Self->IsTrigger() || contact.OtherTag() != GameConstants::GroundTag) {
        return;
    }
    if (_groundStates.CheckState(PGS::IsOnRails | PGS::IsJumpingToRails | PGS::IsOutOfRails | PGS::FallDown |
                                 PGS::StandUp)) {
        return;
    }
    Falldown();
}

// Changes only the state; StandUpRoutine finds it after its wait and shows the rider for the level
// result instead of respawning.
void PlayerController::OnRagdollFinish()
{
    if (!_groundStates.CheckState(PGS::FinishPassed)) {
        _groundStates.SetState(PGS::FinishPassed);
    }
}

void PlayerController::CollectLetter(const std::string& letter)
{
    if (Core::GameCore* core = Core::GameCore::Instance()) {
        const std::string& scene = GetWorld().Scenes().ActiveSceneName();
        if (Model::LevelStat* level = core->Profile().Stats.Level(scene)) {
            // The profile is extended and saved only for a letter this level does not have yet,
            // while the HUD call below is made for repeats too.
            if (std::find(level->Letters.begin(), level->Letters.end(), letter) == level->Letters.end()) {
                level->Letters.push_back(letter);
                core->ProfileSave();
            }
        }
    }
    const auto found = std::find(c_letters.begin(), c_letters.end(), letter);
    if (found == c_letters.end()) {
        throw std::invalid_argument("Letter " + letter + " is unknown");
    }
    if (RideServices::ShowLetter != nullptr) {
        RideServices::ShowLetter(static_cast<int>(found - c_letters.begin()));
    }
}

} // namespace Game::Player
