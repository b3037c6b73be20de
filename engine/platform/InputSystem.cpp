#include "engine/platform/InputSystem.h"

#include "engine/core/Time.h"

namespace Engine::Platform {

void InputSystem::OnInput() { _input.Update(Core::Time::UnscaledNow()); }

} // namespace Engine::Platform
