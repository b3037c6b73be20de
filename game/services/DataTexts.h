#pragma once
// Game::Services data texts — the locale keys of the player-visible texts
// that live in data assets rather than in screens: the career's level titles
// and descriptions, its story replicas and the tasks' two lines.
//
// The asset keeps the English original and stays the one place English is
// written; the other language tables carry translations under these keys
// (the English table does not repeat them). DataText picks the current
// language's translation and falls back to the asset's text, so English, a
// table without the key, or a run before the localisation is initialised all
// show what the asset says.
//
// Key forms (compared without regard to case, like every locale key):
//   level.<scene>.title            level.<scene>.description
//   story.<scene>.<slide>.<replica>   (indices from 0, in the asset's order)
//   task.<scene>.<task id>.what    task.<scene>.<task id>.how
//
// Main thread only (it reads the LocalizationManager).
#include <string>
#include <string_view>

namespace Game::Services {

std::string LevelTitleKey(std::string_view scene);
std::string LevelDescriptionKey(std::string_view scene);
std::string StoryReplicaKey(std::string_view scene, int slide, int replica);
std::string TaskWhatKey(std::string_view scene, std::string_view taskId);
std::string TaskHowKey(std::string_view scene, std::string_view taskId);

/// The current language's text of key, or assetText when its table has none.
std::string DataText(std::string_view key, std::string_view assetText);

// The same for each kind of text, given what the asset says.
std::string LevelTitle(std::string_view scene, std::string_view assetTitle);
std::string LevelDescription(std::string_view scene, std::string_view assetDescription);
std::string TaskWhat(std::string_view scene, std::string_view taskId, std::string_view assetWhat);
std::string TaskHow(std::string_view scene, std::string_view taskId, std::string_view assetHow);

} // namespace Game::Services
