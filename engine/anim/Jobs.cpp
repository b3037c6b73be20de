/*
 * Element-wise loops that can carry a pose from blending through mirroring and model space to skin
 * matrices, one job's output serving as the next one's input. Run() indexes its spans unchecked,
 * so Validate() has to hold first. The model-space step relies on parents being stored before
 * their children.
 */
#include "engine/anim/Jobs.h"

namespace Engine::Anim {

bool BlendingJob::Validate() const { return A.size() == B.size() && Output.size() == A.size(); }

void BlendingJob::Run() const
{
    for (std::size_t i = 0; i < Output.size(); ++i)
        Output[i] = Blend(A[i], B[i], Weight);
}

bool MirrorJob::Validate() const
{
    // Working in place is refused: bone i reads its partner, which an earlier step may already
    // have overwritten.
    return Bones != nullptr && Input.size() == Bones->BoneCount() && Output.size() == Input.size() &&
           Input.data() != Output.data();
}

void MirrorJob::Run() const
{
    // Reflecting across x = 0: positions negate x; a rotation about an axis
    // keeps its x component and negates y and z (the reflected axis turns
    // the other way round).
    for (std::size_t i = 0; i < Output.size(); ++i) {
        const BoneTransform& from = Input[static_cast<std::size_t>(Bones->MirrorOf(i))];
        BoneTransform& out = Output[i];
        out.Translation = Math::Vec3(-from.Translation.x, from.Translation.y, from.Translation.z);
        out.Rotation = Math::Quat(from.Rotation.w, from.Rotation.x, -from.Rotation.y, -from.Rotation.z);
        out.Scale = from.Scale;
    }
}

bool LocalToModelJob::Validate() const
{
    return Bones != nullptr && Input.size() == Bones->BoneCount() && Output.size() == Input.size();
}

void LocalToModelJob::Run() const
{
    for (std::size_t i = 0; i < Output.size(); ++i) {
        const int parent = Bones->Parent(i);
        const Math::Mat4 local = Input[i].ToMatrix();
        // The parent's lower index means its entry is already in model space; without rotation or
        // scale, a parent at x = 2 and a child at local x = 1 give x = 3.
        Output[i] = parent < 0 ? local : Output[static_cast<std::size_t>(parent)] * local;
    }
}

bool SkinningJob::Validate() const
{
    if (Joints.size() != InverseBind.size() || Output.size() != Joints.size())
        return false;
    for (const int joint : Joints)
        if (joint < 0 || static_cast<std::size_t>(joint) >= Models.size())
            return false;
    return true;
}

void SkinningJob::Run() const
{
    // The inverse bind matrix acts first, taking a vertex into the bone's frame; the model matrix
    // then places it.
    for (std::size_t i = 0; i < Output.size(); ++i)
        Output[i] = Models[static_cast<std::size_t>(Joints[i])] * InverseBind[i];
}

} // namespace Engine::Anim
