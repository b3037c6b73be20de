/*
 * Tests boxes against planes cut from a view-projection matrix; a box must be in the space that
 * matrix takes as input, so a local one goes through Transformed first.
 */
#include "engine/render/Frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace Engine::Render {

Bounds Bounds::Transformed(const Math::Mat4& transform) const
{
    // Arvo's method: the new extent from the absolute matrix, no corners needed.
    const Math::Vec3 centre = (Min + Max) * 0.5f;
    const Math::Vec3 extent = (Max - Min) * 0.5f;
    const Math::Vec3 newCentre = Math::Vec3(transform * Math::Vec4(centre, 1.0f));
    Math::Vec3 newExtent(0.0f);
    // A quarter turn about Z makes an extent of (1, 2, 0) into (2, 1, 0); without the absolute
    // values a -1 entry would shrink the box.
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            newExtent[r] += std::abs(transform[c][r]) * extent[c];
    return {newCentre - newExtent, newCentre + newExtent};
}

void Bounds::Include(const Bounds& other)
{
    Min = glm::min(Min, other.Min);
    Max = glm::max(Max, other.Max);
}

Frustum::Frustum(const Math::Mat4& m)
{
    // glm stores columns, so the transpose makes t[i] row i; clip x >= -w then reads dot(t[3] +
    // t[0], point) >= 0.
    const Math::Mat4 t = glm::transpose(m);
    _planes = {t[3] + t[0], t[3] - t[0], t[3] + t[1], t[3] - t[1], t[3] + t[2], t[3] - t[2]};
}

bool Frustum::Intersects(const Bounds& box) const
{
    for (const auto& p : _planes) {
        // The corner furthest along the plane's normal.
        const Math::Vec3 corner(p.x >= 0.0f ? box.Max.x : box.Min.x, p.y >= 0.0f ? box.Max.y : box.Min.y,
                                p.z >= 0.0f ? box.Max.z : box.Min.z);
        // The planes are not normalised, so the sum is good for its sign, not as a distance.
        if (p.x * corner.x + p.y * corner.y + p.z * corner.z + p.w < 0.0f)
            return false;
    }
    return true;
}

} // namespace Engine::Render
