/*
 * Switches a renderer between a shared material and a private instance, raising the assignment
 * version when the mesh or the drawn material is assigned; edits inside a material show in its own
 * version instead.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace Engine::Render {

// The clone's assignment version is not copied and starts at 1.
MeshRenderer::MeshRenderer(const MeshRenderer& other)
    : Core::Component(other),
      IsStatic(other.IsStatic),
      CastShadows(other.CastShadows),
      ReceiveShadows(other.ReceiveShadows),
      _mesh(other._mesh),
      _shared(other._shared),
      _instance(other._instance ? std::make_shared<Material>(*other._instance) : nullptr)
{
}

void MeshRenderer::SetMesh(std::shared_ptr<Mesh> mesh)
{
    _mesh = std::move(mesh);
    ++_assignmentVersion;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material)
{
    _shared = std::move(material);
    _instance.reset();
    ++_assignmentVersion;
}

Material& MeshRenderer::GetMaterial()
{
    // Later calls return the same instance until SetSharedMaterial drops it, so repeated edits do
    // not raise the assignment version.
    if (!_instance) {
        _instance = _shared ? _shared->CreateInstance() : std::make_shared<Material>("Default (Instance)");
        ++_assignmentVersion;
    }
    return *_instance;
}

void MeshRenderer::SetMainTexture(std::shared_ptr<TextureSource> texture)
{
    GetMaterial().SetMainTexture(std::move(texture));
}

const Material* MeshRenderer::DrawnMaterial() const { return _instance ? _instance.get() : _shared.get(); }

} // namespace Engine::Render
