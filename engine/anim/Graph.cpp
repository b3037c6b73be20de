/*
 * Compiles a state machine description into a graph in which names have become indices and clip
 * names have become pointers. Parameters are resolved first, then states, then transitions, since
 * each step looks names up in what the earlier ones added. The first fault throws a DataError
 * carrying the path of the offending field, so a half-built graph never reaches the caller.
 */
#include "engine/anim/Graph.h"

#include "engine/anim/StateBehaviour.h"
#include "engine/core/data/DataError.h"

#include <algorithm>

namespace Engine::Anim {

// 32-bit FNV-1a over the bytes of the name. Lookups compare only this hash, so two names that
// share one count as the same name.
int StringToHash(std::string_view name)
{
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // Going through uint8_t keeps bytes above 127 from being sign-extended where char is
        // signed, so UTF-8 names hash alike on every platform.
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

namespace {

// Builds the path shown in errors: ("states", 2, "clip") gives "states[2].clip". An empty list
// name gives just the index part, which callers append for nested lists, as in
// "states[2].blend[1].clip".
std::string Field(const char* list, std::size_t index, const char* member = nullptr)
{
    std::string path = std::string(list) + "[" + std::to_string(index) + "]";
    if (member != nullptr)
        path += std::string(".") + member;
    return path;
}

} // namespace

std::shared_ptr<const Graph> Graph::Compile(const GraphDesc& desc, std::span<const Clip> clips, const std::string& file,
                                            const std::string& clipsFile)
{
    auto graph = std::make_shared<Graph>();
    // Always throws, so the code after each check can rely on the condition it tested.
    auto fail = [&](const std::string& path, const std::string& message) {
        throw Core::DataError(file, path, message);
    };
    // Returns a pointer into the caller's clips, which must therefore outlive the graph. If two
    // clips share a name, the first is taken.
    auto findClip = [&](const std::string& name, const std::string& path) -> const Clip* {
        for (const Clip& clip : clips)
            if (clip.Name == name)
                return &clip;
        fail(path, "no clip \"" + name + "\" in " + clipsFile);
        return nullptr;
    };

    for (std::size_t i = 0; i < desc.Parameters.size(); ++i) {
        const ParameterDesc& p = desc.Parameters[i];
        if (p.Name.empty())
            fail(Field("parameters", i, "name"), "a parameter needs a name");
        // The graph holds only the parameters before this one, so a match means a repeated name.
        if (graph->FindParameter(StringToHash(p.Name)) >= 0)
            fail(Field("parameters", i, "name"), "parameter \"" + p.Name + "\" is listed twice");
        graph->Parameters.push_back({p.Name, StringToHash(p.Name), p.Type, p.Default.Value});
    }
    auto findParameter = [&](const std::string& name, const std::string& path) {
        const int index = graph->FindParameter(StringToHash(name));
        if (index < 0)
            fail(path, "no parameter \"" + name + "\"");
        return index;
    };

    if (desc.States.empty())
        fail("states", "a state machine needs at least one state");
    for (std::size_t i = 0; i < desc.States.size(); ++i) {
        const StateDesc& s = desc.States[i];
        State state;
        state.Name = s.Name;
        state.Hash = StringToHash(s.Name);
        state.Speed = s.Speed;
        state.Loop = s.Loop;
        // "Any" is reserved because a transition uses it as its source to mean every state.
        if (s.Name.empty() || s.Name == "Any")
            fail(Field("states", i, "name"), "a state needs a name other than \"Any\"");
        if (graph->FindState(state.Hash) >= 0)
            fail(Field("states", i, "name"), "state \"" + s.Name + "\" is listed twice");
        // Both sides are true when clip and blend are given, and both are false when neither is;
        // either case is an error. Exactly one makes them differ and passes.
        if (!s.Clip.empty() == !s.Blend.empty())
            fail(Field("states", i), "a state plays either \"clip\" or \"blend\"");
        if (!s.Clip.empty()) {
            state.Motions.push_back({findClip(s.Clip, Field("states", i, "clip")), 0.0f});
        } else {
            state.BlendParameter = findParameter(s.BlendParameter, Field("states", i, "blendParameter"));
            if (graph->Parameters[static_cast<std::size_t>(state.BlendParameter)].Type != ParameterType::Float)
                fail(Field("states", i, "blendParameter"), "a blend follows a Float parameter");
            for (std::size_t m = 0; m < s.Blend.size(); ++m)
                state.Motions.push_back({findClip(s.Blend[m].Clip, Field("states", i, "blend") + Field("", m, "clip")),
                                         s.Blend[m].Threshold});
            // Puts the blend's motions in ascending threshold order whatever the file's order: 1,
            // 0, 0.5 becomes 0, 0.5, 1. Equal thresholds keep the order of the file.
            std::stable_sort(state.Motions.begin(), state.Motions.end(),
                             [](const Motion& a, const Motion& b) { return a.Threshold < b.Threshold; });
        }
        // Checked here so that a misspelt behaviour fails with its place in the file while the
        // graph is compiled.
        for (std::size_t b = 0; b < s.Behaviours.size(); ++b)
            if (!StateBehaviourTypes::Known(s.Behaviours[b]))
                fail(Field("states", i, "behaviours") + "[" + std::to_string(b) + "]",
                     "unknown state behaviour \"" + s.Behaviours[b] + "\"");
        state.Behaviours = s.Behaviours;
        graph->States.push_back(std::move(state));
    }
    auto findState = [&](const std::string& name, const std::string& path) {
        const int index = graph->FindState(StringToHash(name));
        if (index < 0)
            fail(path, "no state \"" + name + "\"");
        return index;
    };
    // Without a named default, the first state listed is the default.
    graph->DefaultState = desc.DefaultState.empty() ? 0 : findState(desc.DefaultState, "defaultState");
    if (!desc.MirrorParameter.empty()) {
        graph->MirrorParameter = findParameter(desc.MirrorParameter, "mirrorParameter");
        if (graph->Parameters[static_cast<std::size_t>(graph->MirrorParameter)].Type != ParameterType::Bool)
            fail("mirrorParameter", "the mirror follows a Bool parameter");
    }

    // Collected apart so that the transitions from "Any" end up ahead of those from a single
    // state, each group in file order. Idle to Run, Any to Fall, Run to Idle becomes Any to Fall,
    // Idle to Run, Run to Idle.
    std::vector<Transition> anyState;
    std::vector<Transition> own;
    for (std::size_t i = 0; i < desc.Transitions.size(); ++i) {
        const TransitionDesc& t = desc.Transitions[i];
        Transition transition;
        // -1 can only mean "Any" here, because findState throws for an unknown name instead of
        // returning a negative index.
        transition.From = t.From == "Any" ? -1 : findState(t.From, Field("transitions", i, "from"));
        transition.To = findState(t.To, Field("transitions", i, "to"));
        transition.ExitTime = t.ExitTime;
        transition.Duration = t.Duration;
        transition.CanTransitionToSelf = t.CanTransitionToSelf;
        // Written as a negated comparison so that NaN, which fails every comparison, is rejected
        // along with negative durations.
        if (!(t.Duration >= 0.0f))
            fail(Field("transitions", i, "duration"), "a cross-fade lasts 0 seconds or more");
        // A negative exit time counts as none, so without conditions nothing would ever start the
        // transition. An exit time of 0 is accepted.
        if (t.Conditions.empty() && t.ExitTime < 0.0f)
            fail(Field("transitions", i), "a transition needs conditions or an exit time");
        for (std::size_t c = 0; c < t.Conditions.size(); ++c) {
            const ConditionDesc& cd = t.Conditions[c];
            const std::string path = Field("transitions", i, "conditions") + Field("", c);
            const int p = findParameter(cd.Parameter, path + ".parameter");
            const ParameterType type = graph->Parameters[static_cast<std::size_t>(p)].Type;
            const bool truth = cd.Mode == ConditionMode::If || cd.Mode == ConditionMode::IfNot;
            // Mode and parameter must be of the same kind. If on a Float gives true != false and
            // fails, and so does Greater on a Bool, with false != true.
            if (truth != (type == ParameterType::Bool || type == ParameterType::Trigger))
                fail(path + ".mode", truth ? "If/IfNot test Bool and Trigger parameters"
                                           : "Greater/Less/Equals/NotEqual test Int and Float parameters");
            // A Float with Equals gets past the check above and is stopped here, as exact equality
            // is allowed for Int alone.
            if ((cd.Mode == ConditionMode::Equals || cd.Mode == ConditionMode::NotEqual) && type != ParameterType::Int)
                fail(path + ".mode", "Equals/NotEqual test Int parameters");
            transition.Conditions.push_back({p, cd.Mode, cd.Threshold});
        }
        (transition.From < 0 ? anyState : own).push_back(std::move(transition));
    }
    graph->Transitions = std::move(anyState);
    graph->Transitions.insert(graph->Transitions.end(), std::make_move_iterator(own.begin()),
                              std::make_move_iterator(own.end()));
    return graph;
}

// A linear search that returns -1 when nothing matches. Compile also calls it on the unfinished
// graph, both to find duplicates and to resolve names. The index stays valid because entries are
// only ever appended there.
int Graph::FindParameter(int hash) const
{
    for (std::size_t i = 0; i < Parameters.size(); ++i)
        if (Parameters[i].Hash == hash)
            return static_cast<int>(i);
    return -1;
}

int Graph::FindState(int hash) const
{
    for (std::size_t i = 0; i < States.size(); ++i)
        if (States[i].Hash == hash)
            return static_cast<int>(i);
    return -1;
}

} // namespace Engine::Anim
