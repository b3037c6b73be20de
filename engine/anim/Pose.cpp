/*
 * Keeps translation, rotation and scale apart so that each can be blended by its own rule, and
 * joins them into a matrix on request.
 */
#include "engine/anim/Pose.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Anim {

Math::Mat4 BoneTransform::ToMatrix() const
{
    Math::Mat4 m = glm::mat4_cast(Rotation);
    // Scaling the rotation's columns gives R * S; the translation column is written separately and
    // stays unscaled.
    m[0] *= Scale.x;
    m[1] *= Scale.y;
    m[2] *= Scale.z;
    m[3] = Math::Vec4(Translation, 1.0f);
    return m;
}

Math::Quat SameHemisphere(const Math::Quat& q, const Math::Quat& reference)
{
    return glm::dot(q, reference) < 0.0f ? -q : q;
}

BoneTransform Blend(const BoneTransform& a, const BoneTransform& b, float weight)
{
    BoneTransform out;
    // The weight is not clamped: from 2 to 6, 0.25 gives 3 and 1.5 gives 8.
    out.Translation = a.Translation + (b.Translation - a.Translation) * weight;
    out.Scale = a.Scale + (b.Scale - a.Scale) * weight;
    const Math::Quat to = SameHemisphere(b.Rotation, a.Rotation);
    const Math::Quat mixed(a.Rotation.w + (to.w - a.Rotation.w) * weight, a.Rotation.x + (to.x - a.Rotation.x) * weight,
                           a.Rotation.y + (to.y - a.Rotation.y) * weight,
                           a.Rotation.z + (to.z - a.Rotation.z) * weight);
    // Unit inputs in one hemisphere keep this at about 0.71 or more; the fallback stops degenerate
    // input, such as zero quaternions, from dividing by zero.
    const float length = glm::length(mixed);
    out.Rotation = length > 1e-8f ? mixed / length : a.Rotation;
    return out;
}

} // namespace Engine::Anim
