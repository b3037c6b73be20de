/*
 * Copies a marker's local position into the rigid body once, in Awake; moving the marker later has
 * no effect.
 */
#include "game/player/CenterOfMassHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace Game::Player {

void CenterOfMassHelper::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<CenterOfMassHelper>("CenterOfMassHelper").Field("center", &CenterOfMassHelper::_center);
}

void CenterOfMassHelper::Awake()
{
    auto* body = GetComponent<Engine::Physics::Rigidbody>();
    Engine::Core::GameObject* center = _center.Get();
    if (body == nullptr || center == nullptr) {
        Engine::Core::Log::Error("(CenterOfMassHelper) " + Name() + ": needs a Rigidbody and a center marker");
        return;
    }
    // The position is relative to the marker's parent, so the marker has to sit directly under the
    // body's object.
    body->SetCenterOfMass(center->GetTransform().LocalPosition());
}

} // namespace Game::Player
