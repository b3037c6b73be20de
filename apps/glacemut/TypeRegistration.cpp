#include "apps/glacemut/TypeRegistration.h"

#include "apps/glacemut/LifecycleProbes.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RenderTypes.h"

namespace Game::App {

void RegisterAllTypes(Engine::Core::TypeRegistry& types) {
    Engine::Render::RegisterRenderTypes(types);
    RegisterLifecycleProbes(types);
}

} // namespace Game::App
