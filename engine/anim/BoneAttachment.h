#pragma once
// Engine::Anim::BoneAttachment — hangs its object on a named bone of the
// SkinnedModel above it when it wakes, keeping its local placement, so a
// template can put a hat on "Head" or a backpack on "Chest" although the
// bones only exist once the model is built. Scene files:
//   {"type": "BoneAttachment", "bone": "Head"}
// A missing bone logs an error and leaves the object where it is.
// Main thread.
#include "engine/core/Component.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::Anim {

class BoneAttachment : public Core::Component {
public:
    std::string Bone;

    static void Register(Core::TypeRegistry& types);

protected:
    void Awake() override;
};

} // namespace Engine::Anim
