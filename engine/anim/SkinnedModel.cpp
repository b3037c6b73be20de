/*
 * Turns loaded model data into scene objects. Reading the "model" property loads the file through
 * PropertyTraits, and the registered setter stores path and data. Build() then makes one object
 * per node and, in a second pass, attaches renderers and materials to the nodes that have a mesh.
 * The node list is indexed like the skeleton's bones, so Node(), FindNode() and the skin joints
 * share one numbering. A clone carries that list over and has its handles remapped instead of
 * building again.
 */
#include "engine/anim/SkinnedModel.h"

#include "engine/anim/offline/GltfImport.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/texture/Texture2D.h"

#include <map>

namespace Engine::Anim {

namespace {

/// Reads "model" as a resource path and loads the file at once, so a broken
/// model fails the scene or template load with its field.
struct ModelSource {
    std::string Path;
    std::shared_ptr<const ModelData> Loaded;
};

/// One GPU-side mesh per model mesh, however many riders wear it.
std::pair<std::shared_ptr<Render::Mesh>, std::shared_ptr<const Render::SkinWeights>> Shared(const ModelMesh& source)
{
    struct Entry {
        // Weak, so the cache alone keeps neither alive; whoever holds the returned pointers does.
        std::weak_ptr<Render::Mesh> Mesh;
        std::weak_ptr<const Render::SkinWeights> Skin;
    };
    // No lock guards this map, so calls have to stay on one thread.
    static std::map<const ModelMesh*, Entry> cache;
    Entry& entry = cache[&source];
    auto mesh = entry.Mesh.lock();
    auto skin = entry.Skin.lock();
    if (!mesh || !skin) {
        mesh = Render::Mesh::Make(source.Name, source.Data);
        skin = std::make_shared<const Render::SkinWeights>(source.Skin);
        entry = {mesh, skin};
    }
    return {mesh, skin};
}

} // namespace
} // namespace Engine::Anim

namespace Engine::Core {

// Stands in Core's namespace and ahead of Register(), because a specialisation has to be declared
// before anything instantiates the template for ModelSource.
template <>
struct PropertyTraits<Anim::ModelSource> {
    static std::string Expected() { return "a model path (assets/PATH.glb)"; }
    static void Read(const Json& json, Anim::ModelSource& value, ReadContext& context)
    {
        if (!json.is_string())
            context.Expected(Expected(), json);
        value.Path = json.get<std::string>();
        if (const auto refused = Resources::CheckPath(value.Path))
            context.Fail(*refused);
        // A broken file arrives as a DataError and is reported again through the context; a
        // missing one shows up as the empty pointer tested below.
        try {
            value.Loaded = Anim::LoadModel(value.Path);
        } catch (const DataError& error) {
            context.Fail(error.what());
        }
        if (!value.Loaded)
            context.Fail("no model file " + Resources::DisplayName(Resources::FileOf(value.Path, ".glb")));
    }
};

} // namespace Engine::Core

namespace Engine::Anim {

void SkinnedModel::Register(Core::TypeRegistry& types)
{
    types.Component<SkinnedModel>("SkinnedModel").Setter<ModelSource>("model", [](SkinnedModel& m, ModelSource source) {
        m._path = std::move(source.Path);
        m._model = std::move(source.Loaded);
    });
}

void SkinnedModel::Awake() { Build(); }

Core::GameObject* SkinnedModel::Node(std::size_t index) const
{
    // Null past the end, which before Build() means every index.
    return index < _nodes.size() ? _nodes[index].Get() : nullptr;
}

Core::GameObject* SkinnedModel::FindNode(std::string_view name) const
{
    if (!_model)
        return nullptr;
    const int index = _model->Nodes.Find(name);
    return index < 0 ? nullptr : Node(static_cast<std::size_t>(index));
}

void SkinnedModel::Build()
{
    // A filled list means an earlier call or a clone's copied nodes; building again would double
    // the children.
    if (!_nodes.empty() || !_model)
        return;
    const Skeleton& nodes = _model->Nodes;
    Core::World& world = GetWorld();
    for (std::size_t i = 0; i < nodes.BoneCount(); ++i) {
        const int parent = nodes.Parent(i);
        // Parents have lower indices, so the parent's object already exists; a root (-1) hangs
        // below this component's own object.
        Core::Transform& under = parent < 0 ? GetTransform() : _nodes[static_cast<std::size_t>(parent)]->GetTransform();
        Core::GameObject& node = world.CreateGameObject(nodes.Name(i), &under);
        node.SetLayer(GetGameObject().Layer());
        const BoneTransform& rest = nodes.RestPose()[i];
        node.GetTransform().SetLocalPosition(rest.Translation);
        node.GetTransform().SetLocalRotation(rest.Rotation);
        node.GetTransform().SetLocalScale(rest.Scale);
        _nodes.emplace_back(&node);
    }
    // This needs a second pass, because a skin's joints may be nodes with a higher index than the
    // one holding the mesh.
    for (std::size_t i = 0; i < nodes.BoneCount(); ++i) {
        const ModelNode& content = _model->NodeContent[i];
        if (content.Mesh < 0)
            continue;
        const ModelMesh& source = _model->Meshes[static_cast<std::size_t>(content.Mesh)];
        // Each built mesh gets a fresh material, so recolouring one model leaves the others alone.
        auto material = std::make_shared<Render::Material>(source.Name);
        material->SetColour(source.BaseColour);
        if (source.Texture)
            material->SetMainTexture(std::make_shared<Render::Texture2D>(source.Name, *source.Texture));
        auto [mesh, weights] = Shared(source);
        Core::GameObject& holder = *_nodes[i];
        if (content.Skin >= 0) {
            const ModelSkin& skin = _model->Skins[static_cast<std::size_t>(content.Skin)];
            auto& r = holder.AddComponent<Render::SkinnedMeshRenderer>();
            std::vector<Core::Handle<Core::Transform>> bones;
            // Bones have to follow joint order, since the inverse bind matrices are per joint:
            // Joints {4, 2} makes node 4 bone 0, paired with InverseBind[0].
            for (const int joint : skin.Joints)
                bones.emplace_back(&_nodes[static_cast<std::size_t>(joint)]->GetTransform());
            r.SetBones(std::move(bones), skin.InverseBind);
            r.SetSkin(std::move(weights));
            r.SetMesh(std::move(mesh));
            r.SetSharedMaterial(std::move(material));
        } else {
            auto& r = holder.AddComponent<Render::MeshRenderer>();
            r.SetMesh(std::move(mesh));
            r.SetSharedMaterial(std::move(material));
        }
    }
}

void SkinnedModel::RemapReferences(const Core::CloneMap& copies)
{
    // The copied handles still refer to the original's nodes; left so, posing the clone would move
    // the original's bones.
    for (Core::Handle<Core::GameObject>& node : _nodes)
        node = copies.Remap(node);
}

} // namespace Engine::Anim
