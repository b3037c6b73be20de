#pragma once
// Engine::Anim::StateMachine — one animator's play state over a shared Graph:
// parameter values, the playing state and its time, the cross-fade in
// progress, the state behaviours' instances, and the pose it all produces.
//
// Update(dt) advances time (scaled time: the caller passes the animation
// phase's delta), runs the behaviours and takes transitions; Evaluate()
// samples and blends into a caller-owned pose. Every buffer is sized when
// the machine is made, so neither call allocates.
//
// Transition rules: while no cross-fade runs, the Any-state transitions and
// then the playing state's own are tried in file order; the first whose
// conditions all hold (and whose exit time has passed) starts. Its triggers
// are consumed then, so a trigger starts at most one transition. A cross-fade
// enters the target at once (OnStateEnter) and leaves the source when it
// ends (OnStateExit); a duration of 0 switches at once. Both states update
// during the fade.
//
// Main thread.
#include "engine/anim/Graph.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/StateBehaviour.h"

#include <memory>
#include <vector>

namespace Engine::Anim {

class StateMachine {
public:
    StateMachine(std::shared_ptr<const Graph> graph, const Skeleton& skeleton);
    ~StateMachine();

    const Graph& GetGraph() const { return *_graph; }

    // --- Parameters (by StringToHash of the name; unknown hashes are ignored) ---
    void SetBool(int hash, bool value);
    void SetInteger(int hash, int value);
    void SetFloat(int hash, float value);
    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    bool GetBool(int hash) const;
    int GetInteger(int hash) const;
    float GetFloat(int hash) const;
    bool HasParameter(int hash) const { return _graph->FindParameter(hash) >= 0; }

    // --- Playing -----------------------------------------------------------------
    /// Every parameter back to its default, the default state from time 0, no fade;
    /// behaviours are told nothing (the machine starts afresh). The default
    /// state is entered at the next Update.
    void Rebind();
    /// Advances by dt seconds of scaled time.
    void Update(float dt);
    /// The pose now, into `out` (one entry per bone).
    void Evaluate(std::span<BoneTransform> out);

    /// Jumps to a state by hash (from time 0, no fade); false when unknown.
    bool Play(int stateHash);
    /// Holds a state at a normalised time, the mirror settled on its
    /// parameter (previews and galleries; behaviours are not told). False when unknown.
    bool Hold(int stateHash, float normalizedTime);
    /// Replaces the clip every state plays under `name` (motions included); false when none does.
    bool ReplaceClip(const std::string& name, const Clip& clip);

    // --- Inspection ------------------------------------------------------------------
    StateInfo CurrentState() const { return Info(_current); }
    bool IsInTransition() const { return _next.State >= 0; }
    /// The target of the cross-fade in progress (State -1 when none).
    StateInfo NextState() const { return _next.State >= 0 ? Info(_next) : StateInfo{}; }
    /// Progress of the cross-fade, 0 ... 1.
    float TransitionProgress() const;
    /// Weight of the mirrored pose, easing towards the mirror parameter.
    float MirrorWeight() const { return _mirrorWeight; }
    /// The behaviours of a state, in the order the file lists them.
    const std::vector<std::unique_ptr<StateBehaviour>>& Behaviours(int state) const;

    /// How long the mirror takes to swing over (seconds): a stance flip eases rather than pops.
    static constexpr float c_mirrorFade = 0.15f;

private:
    struct Playing {
        int State = -1;
        float Time = 0.0f; ///< Normalised.
        bool Entered = false;
    };

    StateInfo Info(const Playing& playing) const;
    float StateLength(int state) const;
    bool ConditionsHold(const Graph::Transition& transition, const Playing& from, float previous) const;
    void Start(int transition);
    void Enter(Playing& playing);
    void Exit(const Playing& playing);
    void UpdateBehaviours(const Playing& playing);
    void SampleState(const Playing& playing, std::span<BoneTransform> out);

    std::shared_ptr<const Graph> _graph;
    const Skeleton* _skeleton;
    std::vector<float> _values;
    std::vector<const Clip*> _clipOverrides; ///< Per state motion, flattened.
    std::vector<std::size_t> _motionStart;
    std::vector<std::vector<std::unique_ptr<StateBehaviour>>> _behaviours;
    Playing _current;
    Playing _next;
    float _fadeElapsed = 0.0f;
    float _fadeDuration = 0.0f;
    float _mirrorWeight = 0.0f;
    std::vector<BoneTransform> _scratchA;
    std::vector<BoneTransform> _scratchB;
    std::vector<BoneTransform> _scratchC;
};

} // namespace Engine::Anim
