#pragma once
// The letters of a level when its scene starts: the HUD shows the letters the
// player already holds in this level, and the course shows only the ones still
// to collect. The career's first level (the tutorial) never shows letters.
//
// Main thread; called by Level on creation.
#include <string>
#include <vector>

namespace Engine::Core {
class World;
}

namespace Game::Level {

/// Sets the HUD letters and hides the collected letter objects of the scene `sceneName`.
void InitLetters(Engine::Core::World& world, const std::string& sceneName);

/// The rule itself: the HUD shows the `held` letters; the scene's letter
/// objects stay active only when not held and the level is not the first.
void ApplyLetters(Engine::Core::World& world, const std::vector<std::string>& held, bool firstLevel);

/// Whether `sceneName` is the first level of the career configuration (assets/data/CareerConfig.json).
bool IsFirstCareerLevel(const std::string& sceneName);

} // namespace Game::Level
