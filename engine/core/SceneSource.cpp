/*
 * Wraps a scene build in a one-step load plan and builds code scenes by name lookup.
 */
#include "engine/core/SceneSource.h"

#include <stdexcept>

namespace Engine::Core {

SceneLoadPlan ISceneSource::PlanLoad(std::string_view name)
{
    SceneLoadPlan plan;
    // Keeps its own copy of the name, since the view may die before Build runs; the source itself
    // must outlive the plan.
    plan.Build = [this, scene = std::string(name)](World& world) { BuildScene(scene, world); };
    return plan;
}

void CodeSceneSource::BuildScene(std::string_view name, World& world)
{
    auto it = _scenes.find(name);
    if (it == _scenes.end()) {
        throw std::runtime_error("scene '" + std::string(name) + "' is not defined in code");
    }
    it->second(world);
}

} // namespace Engine::Core
