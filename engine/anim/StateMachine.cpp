#include "engine/anim/StateMachine.h"

#include "engine/anim/Jobs.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Engine::Anim {

StateMachine::StateMachine(std::shared_ptr<const Graph> graph, const Skeleton& skeleton)
    : _graph(std::move(graph)),
      _skeleton(&skeleton),
      _scratchA(skeleton.BoneCount()),
      _scratchB(skeleton.BoneCount()),
      _scratchC(skeleton.BoneCount())
{
    for (const Graph::State& state : _graph->States) {
        _motionStart.push_back(_clipOverrides.size());
        for (const Graph::Motion& motion : state.Motions) {
            for (const BoneTrack& track : motion.Source->Tracks)
                if (track.Bone < 0 || static_cast<std::size_t>(track.Bone) >= skeleton.BoneCount())
                    throw std::invalid_argument("clip \"" + motion.Source->Name + "\" animates bone " +
                                                std::to_string(track.Bone) + ", which the skeleton lacks");
            _clipOverrides.push_back(motion.Source);
        }
        auto& list = _behaviours.emplace_back();
        for (const std::string& name : state.Behaviours)
            if (auto behaviour = StateBehaviourTypes::Create(name))
                list.push_back(std::move(behaviour));
    }
    Rebind();
}

StateMachine::~StateMachine() = default;

// --- Parameters ---------------------------------------------------------------

void StateMachine::SetBool(int hash, bool value)
{
    if (const int p = _graph->FindParameter(hash); p >= 0)
        _values[static_cast<std::size_t>(p)] = value ? 1.0f : 0.0f;
}

void StateMachine::SetInteger(int hash, int value)
{
    if (const int p = _graph->FindParameter(hash); p >= 0)
        _values[static_cast<std::size_t>(p)] = static_cast<float>(value);
}

void StateMachine::SetFloat(int hash, float value)
{
    if (const int p = _graph->FindParameter(hash); p >= 0)
        _values[static_cast<std::size_t>(p)] = value;
}

void StateMachine::SetTrigger(int hash) { SetBool(hash, true); }
void StateMachine::ResetTrigger(int hash) { SetBool(hash, false); }

bool StateMachine::GetBool(int hash) const { return GetFloat(hash) != 0.0f; }
int StateMachine::GetInteger(int hash) const { return static_cast<int>(std::lround(GetFloat(hash))); }

float StateMachine::GetFloat(int hash) const
{
    const int p = _graph->FindParameter(hash);
    return p >= 0 ? _values[static_cast<std::size_t>(p)] : 0.0f;
}

// --- Playing ----------------------------------------------------------------------

void StateMachine::Rebind()
{
    _values.clear();
    for (const Graph::Parameter& p : _graph->Parameters)
        _values.push_back(p.Type == ParameterType::Trigger ? 0.0f : p.Default);
    _current = {_graph->DefaultState, 0.0f, false};
    _next = {};
    _fadeElapsed = 0.0f;
    _fadeDuration = 0.0f;
    _mirrorWeight = _graph->MirrorParameter >= 0 && _values[static_cast<std::size_t>(_graph->MirrorParameter)] != 0.0f
                        ? 1.0f
                        : 0.0f;
}

bool StateMachine::Play(int stateHash)
{
    const int state = _graph->FindState(stateHash);
    if (state < 0)
        return false;
    if (_next.State >= 0)
        Exit(_next);
    Exit(_current);
    _current = {state, 0.0f, false};
    _next = {};
    return true;
}

bool StateMachine::Hold(int stateHash, float normalizedTime)
{
    const int state = _graph->FindState(stateHash);
    if (state < 0)
        return false;
    _current = {state, std::max(normalizedTime, 0.0f), true};
    _next = {};
    if (_graph->MirrorParameter >= 0)
        _mirrorWeight = _values[static_cast<std::size_t>(_graph->MirrorParameter)] != 0.0f ? 1.0f : 0.0f;
    return true;
}

bool StateMachine::ReplaceClip(const std::string& name, const Clip& clip)
{
    bool replaced = false;
    for (std::size_t s = 0; s < _graph->States.size(); ++s) {
        const auto& motions = _graph->States[s].Motions;
        for (std::size_t m = 0; m < motions.size(); ++m)
            if (motions[m].Source->Name == name) {
                for (const BoneTrack& track : clip.Tracks)
                    if (track.Bone < 0 || static_cast<std::size_t>(track.Bone) >= _skeleton->BoneCount())
                        throw std::invalid_argument("clip \"" + clip.Name + "\" animates a bone the skeleton lacks");
                _clipOverrides[_motionStart[s] + m] = &clip;
                replaced = true;
            }
    }
    return replaced;
}

float StateMachine::StateLength(int state) const
{
    const Graph::State& s = _graph->States[static_cast<std::size_t>(state)];
    const std::size_t first = _motionStart[static_cast<std::size_t>(state)];
    if (s.Motions.size() == 1 || s.BlendParameter < 0)
        return _clipOverrides[first]->Duration;
    // A blend's cycle is the weighted mean of its neighbours' lengths.
    const float v = _values[static_cast<std::size_t>(s.BlendParameter)];
    const auto& m = s.Motions;
    if (v <= m.front().Threshold)
        return _clipOverrides[first]->Duration;
    if (v >= m.back().Threshold)
        return _clipOverrides[first + m.size() - 1]->Duration;
    for (std::size_t i = 0; i + 1 < m.size(); ++i)
        if (v <= m[i + 1].Threshold) {
            const float span = m[i + 1].Threshold - m[i].Threshold;
            const float w = span > 0.0f ? (v - m[i].Threshold) / span : 0.0f;
            return _clipOverrides[first + i]->Duration * (1.0f - w) + _clipOverrides[first + i + 1]->Duration * w;
        }
    return _clipOverrides[first]->Duration;
}

StateInfo StateMachine::Info(const Playing& playing) const
{
    if (playing.State < 0)
        return {};
    const Graph::State& s = _graph->States[static_cast<std::size_t>(playing.State)];
    return {playing.State, s.Hash, playing.Time, StateLength(playing.State)};
}

float StateMachine::TransitionProgress() const
{
    if (_next.State < 0)
        return 0.0f;
    return _fadeDuration > 0.0f ? std::clamp(_fadeElapsed / _fadeDuration, 0.0f, 1.0f) : 1.0f;
}

const std::vector<std::unique_ptr<StateBehaviour>>& StateMachine::Behaviours(int state) const
{
    return _behaviours.at(static_cast<std::size_t>(state));
}

bool StateMachine::ConditionsHold(const Graph::Transition& t, const Playing& from, float previous) const
{
    if (t.ExitTime >= 0.0f) {
        const Graph::State& s = _graph->States[static_cast<std::size_t>(from.State)];
        bool passed = from.Time >= t.ExitTime;
        // A looping state offers an exit time below 1 once in every cycle.
        if (s.Loop && t.ExitTime < 1.0f && from.Time >= 1.0f) {
            const float cycle = std::floor(from.Time);
            passed = from.Time - cycle >= t.ExitTime || std::floor(previous) < cycle;
        }
        if (!passed)
            return false;
    }
    for (const Graph::Condition& c : t.Conditions) {
        const float v = _values[static_cast<std::size_t>(c.Parameter)];
        bool ok = false;
        switch (c.Mode) {
        case ConditionMode::If:
            ok = v != 0.0f;
            break;
        case ConditionMode::IfNot:
            ok = v == 0.0f;
            break;
        case ConditionMode::Greater:
            ok = v > c.Threshold;
            break;
        case ConditionMode::Less:
            ok = v < c.Threshold;
            break;
        case ConditionMode::Equals:
            ok = std::lround(v) == std::lround(c.Threshold);
            break;
        case ConditionMode::NotEqual:
            ok = std::lround(v) != std::lround(c.Threshold);
            break;
        }
        if (!ok)
            return false;
    }
    return true;
}

void StateMachine::Enter(Playing& playing)
{
    playing.Entered = true;
    const StateInfo info = Info(playing);
    for (auto& behaviour : _behaviours[static_cast<std::size_t>(playing.State)])
        behaviour->OnStateEnter(*this, info);
}

void StateMachine::Exit(const Playing& playing)
{
    if (playing.State < 0 || !playing.Entered)
        return;
    const StateInfo info = Info(playing);
    for (auto& behaviour : _behaviours[static_cast<std::size_t>(playing.State)])
        behaviour->OnStateExit(*this, info);
}

void StateMachine::UpdateBehaviours(const Playing& playing)
{
    const StateInfo info = Info(playing);
    for (auto& behaviour : _behaviours[static_cast<std::size_t>(playing.State)])
        behaviour->OnStateUpdate(*this, info);
}

void StateMachine::Start(int index)
{
    const Graph::Transition& t = _graph->Transitions[static_cast<std::size_t>(index)];
    for (const Graph::Condition& c : t.Conditions)
        if (_graph->Parameters[static_cast<std::size_t>(c.Parameter)].Type == ParameterType::Trigger)
            _values[static_cast<std::size_t>(c.Parameter)] = 0.0f;
    if (t.Duration <= 0.0f) {
        Exit(_current);
        _current = {t.To, 0.0f, false};
        Enter(_current);
        return;
    }
    _next = {t.To, 0.0f, false};
    _fadeElapsed = 0.0f;
    _fadeDuration = t.Duration;
    Enter(_next);
}

void StateMachine::Update(float dt)
{
    dt = std::max(dt, 0.0f);
    if (!_current.Entered)
        Enter(_current);

    auto advance = [&](Playing& playing) {
        const Graph::State& s = _graph->States[static_cast<std::size_t>(playing.State)];
        const float length = StateLength(playing.State);
        playing.Time += dt * s.Speed / std::max(length, 1e-4f);
        if (!s.Loop)
            playing.Time = std::min(playing.Time, 1.0f);
    };
    const float previous = _current.Time;
    advance(_current);
    if (_next.State >= 0) {
        advance(_next);
        _fadeElapsed += dt;
    }
    UpdateBehaviours(_current);
    if (_next.State >= 0)
        UpdateBehaviours(_next);

    if (_next.State >= 0 && _fadeElapsed >= _fadeDuration) {
        Exit(_current);
        _current = _next;
        _next = {};
    }
    if (_next.State < 0) {
        for (std::size_t i = 0; i < _graph->Transitions.size(); ++i) {
            const Graph::Transition& t = _graph->Transitions[i];
            if (t.From >= 0 && t.From != _current.State)
                continue;
            if (t.From < 0 && t.To == _current.State && !t.CanTransitionToSelf)
                continue;
            if (ConditionsHold(t, _current, previous)) {
                Start(static_cast<int>(i));
                break;
            }
        }
    }

    if (_graph->MirrorParameter >= 0) {
        const float target = _values[static_cast<std::size_t>(_graph->MirrorParameter)] != 0.0f ? 1.0f : 0.0f;
        const float step = dt / c_mirrorFade;
        _mirrorWeight =
            target > _mirrorWeight ? std::min(target, _mirrorWeight + step) : std::max(target, _mirrorWeight - step);
    }
}

void StateMachine::SampleState(const Playing& playing, std::span<BoneTransform> out)
{
    const Graph::State& s = _graph->States[static_cast<std::size_t>(playing.State)];
    const std::size_t first = _motionStart[static_cast<std::size_t>(playing.State)];
    const float phase = s.Loop ? playing.Time - std::floor(playing.Time) : std::min(playing.Time, 1.0f);
    const std::span<const BoneTransform> rest = _skeleton->RestPose();
    auto sample = [&](std::size_t motion, std::span<BoneTransform> into) {
        std::copy(rest.begin(), rest.end(), into.begin());
        const Clip* clip = _clipOverrides[first + motion];
        SamplingJob{clip, phase * clip->Duration, into}.Run();
    };
    if (s.Motions.size() == 1 || s.BlendParameter < 0) {
        sample(0, out);
        return;
    }
    const float v = _values[static_cast<std::size_t>(s.BlendParameter)];
    const auto& m = s.Motions;
    std::size_t lo = 0;
    float w = 0.0f;
    if (v >= m.back().Threshold) {
        lo = m.size() - 1;
    } else if (v > m.front().Threshold) {
        while (lo + 1 < m.size() && v > m[lo + 1].Threshold)
            ++lo;
        const float span = m[lo + 1].Threshold - m[lo].Threshold;
        w = span > 0.0f ? (v - m[lo].Threshold) / span : 0.0f;
    }
    sample(lo, out);
    if (w > 0.0f) {
        sample(lo + 1, _scratchC);
        BlendingJob{out, _scratchC, w, out}.Run();
    }
}

void StateMachine::Evaluate(std::span<BoneTransform> out)
{
    SampleState(_current, _scratchA);
    if (_next.State >= 0) {
        SampleState(_next, _scratchB);
        BlendingJob{_scratchA, _scratchB, TransitionProgress(), _scratchA}.Run();
    }
    if (_mirrorWeight <= 0.0f) {
        std::copy(_scratchA.begin(), _scratchA.end(), out.begin());
        return;
    }
    MirrorJob{_skeleton, _scratchA, _scratchB}.Run();
    if (_mirrorWeight >= 1.0f)
        std::copy(_scratchB.begin(), _scratchB.end(), out.begin());
    else
        BlendingJob{_scratchA, _scratchB, _mirrorWeight, out}.Run();
}

} // namespace Engine::Anim
