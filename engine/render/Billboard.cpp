/*
 * Turns an object along the camera's view direction or the line from the camera to it, flattened
 * when Upright.
 */
#include "engine/render/Billboard.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

#include <glm/geometric.hpp>

namespace Engine::Render {

void Billboard::Face(const Camera& camera)
{
    Core::Transform& self = GetTransform();
    const Core::Transform& eye = camera.GetTransform();
    Math::Vec3 direction = ScreenAligned ? eye.Forward() : self.Position() - eye.Position();
    if (Upright)
        direction.y = 0.0f;
    // Without a usable direction, as for an upright billboard straight below the camera, the old
    // rotation stays.
    if (glm::length(direction) < 1e-5f)
        return;
    self.LookAt(self.Position() + direction, Upright ? Math::Vec3(0.0f, 1.0f, 0.0f) : eye.Up());
}

} // namespace Engine::Render
