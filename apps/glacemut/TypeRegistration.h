#pragma once
// Every type that data files may name is registered here, once, at start-up.
// A module with data-file types adds its registration call to
// RegisterAllTypes in TypeRegistration.cpp; game types go through
// Game::Boot::RegisterGameTypes (game/boot).
namespace Engine::Core {
class TypeRegistry;
}

namespace Game::App {

/// Registers the engine's, the game's and the test scenes' types.
void RegisterAllTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::App
