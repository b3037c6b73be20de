/*
 * Keeps a list of handles to the enabled animators and advances each of them once per animate
 * phase. The component callbacks maintain the list: enabling appends, while disabling and
 * destroying both erase. The step resolves every handle again before use, because a behaviour run
 * by one animator can affect those after it.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/BoneAttachment.h"
#include "engine/anim/RagdollSkin.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Engine::Anim {

void AnimationSystem::OnAnimate(float deltaSeconds)
{
    // By index: an animator's behaviours may enable or disable others.
    for (std::size_t i = 0; i < _animators.size(); ++i) {
        Animator* animator = _animators[i].Get();
        if (animator == nullptr || !animator->IsActiveAndEnabled())
            continue;
        // Caught per animator, so one that throws loses only its own step and the rest still move.
        // It stays in the list and is tried again next frame.
        try {
            animator->Advance(deltaSeconds);
        } catch (const std::exception& error) {
            Core::Log::Error("(Animator) " + animator->Name() + ": " + error.what());
        }
    }
}

void AnimationSystem::OnComponentEnabled(Core::Component& component)
{
    if (auto* animator = dynamic_cast<Animator*>(&component)) {
        const Core::Handle<Animator> handle(animator);
        // A second entry for the same animator would advance it twice per frame.
        if (std::find(_animators.begin(), _animators.end(), handle) == _animators.end())
            _animators.push_back(handle);
    }
}

void AnimationSystem::OnComponentDisabled(Core::Component& component)
{
    if (auto* animator = dynamic_cast<Animator*>(&component))
        std::erase(_animators, Core::Handle<Animator>(animator));
}

void AnimationSystem::OnComponentDestroyed(Core::Component& component) { OnComponentDisabled(component); }

void RegisterAnimTypes(Core::TypeRegistry& types)
{
    AnimatorController::Register(types);
    SkinnedModel::Register(types);
    Animator::Register(types);
    BoneAttachment::Register(types);
    RagdollSkin::Register(types);
}

} // namespace Engine::Anim
