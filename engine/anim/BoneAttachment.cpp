/*
 * Once, on waking, moves its object from its place in the template to a bone of the model above
 * it. The search starts at the parent, so a SkinnedModel on the object itself is not considered.
 */
#include "engine/anim/BoneAttachment.h"

#include "engine/anim/SkinnedModel.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace Engine::Anim {

void BoneAttachment::Register(Core::TypeRegistry& types)
{
    types.Component<BoneAttachment>("BoneAttachment").Field("bone", &BoneAttachment::Bone);
}

void BoneAttachment::Awake()
{
    Core::Transform* parent = GetTransform().Parent();
    SkinnedModel* model =
        parent != nullptr ? parent->GetGameObject().GetComponentInParent<SkinnedModel>(true) : nullptr;
    if (model == nullptr) {
        Core::Log::Error("(BoneAttachment) " + Name() + ": no SkinnedModel above it");
        return;
    }
    // Bones can be looked up only after the build has created them.
    model->Build();
    Core::GameObject* bone = model->FindNode(Bone);
    if (bone == nullptr) {
        Core::Log::Error("(BoneAttachment) " + Name() + ": the model has no bone \"" + Bone + "\"");
        return;
    }
    GetTransform().SetParent(&bone->GetTransform(), false);
}

} // namespace Engine::Anim
