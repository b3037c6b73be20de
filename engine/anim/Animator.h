#pragma once
// Engine::Anim::Animator — plays an animation state machine (an
// AnimatorController under assets/anim/) on the bones of the SkinnedModel of
// its object: every frame in the animate phase, on scaled time (a paused game
// holds the pose), it updates the machine, evaluates the pose and writes each
// bone's local placement.
//
// Parameters are set by hashed name (StringToHash, once per name). Disabling
// the component freezes the pose where it is; Rebind() puts every parameter
// and state back to its default. Scene files:
//   {"type": "Animator", "controller": "anim/Rider"}
// The controller must take its clips from the same model file the
// SkinnedModel shows (clips name bones by node index).
//
// Needs an AnimationSystem on its World. Main thread.
#include "engine/anim/StateMachine.h"
#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Anim {

class AnimatorController;
class SkinnedModel;

class Animator : public Core::Component {
public:
    Animator() = default;
    Animator(const Animator& other);
    ~Animator() override;

    static int StringToHash(std::string_view name) { return Anim::StringToHash(name); }

    // --- Parameters (ignored until bound, and for unknown hashes) ----------------
    void SetBool(int hash, bool value);
    void SetInteger(int hash, int value);
    void SetFloat(int hash, float value);
    void SetTrigger(int hash);
    void ResetTrigger(int hash);
    bool GetBool(int hash) const;
    int GetInteger(int hash) const;
    float GetFloat(int hash) const;

    /// Every state and parameter back to its default.
    void Rebind();
    /// Replaces a clip by name for this animator alone (the story's "Idle"); false when no state plays it.
    bool ReplaceClip(const std::string& name, std::shared_ptr<const Clip> clip);

    /// The play state; nullptr until bound (Awake, with a controller and a model).
    StateMachine* Machine() const { return _machine.get(); }
    /// The first behaviour of type T on any state, or nullptr.
    template <class T>
    T* GetBehaviour() const;

    /// Binds to the controller at this path now (Awake does it for scene files).
    void SetController(const std::string& path);
    const std::string& ControllerPath() const { return _controllerPath; }

    /// One frame of animation (AnimationSystem).
    void Advance(float deltaSeconds);
    /// Writes the current pose onto the bones without advancing time.
    void ApplyPose();

    static void Register(Core::TypeRegistry& types);

protected:
    void Awake() override;

private:
    void Bind();

    std::string _controllerPath;
    std::shared_ptr<const Graph> _graph;
    std::unique_ptr<StateMachine> _machine;
    std::vector<Core::Handle<Core::Transform>> _bones;
    std::vector<BoneTransform> _pose;
    std::vector<std::shared_ptr<const Clip>> _replaced;
};

template <class T>
T* Animator::GetBehaviour() const
{
    if (!_machine)
        return nullptr;
    for (std::size_t s = 0; s < _machine->GetGraph().States.size(); ++s)
        for (const auto& behaviour : _machine->Behaviours(static_cast<int>(s)))
            if (T* typed = dynamic_cast<T*>(behaviour.get()))
                return typed;
    return nullptr;
}

} // namespace Engine::Anim
