#pragma once
// PlayerController — the rider. One component on the rider's root object,
// which carries the rider's rigid body. It turns the joystick and the two HUD
// buttons (jump, rail) into a movement state (PlayerGroundStates) and, every
// physics step, steers the body: yaw from the stick, forward speed from the
// speed model in PlayerSettings, braking, coasting to a halt, bouncing off
// walls, and the finish sequence up to PlayerEvents::FinishLevel. It owns the
// stance, crashes into a rag-doll and stands up again at the nearest spawner,
// rescues a rider stuck on a trampoline or rail, and handles the trigger
// volumes the rider passes (coins, killers, areas, the finish line).
//
// Movement is kinematic in the horizontal plane: while riding, the body's
// horizontal velocity is set to heading x speed every step and the vertical
// velocity is left to the physics. The rotation is rebuilt every step from
// StartRotation, the accumulated yaw and the current roll; pitch is never kept.
//
// Hand-over points (RideHooks.h): the air, rail and halfpipe trick components
// on the same object, the tricks bookkeeping, the score manager, the
// animation driver on the visual child, the level (ILocation) and the sounds.
//
// The file is split by job: PlayerController.cpp (creation, steps, turning,
// moving), PlayerControllerStates.cpp (input rules, state entry, landing),
// PlayerControllerCrash.cpp (crash, stand-up, reset, stuck check, triggers).
//
// Main thread only: physics steps, frames, contacts and bus callbacks.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/physics/ContactListener.h"
#include "game/core/HandlerList.h"
#include "game/player/PlayerGroundStateMachine.h"
#include "game/player/PlayerGroundStates.h"

#include <memory>
#include <string>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::Physics {
class Rigidbody;
}
namespace Engine::Render {
class CameraRig;
}

namespace Game::Player {

class GroundDetector;
class IAirTrick;
class IHalfpipeJump;
class ILocation;
class IRailTrick;
class IScoreHooks;
class ITricksState;
class IRiderAnimation;
class JoystickUI;
class PlayerSettings;
class Snowboard;

class PlayerController final : public Engine::Core::Component, public Engine::Physics::IContactListener {
public:
    /// Seconds a stuck rider is tolerated on a trampoline or rail.
    static constexpr double c_posStopResetTime = 5.0;

    PlayerController();
    PlayerController(const PlayerController& other);
    ~PlayerController() override;

    static void Register(Engine::Core::TypeRegistry& types);

    // --- Parts of the rider --------------------------------------------------------
    Core::HandlerList<> OnPoseChanged;
    Engine::Core::Handle<Engine::Physics::Rigidbody> RigBody;
    Engine::Core::Handle<Engine::Core::GameObject> CenterOfMass;
    Engine::Core::Handle<Engine::Core::GameObject> Child;
    Engine::Core::Handle<Engine::Core::GameObject> ForwardChild;
    Engine::Core::Handle<Engine::Core::GameObject> BackwardChild;
    Engine::Core::Handle<Engine::Core::GameObject> CharacterForward;
    Engine::Core::Handle<Engine::Core::GameObject> CameraLook;
    Engine::Core::Handle<Engine::Core::GameObject> ForwardBase;
    Engine::Math::Quat StartRotation{1.0f, 0.0f, 0.0f, 0.0f};
    /// The level, set by the spawner.
    ILocation* Location = nullptr;
    /// The camera rig, set by the spawner.
    Engine::Core::Handle<Engine::Render::CameraRig> Camera;

    PlayerSettings& Settings() const { return *_settings; }
    Snowboard* GetSnowboard();
    PlayerGroundStateMachine& GroundSM() { return _groundStates; }
    const PlayerGroundStateMachine& GroundSM() const { return _groundStates; }
    GroundDetector* GetGroundDetector();
    /// The ride's score manager, or null outside a level (RideServices::FindScoreManager).
    IScoreHooks* ScoreManager();
    /// The per-jump tricks bookkeeping, created on first use with the score manager; null without tricks.
    ITricksState* TricksManager();
    IHalfpipeJump* TrickHalfpipeJump();
    IRailTrick* TrickRail();
    IAirTrick* TrickAir();
    IRiderAnimation* Animation() const { return _animation; }
    /// The joystick from the screen cache (looked up again until one is open).
    JoystickUI* Joystick();

    // --- Stance -----------------------------------------------------------------------
    PoseState CurrentPose() const { return _currentPose; }
    /// The double tap: SwapPose(false) unless crashed.
    void SwapPose();
    /// Switches the stance; unless forced, only grounded, not stopped and before the finish.
    void SwapPose(bool isForce);

    // --- Movement (also used by the rail component) -----------------------------------
    void Move();
    void Move(float speed, const Engine::Math::Vec3& lookDir);
    void Turn(bool resetRollPitch);
    /// The accumulated yaw relative to StartRotation, degrees (an angle, despite the name).
    float TurnSpeed() const { return _turnSpeed; }
    void SetTurnSpeed(float degrees) { _turnSpeed = degrees; }
    void SetTurnRotations(const Engine::Math::Quat& turn, const Engine::Math::Quat& roll)
    {
        _turnRot = turn;
        _turnRollRot = roll;
    }

    // --- Crashes, reset, pickups --------------------------------------------------------
    /// Crashes the rider (ignored after the finish line).
    void Falldown();
    /// The trick in progress failed, then Falldown (a killer volume or surface).
    void OnKiller();
    /// Back to the start of a ride at the current placement (spawn and respawn).
    void Reset();
    /// A letter pickup: recorded in the profile and shown on the HUD.
    void CollectLetter(const std::string& letter);
    /// The last area volume entered; empty after every landing.
    const std::string& Area() const { return _area; }
    void SetArea(const std::string& area)
    {
        if (_area != area) {
            _area = area;
        }
    }
    bool IsStop() const { return _isStop; }
    void SetIsStop(bool stop);

    // --- Used by the rag-doll --------------------------------------------------------------
    /// The rag-doll crossed the finish line.
    void OnRagdollFinish();

    // --- IContactListener (trigger rules of the rider's body) -------------------------------
    void OnTriggerEnter(const Engine::Physics::Contact& contact) override;
    void OnTriggerStay(const Engine::Physics::Contact& contact) override;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;

private:
    // PlayerController.cpp
    void BrakingStep();
    void WallCheck();
    void TurnOnHalfpipeFly();
    void UpdateConstraints();
    void SetCurrentPose(PoseState pose);
    void TraceStep() const;
    Engine::Physics::Rigidbody& Body() const;
    Engine::Core::Transform& ForwardBaseTransform() const;

    // PlayerControllerStates.cpp
    void InputToState();
    void SlowDownStep();
    void OnGroundStateChanged(PlayerGroundStates state);
    void OnGroundChanged(bool isGround);
    void OnFallingUpdate();
    void OnJump();
    void OnRailsPressed(bool pressed);
    float StickHorizontal();

    // PlayerControllerCrash.cpp
    void ProcessFalldown();
    Engine::Core::Routine StandUpRoutine(Engine::Core::Handle<Engine::Core::GameObject> ragdoll,
                                         Engine::Core::Handle<PlayerController> self);
    void ProcessStandUp();
    void StuckCheck();

    std::string _settingsPath = "data/PlayerSettings";
    PlayerSettings* _settings = nullptr;
    IRiderAnimation* _animation = nullptr;
    Engine::Core::Handle<Snowboard> _snowboard;
    PlayerGroundStateMachine _groundStates{true};
    Engine::Core::Handle<GroundDetector> _groundDetector;
    IScoreHooks* _scoreManager = nullptr;
    ITricksState* _tricksManager = nullptr;
    bool _halfpipeLookedUp = false;
    IHalfpipeJump* _trickHalfpipeJump = nullptr;
    Engine::Core::Handle<JoystickUI> _joystick;
    PoseState _currentPose = PoseState::None;
    std::string _area;
    bool _isStop = false;
    Engine::Math::Vec3 posPrev{0.0f};
    double posStopTime = 0.0;
    double posStopCheckTime = 0.0;
    float _movementTimeCounter = 0.0f;
    double _startBrakeDelay = 0.0;
    float _turnSpeed = 0.0f;
    Engine::Math::Quat _turnRot{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Math::Quat _turnRollRot{1.0f, 0.0f, 0.0f, 0.0f};
    double _showLevelResultTime = 0.0;
    bool _subscribed = false;
};

} // namespace Game::Player
