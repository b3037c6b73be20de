#pragma once
// Engine::Anim::StateBehaviour — code attached to states of an animation
// state machine: told when its state is entered, every update while it plays
// (with the state's normalised time: 0 at the start, 1 after one length,
// growing on for a looping state) and when it is left.
//
// Each animator gets its own instances (behaviours keep per-rider state),
// made by name from the types registered here at start-up, the way the state
// machine file names them. Main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Anim {

class StateMachine;

struct StateInfo {
    int State = -1;   ///< Index in the graph.
    int NameHash = 0; ///< StringToHash of its name.
    float NormalizedTime = 0.0f;
    float Length = 0.0f; ///< Seconds of one cycle at speed 1.
};

class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(StateMachine& /*machine*/, const StateInfo& /*state*/) {}
    virtual void OnStateUpdate(StateMachine& /*machine*/, const StateInfo& /*state*/) {}
    virtual void OnStateExit(StateMachine& /*machine*/, const StateInfo& /*state*/) {}
};

class StateBehaviourTypes {
public:
    using Factory = std::function<std::unique_ptr<StateBehaviour>()>;
    /// Registers a behaviour type under the name graph files use (replaces an earlier one).
    static void Register(std::string name, Factory factory);
    template <class T>
    static void Register(std::string name)
    {
        Register(std::move(name), [] { return std::make_unique<T>(); });
    }
    /// A new instance, or nullptr for an unknown name.
    static std::unique_ptr<StateBehaviour> Create(std::string_view name);
    static bool Known(std::string_view name);
};

} // namespace Engine::Anim
