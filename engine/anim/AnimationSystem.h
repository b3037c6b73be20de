#pragma once
// Engine::Anim::AnimationSystem — the animate phase of the frame loop: every
// enabled Animator of its World advances by the frame's scaled delta, in the
// order the animators were enabled, after Update and the routines and before
// LateUpdate (so late updates and the renderer see this frame's pose).
//
// Add it to the World (World::AddSystem) and keep it alive longer than the
// World, or remove it first. RegisterAnimTypes makes the components usable
// from scene files. Main thread.
#include "engine/core/Handle.h"
#include "engine/core/System.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
class World;
} // namespace Engine::Core

namespace Engine::Anim {

class Animator;

class AnimationSystem final : public Core::ISystem {
public:
    void OnAnimate(float deltaSeconds) override;
    void OnComponentEnabled(Core::Component& component) override;
    void OnComponentDisabled(Core::Component& component) override;
    void OnComponentDestroyed(Core::Component& component) override;

    std::size_t AnimatorCount() const { return _animators.size(); }

private:
    std::vector<Core::Handle<Animator>> _animators;
};

/// Registers SkinnedModel, Animator, AnimatorController (and its records),
/// BoneAttachment and RagdollSkin.
void RegisterAnimTypes(Core::TypeRegistry& types);

} // namespace Engine::Anim
