/*
 * Turns calls from the ride code into writes of animator parameters, and passes the end of the
 * brake animation back as an event. Awake finds the animator and subscribes to its brake-end
 * behaviour; OnDestroy undoes that. The operations fetch the animator through its handle on each
 * call and leave it alone when there is none. Falldown and Standup form a pair around a crash: the
 * first stops and resets the machine, the second restores the remembered stance and starts it
 * again.
 */
#include "game/player/AnimationController.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"
#include "game/player/AnimationBehaviours.h"

#include <cmath>

namespace Game::Player {

using Engine::Anim::Animator;

const AnimationController::Hashes& AnimationController::Parameters()
{
    // The initialisers are matched to the fields of Hashes by position. All of them are int, so a
    // swapped pair would still compile and drive the wrong parameter; keep both lists in the same
    // order.
    static const Hashes hashes{
        Animator::StringToHash("StartMove"),     Animator::StringToHash("MoveSpeed"),
        Animator::StringToHash("Accelerate"),    Animator::StringToHash("Jump"),
        Animator::StringToHash("IsFallingDown"), Animator::StringToHash("Turning"),
        Animator::StringToHash("Turn"),          Animator::StringToHash("Mirror"),
        Animator::StringToHash("Brake"),         Animator::StringToHash("SpecialTrickStartEnd"),
        Animator::StringToHash("SpecialTrick"),  Animator::StringToHash("TricksStarted"),
        Animator::StringToHash("SpinAirTurn"),   Animator::StringToHash("RailsSlideType"),
        Animator::StringToHash("RailsSlideIs"),  Animator::StringToHash("RailsSlideIsFromFace"),
        Animator::StringToHash("RailsBalancer"),
    };
    return hashes;
}

// Only the component base and the animator handle are copied. Listeners, the behaviour pointer and
// the stance start at their defaults, and the copy's own Awake makes its subscription.
AnimationController::AnimationController(const AnimationController& other)
    : Component(other), _animator(other._animator)
{
}

void AnimationController::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<AnimationController>("AnimationController").Field("animator", &AnimationController::_animator);
}

void AnimationController::Awake()
{
    // An animator already assigned, for instance through the registered field, takes precedence
    // over the one found by GetComponent.
    if (!_animator)
        _animator = Engine::Core::Handle<Animator>(GetComponent<Animator>());
    if (Animator* animator = _animator.Get()) {
        _brakeEndBehavior = animator->GetBehaviour<BrakeEndStateBehavior>();
        if (_brakeEndBehavior != nullptr)
            _brakeEndBehavior->OnExit.Add(Game::Core::MakeHandler<&AnimationController::OnBrakeExitHandler>(this));
    }
    GetTransform().SetLocalRotation(Engine::Math::Identity());
}

void AnimationController::OnDestroy()
{
    // The behaviour lives in the animator's machine, which may already be gone.
    if (_animator && _brakeEndBehavior != nullptr)
        _brakeEndBehavior->OnExit.Clear();
    _brakeEndBehavior = nullptr;
}

void AnimationController::StartMove(float speed, float turn, bool accelerate)
{
    Animator* a = _animator.Get();
    if (a == nullptr)
        return;
    const Hashes& h = Parameters();
    a->SetBool(h.Accelerate, accelerate);
    // The offset keeps MoveSpeed at 0.1 when speed is 0, the same value Falldown writes. StartMove
    // tests the speed without the offset, so a standing rider gets false and no turn.
    a->SetFloat(h.MoveSpeed, speed + 0.1f);
    a->SetBool(h.StartMove, speed > 0.0f);
    Turning(speed > 0.0f ? turn : 0.0f);
}

void AnimationController::AnimateBrake(bool value)
{
    if (Animator* a = _animator.Get())
        a->SetBool(Parameters().Brake, value);
}

void AnimationController::AnimateGrab(bool start, Game::Tricks::GrabTypes type)
{
    Animator* a = _animator.Get();
    if (a == nullptr)
        return;
    Turning(0.0f);
    a->SetBool(Parameters().SpecialTrickStartEnd, start);
    a->SetInteger(Parameters().SpecialTrick, static_cast<int>(type));
}

void AnimationController::SetTricksStarted(bool value, float spinDir)
{
    Animator* a = _animator.Get();
    if (a == nullptr)
        return;
    Turning(0.0f);
    a->SetFloat(Parameters().SpinAirTurn, spinDir);
    a->SetBool(Parameters().TricksStarted, value);
}

void AnimationController::RailSliding(Game::Tricks::RailSlidingTypes type, bool isFromFace, bool isSlide,
                                      float balancer)
{
    Animator* a = _animator.Get();
    // None leaves before any write, so even the turn parameters keep their values.
    if (a == nullptr || type == Game::Tricks::RailSlidingTypes::None)
        return;
    const Hashes& h = Parameters();
    Turning(0.0f);
    a->SetFloat(h.RailsBalancer, balancer);
    a->SetInteger(h.RailsSlideType, static_cast<int>(type));
    a->SetBool(h.RailsSlideIs, isSlide);
    a->SetBool(h.RailsSlideIsFromFace, isFromFace);
}

void AnimationController::Falldown()
{
    Animator* a = _animator.Get();
    if (a == nullptr)
        return;
    const Hashes& h = Parameters();
    // The machine is disabled before its parameters are changed and rebound only after the last of
    // them. Mirror is not written here; Standup sets it from _pose.
    a->SetEnabled(false);
    GetTransform().SetLocalRotation(Engine::Math::Identity());
    a->SetBool(h.IsFallingDown, false);
    a->SetBool(h.Jump, false);
    a->SetBool(h.Accelerate, false);
    a->SetBool(h.StartMove, false);
    a->SetFloat(h.MoveSpeed, 0.1f);
    a->SetBool(h.TricksStarted, false);
    Turning(0.0f);
    a->Rebind();
}

void AnimationController::Standup()
{
    // The stance goes in before the machine is enabled, so it does not start running with an
    // outdated Mirror value.
    OnPoseChangedHandler(_pose);
    if (Animator* a = _animator.Get())
        a->SetEnabled(true);
}

void AnimationController::Turning(float turn)
{
    Animator* a = _animator.Get();
    if (a == nullptr)
        return;
    // The flag uses the size of the turn and the float keeps its sign: -0.3 gives true and -0.3,
    // while 0.05 gives false but is still written as 0.05.
    a->SetBool(Parameters().Turning, std::abs(turn) > 0.1f);
    a->SetFloat(Parameters().Turn, turn);
}

void AnimationController::OnGroundChanged(bool isGrounded)
{
    if (Animator* a = _animator.Get())
        a->SetBool(Parameters().Jump, !isGrounded);
    if (!isGrounded)
        Engine::Core::Log::Info("(Animator) Jump");
}

void AnimationController::OnFallingUpdate(bool isFallingDown)
{
    if (Animator* a = _animator.Get())
        a->SetBool(Parameters().IsFallingDown, isFallingDown);
}

void AnimationController::OnPoseChangedHandler(PoseState pose)
{
    // Stored before the animator is looked up, so a stance change is remembered even without one
    // and Standup can apply it later.
    _pose = pose;
    Turning(0.0f);
    if (Animator* a = _animator.Get())
        a->SetBool(Parameters().Mirror, pose == PoseState::Regular);
}

void AnimationController::OnBrakeExitHandler() { OnBrakeCompleteAnimation.Invoke(); }

} // namespace Game::Player
