#pragma once
// Game::Player state behaviours of the rider's animation state machine
// (assets/anim/Rider.json names them on its states):
//   BrakeEndStateBehavior   raises OnExit when the brake-end state is left;
//   SwitchRunBehavior       once per entry, past 0.834 of the switch-run
//                           animation, inverts the bool parameter MirrorHash
//                           names and raises OnExit;
//   WingsFlyStateBehavior   starts the wing sound on entry, stops it on exit
//                           and from 0.89 of the state on.
//
// MirrorHash is "MirrorPose", the graph's pose-mirror parameter: the
// controller's "Mirror" is the stance the game wants, "MirrorPose" the one
// the bird shows; the graph plays the switch-run hop whenever they differ,
// and this behaviour flips the shown stance near the hop's end, so the
// mirrored pose takes over when the bird has turned round.
//
// One instance per state per animator. Main thread.
#include "engine/anim/StateBehaviour.h"
#include "game/core/HandlerList.h"

#include <functional>

namespace Game::Player {

class BaseStateMachineBehavior : public Engine::Anim::StateBehaviour {
public:
    Game::Core::HandlerList<> OnExit;
};

class BrakeEndStateBehavior : public BaseStateMachineBehavior {
public:
    void OnStateExit(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state) override;
};

class SwitchRunBehavior : public BaseStateMachineBehavior {
public:
    /// Above this normalised time the stance parameter flips.
    static constexpr float c_switchTime = 0.834f;
    /// The bool parameter inverted (not saved with the state machine file).
    int MirrorHash;

    SwitchRunBehavior();
    void OnStateEnter(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state) override;
    void OnStateUpdate(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state) override;

private:
    bool _start = false;
};

class WingsFlyStateBehavior : public Engine::Anim::StateBehaviour {
public:
    /// From this normalised time on the sound stops (a looping state's first cycle).
    static constexpr float c_stopTime = 0.89f;
    /// Where the wing loop is started and stopped (the sound manager sets it; none: silent).
    static void SetWingsFlyPlay(std::function<void(bool)> play);

    void OnStateEnter(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state) override;
    void OnStateUpdate(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state) override;
    void OnStateExit(Engine::Anim::StateMachine& machine, const Engine::Anim::StateInfo& state) override;
};

/// Registers the three behaviours by the names the graph files use.
void RegisterAnimationBehaviours();

} // namespace Game::Player
