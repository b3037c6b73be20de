#pragma once
// Engine::Anim graph description — an animation state machine as data, the
// way assets/anim/*.json write it (read through the TypeRegistry):
//
//   {"type": "AnimatorController", "model": "models/Bird", "defaultState": "Idle",
//    "mirrorParameter": "Mirror",
//    "parameters": [{"name": "StartMove", "type": "Bool"}, {"name": "Turn", "type": "Float", "default": 0}],
//    "states": [{"name": "Idle", "clip": "Idle"},
//               {"name": "Ride", "blendParameter": "Turn",
//                "blend": [{"clip": "TurnLeft", "threshold": -1}, {"clip": "Ride", "threshold": 0}],
//                "behaviours": ["SwitchRunBehavior"]}],
//    "transitions": [{"from": "Idle", "to": "Ride", "duration": 0.2,
//                     "conditions": [{"parameter": "StartMove", "mode": "If"}]},
//                    {"from": "Any", "to": "Fall", "conditions": [...]},
//                    {"from": "BrakeEnd", "to": "Idle", "exitTime": 0.9}]}
//
// Clips are named animations of the model file; states play one clip or a
// 1-D blend of several along a float parameter; "Any" transitions are tried
// before the current state's own, each list in file order. Durations are
// seconds of cross-fade; exitTime (normalised time of the source state, < 0:
// none) must also have passed. Plain data; checked when compiled (Graph.h).
#include <string>
#include <vector>

namespace Engine::Anim {

enum class ParameterType : std::uint8_t { Bool, Int, Float, Trigger };

/// A parameter's default: true/false or a number (bools and triggers read 0 / 1).
struct ParameterDefault {
    float Value = 0.0f;
};

struct ParameterDesc {
    std::string Name;
    ParameterType Type = ParameterType::Float;
    ParameterDefault Default;
};

struct MotionDesc {
    std::string Clip;
    float Threshold = 0.0f;
};

struct StateDesc {
    std::string Name;
    std::string Clip;              ///< A single clip, or
    std::string BlendParameter;    ///< a float parameter that blends
    std::vector<MotionDesc> Blend; ///< these clips by threshold.
    float Speed = 1.0f;
    bool Loop = true;
    std::vector<std::string> Behaviours; ///< Registered behaviour types (StateBehaviour.h).
};

enum class ConditionMode : std::uint8_t { If, IfNot, Greater, Less, Equals, NotEqual };

struct ConditionDesc {
    std::string Parameter;
    ConditionMode Mode = ConditionMode::If;
    float Threshold = 0.0f;
};

struct TransitionDesc {
    std::string From; ///< A state, or "Any".
    std::string To;
    std::vector<ConditionDesc> Conditions;
    float ExitTime = -1.0f;
    float Duration = 0.1f;
    bool CanTransitionToSelf = false; ///< For "Any" transitions into the playing state.
};

struct GraphDesc {
    std::string Model; ///< Resource path of the .glb holding the clips.
    std::string DefaultState;
    std::string MirrorParameter; ///< A bool parameter that mirrors the pose; "" for none.
    std::vector<ParameterDesc> Parameters;
    std::vector<StateDesc> States;
    std::vector<TransitionDesc> Transitions;
};

/// The hash animators look parameters and states up by (FNV-1a, 32 bits, as an int).
int StringToHash(std::string_view name);

} // namespace Engine::Anim
