#pragma once
// The vector, rotation and matrix types of the whole code base.
//
// Space: X right, Y up, Z forward, a left-handed frame. A positive rotation
// about +Y turns +Z towards +X. Angles in game code are degrees. Handedness is
// dealt with only in the view and projection matrices (engine/render).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine::Math {
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
} // namespace Engine::Math
