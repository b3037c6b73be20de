/*
 * Keeps bone handles, inverse bind matrices and skin matrices in step by index: SetBones fixes
 * their common length, and BoneMatrices refreshes the world-space results on request.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Transform.h"

#include <stdexcept>

namespace Engine::Render {

void SkinnedMeshRenderer::SetSkin(std::shared_ptr<const SkinWeights> skin) { _skin = std::move(skin); }

void SkinnedMeshRenderer::SetBones(std::vector<Core::Handle<Core::Transform>> bones,
                                   std::vector<Math::Mat4> inverseBind)
{
    if (bones.size() != inverseBind.size())
        throw std::invalid_argument("skinned mesh: one inverse bind matrix per bone");
    if (bones.size() > c_maxBones)
        throw std::invalid_argument("skinned mesh: " + std::to_string(bones.size()) + " bones, at most " +
                                    std::to_string(c_maxBones));
    _bones = std::move(bones);
    _inverseBind = std::move(inverseBind);
    _matrices.assign(_bones.size(), Math::Mat4(1.0f));
}

std::span<const Math::Mat4> SkinnedMeshRenderer::BoneMatrices() const
{
    // A dead handle leaves its entry as last written, or the identity if it was never computed.
    // The next call overwrites the span's contents.
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (const Core::Transform* bone = _bones[i].Get())
            _matrices[i] = bone->LocalToWorld() * _inverseBind[i];
    return _matrices;
}

// Without this a clone's bones would still point at the original's skeleton and its mesh would
// follow that.
void SkinnedMeshRenderer::RemapReferences(const Core::CloneMap& copies)
{
    for (Core::Handle<Core::Transform>& bone : _bones)
        bone = copies.Remap(bone);
}

} // namespace Engine::Render
