/*
 * Ties GL buffer and vertex array names to object lifetime, and gives buffers a store that grows
 * on demand and never shrinks.
 */
#include "engine/render/gl/Buffer.h"

#include <cstdint>

namespace Engine::Render::Gl {

Buffer::Buffer(GLenum target, GLenum usage) : _target(target), _usage(usage) { glGenBuffers(1, &_id); }

Buffer::~Buffer()
{
    // GL calls need a current context, so an object that outlives it skips the delete.
    if (_id != 0 && HasContext())
        glDeleteBuffers(1, &_id);
}

void Buffer::Bind() const { glBindBuffer(_target, _id); }

void Buffer::Upload(const void* data, std::size_t bytes)
{
    glBindBuffer(_target, _id);
    // A first upload of 1000 bytes allocates 1500, and later ones up to 1500 reuse that store. The
    // null pointer only sizes it; the data follows below.
    if (bytes > _capacity) {
        // Grow by half again, so a slowly growing stream reallocates rarely.
        const std::size_t capacity = bytes + bytes / 2;
        glBufferData(_target, static_cast<GLsizeiptr>(capacity), nullptr, _usage);
        _capacity = capacity;
    }
    if (bytes > 0)
        glBufferSubData(_target, 0, static_cast<GLsizeiptr>(bytes), data);
}

VertexArray::VertexArray() { glGenVertexArrays(1, &_id); }

VertexArray::~VertexArray()
{
    if (_id != 0 && HasContext())
        glDeleteVertexArrays(1, &_id);
}

void VertexArray::Bind() const { glBindVertexArray(_id); }

void VertexArray::FloatAttribute(GLuint index, int components, std::size_t stride, std::size_t offset, GLenum type,
                                 bool normalised)
{
    glEnableVertexAttribArray(index);
    // The last argument is a byte offset into the bound GL_ARRAY_BUFFER, passed as a pointer
    // because the GL signature demands one.
    glVertexAttribPointer(index, components, type, normalised ? GL_TRUE : GL_FALSE, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(static_cast<std::uintptr_t>(offset)));
}

} // namespace Engine::Render::Gl
