/*
 * Drives a model's node objects from rag-doll bodies. The first Apply() pairs bodies with nodes by
 * name and stores each pair's rest offset; each call then reads the current body poses and writes
 * the resulting placements to the paired nodes. The body and the model have to sit on the same
 * object as this component.
 */
#include "engine/anim/RagdollSkin.h"

#include "engine/anim/Jobs.h"
#include "engine/anim/SkinnedModel.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RagdollBody.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Anim {

namespace {

Math::Mat4 ToMatrix(const Physics::Pose& pose)
{
    Math::Mat4 m = glm::mat4_cast(pose.Rotation);
    m[3] = Math::Vec4(pose.Position, 1.0f);
    return m;
}

} // namespace

void RagdollSkin::Register(Core::TypeRegistry& types) { types.Component<RagdollSkin>("RagdollSkin"); }

void RagdollSkin::Bind()
{
    // Set before the checks, so pairing is attempted once; body and model have to be present by
    // the first Apply().
    _bound = true;
    auto* body = GetComponent<Physics::RagdollBody>();
    auto* model = GetComponent<SkinnedModel>();
    if (body == nullptr || model == nullptr || !model->Model())
        return;
    model->Build();
    const Skeleton& nodes = model->Model()->Nodes;
    std::vector<Math::Mat4> rest(nodes.BoneCount());
    LocalToModelJob{&nodes, nodes.RestPose(), rest}.Run();
    const Physics::RagdollTemplate& plan = body->Template();
    for (std::size_t b = 0; b < plan.Bones.size(); ++b) {
        const int node = nodes.Find(plan.Bones[b].Name);
        if (node < 0)
            continue;
        // At rest, the body pose times this offset gives back the node's own placement. Without
        // rotation, a body at y = 1 and a node at y = 1.2 store 0.2, so a body at y = 5 puts the
        // node at 5.2.
        _links.push_back({node, static_cast<int>(b),
                          glm::inverse(ToMatrix(plan.Bones[b].RestPose)) * rest[static_cast<std::size_t>(node)]});
    }
}

void RagdollSkin::Start() { Apply(); }

void RagdollSkin::LateUpdate() { Apply(); }

void RagdollSkin::Apply()
{
    if (!_bound)
        Bind();
    auto* body = GetComponent<Physics::RagdollBody>();
    auto* model = GetComponent<SkinnedModel>();
    if (body == nullptr || model == nullptr || body->Doll() == nullptr)
        return;
    body->BonePoses(_poses);
    // Links are in rag-doll order, parents first, as the nodes are.
    for (const Link& link : _links) {
        if (static_cast<std::size_t>(link.Bone) >= _poses.size())
            continue;
        Core::GameObject* node = model->Node(static_cast<std::size_t>(link.Node));
        if (node == nullptr)
            continue;
        const Math::Mat4 world = ToMatrix(_poses[static_cast<std::size_t>(link.Bone)]) * link.Offset;
        // These are world placements, so moving a parent after its child would carry the child off
        // its body. The node's scale is not written.
        node->GetTransform().SetPositionAndRotation(Math::Vec3(world[3]),
                                                    glm::normalize(glm::quat_cast(Math::Mat3(world))));
    }
}

} // namespace Engine::Anim
