#pragma once
// Game::Player::AnimationController — the one place that writes the rider's
// animation parameters. Sits on the rider's visual child next to the
// Animator (assets/anim/Rider.json); the rider controller and the trick
// components call its operations, and the board's and the controller's
// events reach the three handlers below.
//
// Wiring that belongs to the rider controller and the board (they call
// these from their own events): OnGroundChanged(bool) for the board's ground
// change, OnFallingUpdate(bool) with the board's IsFallingDown, and
// OnPoseChangedHandler(PoseState) for stance changes.
//
// Parameters (names hashed once, shared by every rider):
//   StartMove, MoveSpeed, Accelerate, Jump, IsFallingDown, Turning, Turn,
//   Mirror, Brake, SpecialTrickStartEnd, SpecialTrick, TricksStarted,
//   SpinAirTurn, RailsSlideType, RailsSlideIs, RailsSlideIsFromFace, RailsBalancer.
//
// Main thread.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "game/core/HandlerList.h"
#include "game/player/PoseState.h"
#include "game/player/RideHooks.h"
#include "game/tricks/TrickVocabulary.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class BrakeEndStateBehavior;

class AnimationController : public Engine::Core::Component, public IRiderAnimation {
public:
    AnimationController() = default;
    AnimationController(const AnimationController& other);

    /// The animation state machine (nullptr before Awake finds one).
    Engine::Anim::Animator* GetAnimator() const { return _animator.Get(); }

    // --- Operations ----------------------------------------------------------------
    /// speed: the speed model's SpeedDiff; turn: the stick's horizontal part.
    void StartMove(float speed, float turn, bool accelerate) override;
    void AnimateBrake(bool value) override;
    void AnimateGrab(bool start, Game::Tricks::GrabTypes type) override;
    void SetTricksStarted(bool value, float spinDir) override;
    /// Nothing at all for RailSlidingTypes::None.
    void RailSliding(Game::Tricks::RailSlidingTypes type, bool isFromFace, bool isSlide, float balancer) override;
    /// A crash: the machine stops and is reset (the rag-doll takes over).
    void Falldown() override;
    /// Back on the feet: the stance is applied again and the machine runs.
    void Standup() override;

    // --- Listeners (wired by the rider controller and the board) -------------------
    void OnGroundChanged(bool isGrounded) override;
    void OnFallingUpdate(bool isFallingDown) override;
    void OnPoseChangedHandler(PoseState pose) override;

    /// Raised when the brake-end state is left.
    Game::Core::HandlerList<> OnBrakeCompleteAnimation;
    /// Declared for the rider controller; never raised.
    Game::Core::HandlerList<> OnSwitchPoseChanged;

    // --- Parameter hashes --------------------------------------------------------
    struct Hashes {
        int StartMove, MoveSpeed, Accelerate, Jump, IsFallingDown, Turning, Turn, Mirror, Brake;
        int SpecialTrickStartEnd, SpecialTrick, TricksStarted, SpinAirTurn;
        int RailsSlideType, RailsSlideIs, RailsSlideIsFromFace, RailsBalancer;
    };
    static const Hashes& Parameters();

    static void Register(Engine::Core::TypeRegistry& types);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Turning(float turn);
    void OnBrakeExitHandler();

    Engine::Core::Handle<Engine::Anim::Animator> _animator;
    BrakeEndStateBehavior* _brakeEndBehavior = nullptr;
    PoseState _pose = PoseState::Switch;
};

} // namespace Game::Player
