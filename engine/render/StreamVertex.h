#pragma once
// Engine::Render::StreamVertex — the vertex of geometry rebuilt every frame
// (trails, particles): world position, uv and a packed colour. Effects append
// to shared arrays that the renderer streams to the GPU in one draw per
// texture and blend mode.
#include "engine/math/Types.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Engine::Render {

struct StreamVertex {
    Math::Vec3 Position;
    Math::Vec2 Uv;
    std::uint32_t Colour; ///< RGBA8, R in the lowest byte (GL_UNSIGNED_BYTE order).

    /// Packs a 0..1 colour.
    static std::uint32_t Pack(const Math::Vec4& c)
    {
        auto b = [](float v) { return static_cast<std::uint32_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
        return b(c.r) | (b(c.g) << 8) | (b(c.b) << 16) | (b(c.a) << 24);
    }
};

/// Arrays that effects append their triangles to; cleared, never shrunk, each frame.
struct StreamGeometry {
    std::vector<StreamVertex> Vertices;
    std::vector<std::uint32_t> Indices;

    void Clear()
    {
        Vertices.clear();
        Indices.clear();
    }
    /// Adds the quad a-b-c-d (any winding: effects are drawn two-sided).
    void AddQuad(const StreamVertex& a, const StreamVertex& b, const StreamVertex& c, const StreamVertex& d)
    {
        const auto first = static_cast<std::uint32_t>(Vertices.size());
        Vertices.push_back(a);
        Vertices.push_back(b);
        Vertices.push_back(c);
        Vertices.push_back(d);
        Indices.insert(Indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
    }
};

} // namespace Engine::Render
