/*
 * Hands one registry by reference to a run of module registration functions. They all add to the
 * same object, so the data-file types of the engine, the app and the game end up in one place.
 */
#include "apps/glacemut/TypeRegistration.h"

#include "apps/glacemut/LifecycleProbes.h"
#include "game/boot/MeshColliderType.h"
#include "apps/glacemut/PoseReport.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"
#include "game/boot/GameTypes.h"

namespace Game::App {

void RegisterAllTypes(Engine::Core::TypeRegistry& types)
{
    Engine::Render::RegisterRenderTypes(types);
    Engine::UI::RegisterUiTypes(types);
    Engine::Physics::RegisterPhysicsTypes(types);
    Boot::RegisterMeshColliderType(types);
    RegisterLifecycleProbes(types);
    PoseReport::Register(types);
    Engine::Anim::RegisterAnimTypes(types);
    Boot::RegisterGameTypes(types);
}

} // namespace Game::App
