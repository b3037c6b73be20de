/*
 * Passes the frame loop's input phase and scene starts on to Input, using unscaled time.
 */
#include "engine/platform/InputSystem.h"

#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace Engine::Platform {

void InputSystem::OnInput() { _input.Update(Core::Time::UnscaledNow()); }

void InputSystem::OnSceneLoaded(Core::Scene& scene) { _input.SceneStarted(scene.Name()); }

} // namespace Engine::Platform
