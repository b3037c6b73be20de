#pragma once
// The game layer's entry point for the executable: every game type that data
// files (scenes, templates, screens) may name is registered here, once, at
// start-up, before the first scene loads. A game subsystem with data-file types
// adds its registration call to RegisterGameTypes (GameTypes.cpp); the
// executable links this module and nothing else of game/.
//
// Main thread, before the World exists.
namespace Engine::Core {
class SceneManager;
class TypeRegistry;
} // namespace Engine::Core

namespace Game::Boot {

/// Registers the game's component, asset and record types.
void RegisterGameTypes(Engine::Core::TypeRegistry& types);

/// Adds the game's scene sources after the engine's scene files: courses
/// (assets/levels/NAME.json) load as scenes by their name.
void AddGameSceneSources(Engine::Core::SceneManager& scenes);

} // namespace Game::Boot
