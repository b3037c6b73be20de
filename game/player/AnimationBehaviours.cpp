/*
 * Reacts to the state machine's enter, update and exit calls by raising handlers, flipping a
 * parameter or switching a sound. Listeners on OnExit belong to one behaviour instance, whereas
 * the wing sound goes through one sink shared by all instances; with no sink set those calls do
 * nothing.
 */
#include "game/player/AnimationBehaviours.h"

#include "engine/anim/GraphDesc.h"
#include "engine/anim/StateMachine.h"

namespace Game::Player {

namespace {

std::function<void(bool)>& WingsSink()
{
    // A function-local static is built on first use, so the sink can be set before any behaviour
    // exists.
    static std::function<void(bool)> sink;
    return sink;
}

void WingsFlyPlay(bool play)
{
    if (WingsSink())
        WingsSink()(play);
}

} // namespace

void BrakeEndStateBehavior::OnStateExit(Engine::Anim::StateMachine&, const Engine::Anim::StateInfo&)
{
    OnExit.Invoke();
}

SwitchRunBehavior::SwitchRunBehavior() : MirrorHash(Engine::Anim::StringToHash("MirrorPose")) {}

void SwitchRunBehavior::OnStateEnter(Engine::Anim::StateMachine&, const Engine::Anim::StateInfo&) { _start = true; }

void SwitchRunBehavior::OnStateUpdate(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state)
{
    // _start is armed on entry and cleared by the first update past the threshold, so later
    // updates cannot flip the pose back.
    if (!_start || state.NormalizedTime <= c_switchTime)
        return;
    _start = false;
    machine.SetBool(MirrorHash, !machine.GetBool(MirrorHash));
    OnExit.Invoke();
}

void WingsFlyStateBehavior::SetWingsFlyPlay(std::function<void(bool)> play) { WingsSink() = std::move(play); }

void WingsFlyStateBehavior::OnStateEnter(Engine::Anim::StateMachine&, const Engine::Anim::StateInfo&)
{
    WingsFlyPlay(true);
}

void WingsFlyStateBehavior::OnStateUpdate(Engine::Anim::StateMachine&, const Engine::Anim::StateInfo& state)
{
    // Sends a stop on each update from the threshold on, and exit sends one more, so the sink must
    // accept repeated stops.
    if (state.NormalizedTime >= c_stopTime)
        WingsFlyPlay(false);
}

void WingsFlyStateBehavior::OnStateExit(Engine::Anim::StateMachine&, const Engine::Anim::StateInfo&)
{
    WingsFlyPlay(false);
}

void RegisterAnimationBehaviours()
{
    Engine::Anim::StateBehaviourTypes::Register<BrakeEndStateBehavior>("BrakeEndStateBehavior");
    Engine::Anim::StateBehaviourTypes::Register<SwitchRunBehavior>("SwitchRunBehavior");
    Engine::Anim::StateBehaviourTypes::Register<WingsFlyStateBehavior>("WingsFlyStateBehavior");
}

} // namespace Game::Player
