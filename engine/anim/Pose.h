#pragma once
// Engine::Anim pose types — a bone's local placement as translation,
// rotation and scale, and a pose as one such value per bone of a skeleton.
//
// Poses are plain arrays the caller owns (std::span in the jobs), so the
// runtime never allocates behind anyone's back. Value types; any thread.
#include "engine/math/Types.h"

#include <span>

namespace Engine::Anim {

struct BoneTransform {
    Math::Vec3 Translation{0.0f};
    Math::Quat Rotation{1.0f, 0.0f, 0.0f, 0.0f};
    Math::Vec3 Scale{1.0f};

    /// The local matrix T * R * S.
    Math::Mat4 ToMatrix() const;
};

/// Blends two placements: translation and scale linearly, rotation by a
/// normalised lerp along the shorter arc (cheap, and for the small angles
/// between neighbouring poses indistinguishable from a slerp).
BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight);

/// The rotation q turned into the shorter-arc hemisphere of `reference`.
Math::Quat SameHemisphere(const Math::Quat& q, const Math::Quat& reference);

} // namespace Engine::Anim
