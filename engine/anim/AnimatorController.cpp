/*
 * Turns a loaded controller file into a graph ready to play, and tells the type registry how to
 * read such files. Registration maps the file's keys onto the description structs, with a custom
 * reader for parameter defaults. The first call to Compiled loads the named model, resolves the
 * description against its clips and caches the result, which later calls return as is.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/offline/GltfImport.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::Core {

// Lets one float hold the default of every parameter type: true is stored as 1, false as 0, and a
// number such as 0.35 as itself. Any other JSON is reported to the context and the value is left
// unchanged. The specialisation has to come before the code in Register that uses it.
template <>
struct PropertyTraits<Anim::ParameterDefault> {
    static std::string Expected() { return "true, false or a number"; }
    static void Read(const Json& json, Anim::ParameterDefault& value, ReadContext& context)
    {
        if (json.is_boolean())
            value.Value = json.get<bool>() ? 1.0f : 0.0f;
        else if (json.is_number())
            value.Value = json.get<float>();
        else
            context.Expected(Expected(), json);
    }
};

} // namespace Engine::Core

namespace Engine::Anim {

std::shared_ptr<const Graph> AnimatorController::Compiled(const std::string& file)
{
    // Once cached, the graph is returned without looking at `file`, which serves only for error
    // messages while compiling.
    if (_graph)
        return _graph;
    if (Model.empty())
        throw Core::DataError(file, "model", "names no model to take the clips from");
    _model = LoadModel(Model);
    if (!_model)
        throw Core::DataError(file, "model",
                              "no model file " + Core::Resources::DisplayName(Core::Resources::FileOf(Model, ".glb")));
    auto graph = Graph::Compile(*this, _model->Clips, file,
                                Core::Resources::DisplayName(Core::Resources::FileOf(Model, ".glb")));
    // The graph's motions hold raw pointers into _model->Clips, so it must own the model too and
    // can then outlive this asset. Casting const away is valid because Compile created the object
    // as a non-const Graph, and nobody else holds it yet.
    std::const_pointer_cast<Graph>(graph)->ClipOwner = _model;
    // Stored last: if loading or compiling throws, nothing is cached and the next call starts
    // over.
    _graph = std::move(graph);
    return _graph;
}

void AnimatorController::Register(Core::TypeRegistry& types)
{
    // The strings here and below are the spellings used in the files, so changing one changes the
    // file format and not just a label.
    types.Enum<ParameterType>("AnimatorParameterType", {{"Bool", ParameterType::Bool},
                                                        {"Int", ParameterType::Int},
                                                        {"Float", ParameterType::Float},
                                                        {"Trigger", ParameterType::Trigger}});
    types.Enum<ConditionMode>("AnimatorConditionMode", {{"If", ConditionMode::If},
                                                        {"IfNot", ConditionMode::IfNot},
                                                        {"Greater", ConditionMode::Greater},
                                                        {"Less", ConditionMode::Less},
                                                        {"Equals", ConditionMode::Equals},
                                                        {"NotEqual", ConditionMode::NotEqual}});
    types.Record<ParameterDesc>("AnimatorParameter")
        .Field("name", &ParameterDesc::Name)
        .Field("type", &ParameterDesc::Type)
        .Field("default", &ParameterDesc::Default);
    types.Record<MotionDesc>("AnimatorMotion")
        .Field("clip", &MotionDesc::Clip)
        .Field("threshold", &MotionDesc::Threshold);
    types.Record<StateDesc>("AnimatorState")
        .Field("name", &StateDesc::Name)
        .Field("clip", &StateDesc::Clip)
        .Field("blendParameter", &StateDesc::BlendParameter)
        .Field("blend", &StateDesc::Blend)
        .Field("speed", &StateDesc::Speed)
        .Field("loop", &StateDesc::Loop)
        .Field("behaviours", &StateDesc::Behaviours);
    types.Record<ConditionDesc>("AnimatorCondition")
        .Field("parameter", &ConditionDesc::Parameter)
        .Field("mode", &ConditionDesc::Mode)
        .Field("threshold", &ConditionDesc::Threshold);
    types.Record<TransitionDesc>("AnimatorTransition")
        .Field("from", &TransitionDesc::From)
        .Field("to", &TransitionDesc::To)
        .Field("conditions", &TransitionDesc::Conditions)
        .Field("exitTime", &TransitionDesc::ExitTime)
        .Field("duration", &TransitionDesc::Duration)
        .Field("canTransitionToSelf", &TransitionDesc::CanTransitionToSelf);
    // The fields are members of the GraphDesc base. The cached model and graph are not registered,
    // so a file cannot set them.
    types.Asset<AnimatorController>("AnimatorController")
        .Field("model", &GraphDesc::Model)
        .Field("defaultState", &GraphDesc::DefaultState)
        .Field("mirrorParameter", &GraphDesc::MirrorParameter)
        .Field("parameters", &GraphDesc::Parameters)
        .Field("states", &GraphDesc::States)
        .Field("transitions", &GraphDesc::Transitions);
}

} // namespace Engine::Anim
