#pragma once
// Engine::Anim::RagdollSkin — makes a SkinnedModel follow the RagdollBody on
// its object: after every frame's physics each bone whose name matches a
// rag-doll bone ("Pelvis", "Head", "UpperWingL" ...) takes that body's
// placement, offset as it was at rest; bones without a body (feet, tail,
// board) ride along with their parents. So the crash rag-doll is drawn by
// the very mesh the rider rides with, outfit included. Main thread.
#include "engine/anim/Pose.h"
#include "engine/core/Component.h"
#include "engine/physics/PhysicsTypes.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Anim {

class RagdollSkin : public Core::Component {
public:
    /// Places the bones now (LateUpdate does it every frame).
    void Apply();

    static void Register(Core::TypeRegistry& types);

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Link {
        int Node;
        int Bone;
        Math::Mat4 Offset; ///< Rest body pose inverse times the node's rest model matrix.
    };
    void Bind();

    std::vector<Link> _links;
    std::vector<Physics::Pose> _poses;
    bool _bound = false;
};

} // namespace Engine::Anim
