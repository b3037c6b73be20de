#pragma once
// Registers the data types of game/core (GameConstants) with the registry.
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Core {

void RegisterCoreTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Core
