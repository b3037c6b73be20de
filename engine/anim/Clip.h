#pragma once
// Engine::Anim::Clip — keyframed bone placements over time, as read from a
// glTF animation: per bone, optional translation, rotation and scale tracks,
// each with its own key times and interpolation (linear or step).
//
// Runtime data only: the importer (offline/GltfImport) builds clips, the
// sampling job reads them. Read-only once built; any thread.
#include "engine/anim/Pose.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Anim {

enum class Interpolation : std::uint8_t {
    Linear, ///< Lerp between keys (normalised lerp for rotations).
    Step,   ///< Hold each key until the next.
};

template <class V>
struct Track {
    std::vector<float> Times; ///< Seconds, increasing.
    std::vector<V> Values;    ///< One per time.
    Interpolation Mode = Interpolation::Linear;

    bool Empty() const { return Times.empty(); }
};

/// The tracks of one bone; empty tracks leave that part at the rest pose.
struct BoneTrack {
    int Bone = -1;
    Track<Math::Vec3> Translation;
    Track<Math::Quat> Rotation;
    Track<Math::Vec3> Scale;
};

class Clip {
public:
    std::string Name;
    /// Seconds; the last key time of any track (at least a tiny positive span).
    float Duration = 0.0f;
    std::vector<BoneTrack> Tracks;

    /// Recomputes Duration from the tracks.
    void UpdateDuration();
};

/// Samples one clip at a time into a pose. The output must hold one entry
/// per bone and already contain the pose to fall back on (usually the rest
/// pose): only bones with tracks are written. Time is clamped to the clip.
struct SamplingJob {
    const Clip* Input = nullptr;
    float Time = 0.0f;
    std::span<BoneTransform> Output;

    bool Validate() const;
    void Run() const;
};

} // namespace Engine::Anim
