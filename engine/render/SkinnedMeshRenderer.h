#pragma once
// Engine::Render::SkinnedMeshRenderer — a mesh bent by bones: each vertex
// follows up to four bone transforms (SkinWeights), blended in the vertex
// shader (the skinned draw path, SkinnedPass).
//
// The bones are ordinary objects of the hierarchy (the animator writes their
// local placements; a rag-doll writes them from its bodies), so anything
// parented to a bone, such as a hat on the head, follows it. The skin matrix
// of bone i is bone[i].LocalToWorld * inverseBind[i]; the renderer's own
// object placement does not move the mesh (as in glTF).
//
// Like MeshRenderer it draws with its shared material until GetMaterial()
// gives it its own instance, which is how an outfit texture is swapped on one
// rider without touching another. At most c_maxBones bones.
//
// Main thread.
#include "engine/core/Handle.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinWeights.h"

#include <memory>
#include <vector>

namespace Engine::Core {
class Transform;
}

namespace Engine::Render {

class SkinnedMeshRenderer : public MeshRenderer {
public:
    /// Bones a skinned draw can take: GLES 3.0 guarantees 256 vertex uniform
    /// vectors, four per matrix, and the lit shader needs a few of its own.
    static constexpr std::size_t c_maxBones = 48;

    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other) = default;

    /// Per-vertex weights for the mesh (same vertex count); shared, read-only.
    void SetSkin(std::shared_ptr<const SkinWeights> skin);
    const std::shared_ptr<const SkinWeights>& Skin() const { return _skin; }

    /// The bone objects and their inverse bind matrices (same count, at most c_maxBones).
    /// Throws std::invalid_argument otherwise.
    void SetBones(std::vector<Core::Handle<Core::Transform>> bones, std::vector<Math::Mat4> inverseBind);
    const std::vector<Core::Handle<Core::Transform>>& Bones() const { return _bones; }

    /// World-space skin matrices, computed from the bones now (a dead bone keeps its bind pose).
    std::span<const Math::Mat4> BoneMatrices() const override;
    bool IsSkinned() const override { return true; }

protected:
    void RemapReferences(const Core::CloneMap& copies) override;

private:
    std::shared_ptr<const SkinWeights> _skin;
    std::vector<Core::Handle<Core::Transform>> _bones;
    std::vector<Math::Mat4> _inverseBind;
    mutable std::vector<Math::Mat4> _matrices;
};

} // namespace Engine::Render
