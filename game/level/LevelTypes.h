#pragma once
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Level {

/// Registers the level components that scene files name.
void RegisterLevelTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Level
