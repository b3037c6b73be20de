/*
 * Samples keyframed tracks into a pose and measures how long a clip lasts. For each track, Locate
 * turns a time into a key index and a fraction, and Sample blends that key with the next. A job
 * should pass Validate before Run, which indexes the output without checking.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace Engine::Anim {

namespace {

/// The key pair around t: the index of the last key at or before t and the
/// fraction towards the next one.
template <class V>
std::pair<std::size_t, float> Locate(const Track<V>& track, float t)
{
    // The track must have at least one key; Run skips empty tracks before sampling.
    const std::vector<float>& times = track.Times;
    if (t <= times.front() || times.size() == 1)
        return {0, 0.0f};
    // The fraction is 0 at the last key, which keeps Sample from reading a value past the end.
    if (t >= times.back())
        return {times.size() - 1, 0.0f};
    // Finds the first key later than t and steps back one. With keys at 0, 0.5 and 1 and t = 0.75,
    // next is key 2, so i = 1 and f = 0.25 / 0.5 = 0.5.
    const auto next = std::upper_bound(times.begin(), times.end(), t);
    const std::size_t i = static_cast<std::size_t>(next - times.begin()) - 1;
    const float span = times[i + 1] - times[i];
    const float f = span > 0.0f ? (t - times[i]) / span : 0.0f;
    return {i, track.Mode == Interpolation::Step ? 0.0f : f};
}

Math::Vec3 Sample(const Track<Math::Vec3>& track, float t)
{
    const auto [i, f] = Locate(track, t);
    if (f == 0.0f)
        return track.Values[i];
    return track.Values[i] + (track.Values[i + 1] - track.Values[i]) * f;
}

Math::Quat Sample(const Track<Math::Quat>& track, float t)
{
    const auto [i, f] = Locate(track, t);
    if (f == 0.0f)
        return track.Values[i];
    // Rotations go through the pose Blend; only the Rotation of the two temporaries matters.
    BoneTransform a;
    BoneTransform b;
    a.Rotation = track.Values[i];
    b.Rotation = track.Values[i + 1];
    return Blend(a, b, f).Rotation;
}

} // namespace

void Clip::UpdateDuration()
{
    float end = 0.0f;
    for (const BoneTrack& track : Tracks) {
        if (!track.Translation.Empty())
            end = std::max(end, track.Translation.Times.back());
        if (!track.Rotation.Empty())
            end = std::max(end, track.Rotation.Times.back());
        if (!track.Scale.Empty())
            end = std::max(end, track.Scale.Times.back());
    }
    // A one-key pose clip still has a length, so normalised time is defined.
    Duration = std::max(end, 1.0f / 60.0f);
}

bool SamplingJob::Validate() const
{
    if (Input == nullptr)
        return false;
    for (const BoneTrack& track : Input->Tracks)
        if (track.Bone < 0 || static_cast<std::size_t>(track.Bone) >= Output.size())
            return false;
    return true;
}

void SamplingJob::Run() const
{
    // Times outside the clip hold its first or last pose; looping is left to the caller.
    const float t = std::clamp(Time, 0.0f, Input->Duration);
    for (const BoneTrack& track : Input->Tracks) {
        BoneTransform& out = Output[static_cast<std::size_t>(track.Bone)];
        if (!track.Translation.Empty())
            out.Translation = Sample(track.Translation, t);
        if (!track.Rotation.Empty())
            out.Rotation = Sample(track.Rotation, t);
        if (!track.Scale.Empty())
            out.Scale = Sample(track.Scale, t);
    }
}

} // namespace Engine::Anim
