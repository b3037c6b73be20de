#pragma once
// Engine::Render::Gl::RenderTarget — a framebuffer with a colour texture and a
// depth buffer, for cameras that render into a texture the UI shows.
//
// The colour texture follows GL's convention: its first row is the bottom of
// the picture, so a UI quad showing it samples v from 1 (top) to 0 (bottom).
// Main thread, context current.
#include "engine/render/gl/Gl.h"
#include "engine/render/gl/Texture.h"

#include <memory>

namespace Engine::Render::Gl {

class RenderTarget {
public:
    /// Creates a complete framebuffer of the given size; throws std::runtime_error
    /// when the driver rejects it.
    RenderTarget(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    /// Binds the framebuffer and sets the viewport to cover it.
    void Bind() const;
    /// The colour texture (shared, so the UI can hold it beyond the target).
    const std::shared_ptr<Texture>& ColourTexture() const { return _colour; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    GLuint Framebuffer() const { return _framebuffer; }

private:
    int _width;
    int _height;
    GLuint _framebuffer = 0;
    GLuint _depth = 0;
    std::shared_ptr<Texture> _colour;
};

} // namespace Engine::Render::Gl
