#pragma once
// Engine::Render::MeshRenderer — draws a Mesh with a Material at its object's
// placement.
//
// Static renderers (IsStatic, set before the object is first enabled: level
// geometry that never moves) are merged by the renderer into a few large
// buffers per material look and drawn in a handful of calls; moving one still
// works, at the price of re-merging its group. Dynamic renderers are drawn one
// call each.
//
// Material instances: GetMaterial() gives this renderer its own copy of the
// shared material on first call, so changing it (SetMainTexture for outfit
// prints) affects this renderer alone; SharedMaterial() is the common one.
//
// Skinned meshes will derive from this class and hand the renderer their bone
// matrices through BoneMatrices(); plain meshes have none.
//
// Main thread.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

#include <memory>
#include <span>

namespace Engine::Render {

class MeshRenderer : public Core::Component {
public:
    MeshRenderer() = default;
    /// Clones share the mesh and the shared material; an instance material is
    /// copied, so the clone owns its own.
    MeshRenderer(const MeshRenderer& other);

    /// Never moves: merged with other static geometry.
    bool IsStatic = false;
    bool CastShadows = true;
    bool ReceiveShadows = true;

    const std::shared_ptr<Mesh>& GetMesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh);

    /// The material shared with other renderers (nullptr: a plain white one).
    const std::shared_ptr<Material>& SharedMaterial() const { return _shared; }
    /// Sets the shared material and drops this renderer's instance.
    void SetSharedMaterial(std::shared_ptr<Material> material);
    /// This renderer's own material, copied from the shared one on first call.
    Material& GetMaterial();
    /// Swaps the main texture of this renderer's own material.
    void SetMainTexture(std::shared_ptr<TextureSource> texture);
    /// The material drawn: the instance when there is one, else the shared one (may be nullptr).
    const Material* DrawnMaterial() const;

    /// Bone matrices for skinning; empty for static meshes.
    virtual std::span<const Math::Mat4> BoneMatrices() const { return {}; }
    /// Drawn by the skinned path (SkinnedPass) rather than as a rigid mesh.
    virtual bool IsSkinned() const { return false; }

    /// Grows when the mesh or material assignment changes.
    std::uint64_t AssignmentVersion() const { return _assignmentVersion; }

private:
    std::shared_ptr<Mesh> _mesh;
    std::shared_ptr<Material> _shared;
    std::shared_ptr<Material> _instance;
    std::uint64_t _assignmentVersion = 1;
};

} // namespace Engine::Render
