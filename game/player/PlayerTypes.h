#pragma once
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

/// Registers the riding components that scene and template files name.
void RegisterPlayerTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Player
