#pragma once
// Engine::Anim::SkinnedModel — puts a .glb model on its object: one child
// object per node of the file (the bones, named as in the file, so other
// objects can hang below them), a SkinnedMeshRenderer for each skinned mesh
// and a MeshRenderer for each rigid one, each with its own material
// (vertex colours times the file's base colour and texture).
//
// Built once, in Awake; a clone of a built model keeps its copied children.
// Scene files: {"type": "SkinnedModel", "model": "models/Bird"}; a missing or
// broken file fails the load with the file and the field.
//
// Main thread.
#include "engine/anim/offline/ModelData.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Anim {

class SkinnedModel : public Core::Component {
public:
    SkinnedModel() = default;
    SkinnedModel(const SkinnedModel& other) = default;

    /// Uses this model (instead of the "model" path); call before Awake.
    void SetModel(std::shared_ptr<const ModelData> model) { _model = std::move(model); }
    const std::shared_ptr<const ModelData>& Model() const { return _model; }
    const std::string& ModelPath() const { return _path; }

    /// Builds the node objects now if Awake has not yet (idempotent).
    void Build();
    /// The object of node i (a bone), or an empty handle before Build.
    Core::GameObject* Node(std::size_t index) const;
    /// The node object with this name, or nullptr.
    Core::GameObject* FindNode(std::string_view name) const;
    std::size_t NodeCount() const { return _nodes.size(); }

    static void Register(Core::TypeRegistry& types);

protected:
    void Awake() override;
    void RemapReferences(const Core::CloneMap& copies) override;

private:
    std::string _path;
    std::shared_ptr<const ModelData> _model;
    std::vector<Core::Handle<Core::GameObject>> _nodes;
};

} // namespace Engine::Anim
