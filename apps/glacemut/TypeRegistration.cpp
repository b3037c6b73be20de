#include "apps/glacemut/TypeRegistration.h"

#include "apps/glacemut/LifecycleProbes.h"
#include "engine/core/TypeRegistry.h"

namespace Game::App {

void RegisterAllTypes(Engine::Core::TypeRegistry& types) {
    RegisterLifecycleProbes(types);
}

} // namespace Game::App
