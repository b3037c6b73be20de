#pragma once
// Engine::Anim jobs — the runtime steps after sampling, each a small struct
// of inputs and caller-owned outputs with Validate() and Run(): blending two
// poses, mirroring a pose left to right, and turning local placements into
// model-space matrices. No job allocates.
#include "engine/anim/Skeleton.h"

namespace Engine::Anim {

/// Output = A blended towards B by Weight (0: A, 1: B). Output may alias A or B.
struct BlendingJob {
    std::span<const BoneTransform> A;
    std::span<const BoneTransform> B;
    float Weight = 0.0f;
    std::span<BoneTransform> Output;

    bool Validate() const;
    void Run() const;
};

/// The pose seen in a mirror across the skeleton's YZ plane (X flipped): each
/// bone takes its partner's placement, reflected. Meant for skeletons whose
/// rest pose is left/right symmetric, as the bird's is. Output must not alias Input.
struct MirrorJob {
    const Skeleton* Bones = nullptr;
    std::span<const BoneTransform> Input;
    std::span<BoneTransform> Output;

    bool Validate() const;
    void Run() const;
};

/// Model-space matrices (relative to the skeleton's root frame) of every bone.
struct LocalToModelJob {
    const Skeleton* Bones = nullptr;
    std::span<const BoneTransform> Input;
    std::span<Math::Mat4> Output;

    bool Validate() const;
    void Run() const;
};

/// Skin matrices: for each joint of a skin, its bone's model matrix times its
/// inverse bind matrix (what the skinned shader takes, relative to the model).
struct SkinningJob {
    std::span<const Math::Mat4> Models;      ///< Per bone (LocalToModelJob's output).
    std::span<const int> Joints;             ///< Bone of each joint.
    std::span<const Math::Mat4> InverseBind; ///< Per joint.
    std::span<Math::Mat4> Output;            ///< Per joint.

    bool Validate() const;
    void Run() const;
};

} // namespace Engine::Anim
