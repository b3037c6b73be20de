#pragma once
// Engine::Render::Frustum — the six planes of a view-projection matrix, for
// culling boxes before they cost a draw call. Works for any projection that
// maps to GL's -1..1 clip cube, perspective or orthographic.
#include "engine/math/Types.h"

#include <array>

namespace Engine::Render {

struct Bounds {
    Math::Vec3 Min{0.0f};
    Math::Vec3 Max{0.0f};

    /// The box around this one after a transform (its eight corners moved).
    Bounds Transformed(const Math::Mat4& transform) const;
    /// Grows to include another box.
    void Include(const Bounds& other);
};

class Frustum {
public:
    explicit Frustum(const Math::Mat4& viewProjection);
    /// False only when the box lies wholly outside one plane.
    bool Intersects(const Bounds& box) const;

private:
    std::array<Math::Vec4, 6> _planes;
};

} // namespace Engine::Render
