#include "engine/core/SceneSource.h"

#include <stdexcept>

namespace Engine::Core {

void CodeSceneSource::BuildScene(std::string_view name, World& world)
{
    auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        throw std::runtime_error("scene '" + std::string(name) + "' is not defined in code");
    }
    it->second(world);
}

} // namespace Engine::Core
