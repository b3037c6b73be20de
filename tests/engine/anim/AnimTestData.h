#pragma once
// Small hand-made skeletons, clips and graphs for the animation tests: a root
// with a left and a right arm, and clips that each move one bone to a known
// place, so a sampled pose says which clip (and how much of it) played.
#include "engine/anim/Graph.h"
#include "engine/anim/Skeleton.h"
#include "engine/math/Rotation.h"

#include <memory>
#include <vector>

namespace Engine::Anim::Testing {

inline Skeleton ArmSkeleton()
{
    Skeleton s;
    s.AddBone("Root", -1, {});
    BoneTransform left;
    left.Translation = Math::Vec3(-1.0f, 0.0f, 0.0f);
    s.AddBone("ArmL", 0, left);
    BoneTransform right;
    right.Translation = Math::Vec3(1.0f, 0.0f, 0.0f);
    s.AddBone("ArmR", 0, right);
    return s;
}

/// A clip of `length` seconds moving the root from y = 0 to y = `to`.
inline Clip RootRise(const std::string& name, float to, float length = 1.0f, Interpolation mode = Interpolation::Linear)
{
    Clip clip;
    clip.Name = name;
    BoneTrack track;
    track.Bone = 0;
    track.Translation.Mode = mode;
    track.Translation.Times = {0.0f, length};
    track.Translation.Values = {Math::Vec3(0.0f), Math::Vec3(0.0f, to, 0.0f)};
    clip.Tracks.push_back(track);
    clip.UpdateDuration();
    return clip;
}

/// A clip holding the root at y = `at`.
inline Clip RootAt(const std::string& name, float at, float length = 1.0f)
{
    Clip clip = RootRise(name, at, length);
    clip.Tracks[0].Translation.Values[0] = Math::Vec3(0.0f, at, 0.0f);
    return clip;
}

inline ParameterDesc Param(const std::string& name, ParameterType type, float value = 0.0f)
{
    return {name, type, {value}};
}

inline ConditionDesc When(const std::string& parameter, ConditionMode mode, float threshold = 0.0f)
{
    return {parameter, mode, threshold};
}

inline TransitionDesc Go(const std::string& from, const std::string& to, std::vector<ConditionDesc> conditions,
                         float duration = 0.0f, float exitTime = -1.0f)
{
    TransitionDesc t;
    t.From = from;
    t.To = to;
    t.Conditions = std::move(conditions);
    t.Duration = duration;
    t.ExitTime = exitTime;
    return t;
}

inline StateDesc Plays(const std::string& name, const std::string& clip, bool loop = true, float speed = 1.0f)
{
    StateDesc s;
    s.Name = name;
    s.Clip = clip;
    s.Loop = loop;
    s.Speed = speed;
    return s;
}

} // namespace Engine::Anim::Testing
