#pragma once
// Engine::Anim::AnimatorController — a state machine file under assets/anim/
// as a data asset (loaded through Resources, so one shared instance per
// path). Its fields are the GraphDesc (see GraphDesc.h for the format); the
// first animator that plays it compiles it against its model's clips and
// every later one shares the result.
//
// Main thread.
#include "engine/anim/Graph.h"
#include "engine/anim/GraphDesc.h"
#include "engine/anim/offline/ModelData.h"
#include "engine/core/Asset.h"

#include <memory>
#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Anim {

class AnimatorController : public Core::Asset, public GraphDesc {
public:
    /// The graph bound to the clips of its model; `file` names this asset in
    /// errors. Throws DataError for a fault in the file or a missing model.
    std::shared_ptr<const Graph> Compiled(const std::string& file);
    /// The model the clips come from (after Compiled).
    const std::shared_ptr<const ModelData>& ClipModel() const { return _model; }

    static void Register(Core::TypeRegistry& types);

private:
    std::shared_ptr<const ModelData> _model;
    std::shared_ptr<const Graph> _graph;
};

} // namespace Engine::Anim
