#pragma once
// DebugLine — one coloured line segment of the physics debug view (collider
// outlines, contact points). The renderer draws them as they come; nothing
// here knows about GL.
#include "engine/math/Types.h"

namespace Engine::Physics {

struct DebugLine {
    Math::Vec3 From{0.0f};
    Math::Vec3 To{0.0f};
    Math::Vec3 Colour{1.0f}; ///< Linear RGB 0..1.
};

} // namespace Engine::Physics
