#pragma once
// Engine::Render::DebugLines — coloured line segments drawn over the 3D view
// of the main camera, for debug views such as collider outlines. Whoever owns
// the data (the game connects the physics view) refills the list every frame;
// the renderer takes plain segments and knows nothing of where they came from.
//
// DebugLines is the list, kept by the RenderSystem with or without graphics.
// DebugLineDrawer draws it: one streamed vertex buffer, one draw call, no
// depth test, so outlines inside or behind solid meshes still show. Both keep
// their storage between frames, so a steady list allocates nothing once warm.
//
// Main thread; DebugLineDrawer only while a GL context is current.
#include "engine/math/Types.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Shader.h"

#include <cstdint>
#include <vector>

namespace Engine::Render {

/// One end of a segment: world position and a packed RGBA8 colour (R in the lowest byte).
struct LineVertex {
    Math::Vec3 Position;
    std::uint32_t Colour;
};

class DebugLines {
public:
    /// Forgets every segment, keeping the storage.
    void Clear() { _vertices.clear(); }
    /// Adds a segment in world space; colour is linear RGB 0..1.
    void Add(const Math::Vec3& from, const Math::Vec3& to, const Math::Vec3& colour);
    /// Number of segments.
    std::size_t Count() const { return _vertices.size() / 2; }
    bool Empty() const { return _vertices.empty(); }
    /// Two vertices per segment, in the order they were added.
    const std::vector<LineVertex>& Vertices() const { return _vertices; }

private:
    std::vector<LineVertex> _vertices;
};

class DebugLineDrawer {
public:
    /// Compiles the line shader; throws std::runtime_error when the driver refuses it.
    DebugLineDrawer();
    DebugLineDrawer(const DebugLineDrawer&) = delete;
    DebugLineDrawer& operator=(const DebugLineDrawer&) = delete;

    /// Draws every segment into the bound framebuffer in one call; returns the draw calls made (0 or 1).
    int Draw(const DebugLines& lines, const Math::Mat4& viewProjection);

private:
    Gl::ShaderProgram _program;
    GLint _viewProjection = -1;
    Gl::VertexArray _vao;
    Gl::Buffer _vertices{GL_ARRAY_BUFFER, GL_STREAM_DRAW};
};

} // namespace Engine::Render
