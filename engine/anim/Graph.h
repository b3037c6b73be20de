#pragma once
// Engine::Anim::Graph — a state machine description checked and bound to its
// clips: names resolved to indices, parameter names hashed. One Graph is
// shared by every animator playing it; read-only, any thread.
//
// Compile() reports every fault as a DataError naming the file and the field
// ("states[3].clip: no clip \"Wave\" in assets/models/Bird.glb").
#include "engine/anim/Clip.h"
#include "engine/anim/GraphDesc.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Engine::Anim {

class Graph {
public:
    struct Parameter {
        std::string Name;
        int Hash;
        ParameterType Type;
        float Default;
    };
    struct Motion {
        const Clip* Source;
        float Threshold;
    };
    struct State {
        std::string Name;
        int Hash;
        std::vector<Motion> Motions; ///< One, or a blend sorted by threshold.
        int BlendParameter = -1;
        float Speed = 1.0f;
        bool Loop = true;
        std::vector<std::string> Behaviours;
    };
    struct Condition {
        int Parameter;
        ConditionMode Mode;
        float Threshold;
    };
    struct Transition {
        int From; ///< -1 for Any.
        int To;
        std::vector<Condition> Conditions;
        float ExitTime;
        float Duration;
        bool CanTransitionToSelf;
    };

    /// Binds a description to clips (the model's); `file` names the description in errors.
    static std::shared_ptr<const Graph> Compile(const GraphDesc& desc, std::span<const Clip> clips,
                                                const std::string& file, const std::string& clipsFile);

    std::vector<Parameter> Parameters;
    std::vector<State> States;
    std::vector<Transition> Transitions; ///< Any-state ones first, then in file order.
    int DefaultState = 0;
    int MirrorParameter = -1;
    /// Keeps the clips' storage alive as long as the graph.
    std::shared_ptr<const void> ClipOwner;

    /// The parameter with this hash, or -1.
    int FindParameter(int hash) const;
    /// The state with this hash, or -1.
    int FindState(int hash) const;
};

} // namespace Engine::Anim
