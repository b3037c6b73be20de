#pragma once
// Engine::Render::Gl::Buffer and VertexArray — RAII for GL buffer and vertex
// array objects.
//
// Streaming buffers (trails, particles, UI quads) call Upload every frame: the
// store only grows, and a same-or-smaller upload reuses it with
// glBufferSubData, so the draw path makes no GL allocations once warmed up.
// Main thread, context current.
#include "engine/render/gl/Gl.h"

#include <cstddef>

namespace Engine::Render::Gl {

class Buffer {
public:
    /// target: GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER; usage: GL_STATIC_DRAW,
    /// GL_DYNAMIC_DRAW or GL_STREAM_DRAW.
    Buffer(GLenum target, GLenum usage);
    ~Buffer();
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    /// Binds the buffer to its target.
    void Bind() const;
    /// Binds and fills the buffer from offset 0, growing its store when needed.
    void Upload(const void* data, std::size_t bytes);

    GLuint Id() const { return _id; }
    /// Bytes of the GPU store (not of the last upload).
    std::size_t Capacity() const { return _capacity; }

private:
    GLuint _id = 0;
    GLenum _target;
    GLenum _usage;
    std::size_t _capacity = 0;
};

class VertexArray {
public:
    VertexArray();
    ~VertexArray();
    VertexArray(const VertexArray&) = delete;
    VertexArray& operator=(const VertexArray&) = delete;

    /// Binds the vertex array (attribute bindings are recorded into it).
    void Bind() const;
    /// Describes float attribute `index` of the bound GL_ARRAY_BUFFER.
    static void FloatAttribute(GLuint index, int components, std::size_t stride, std::size_t offset,
                               GLenum type = GL_FLOAT, bool normalised = false);

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

} // namespace Engine::Render::Gl
