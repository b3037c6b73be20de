#pragma once
// Game::Core::States::LoadScene — the load that every state with a scene
// does first: the loading screen (UIManager's PreloadingUI) opens, the scene
// loads asynchronously in place of the loaded ones (survivors stay), the
// screen's bar follows the load's progress once per frame, and the screen
// closes when the new scene is active and awake.
//
// A scene that cannot be loaded (a broken data file) leaves the old scene in
// place; the routine then reports it through OnLoadFailed (the executable
// ends the run with the message) and throws, which ends the state's entry.
//
// Main thread; the routine runs on the persistent scheduling host.
#include "engine/core/Routine.h"

#include <functional>
#include <string>

namespace Game::Core::States {

/// Loads sceneName behind the loading screen; yield it from an entry routine.
Engine::Core::Routine LoadScene(std::string sceneName);

/// Called with the scene's name and the error when a state's scene fails to
/// load; none: only logged. Set by the executable.
void SetOnLoadFailed(std::function<void(const std::string& scene, const std::string& error)> handler);

} // namespace Game::Core::States
