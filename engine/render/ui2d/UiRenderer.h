#pragma once
// Engine::Render::UiRenderer — the thin GL step under UiBatcher: uploads a
// finished batch into one vertex and one index buffer and issues its draw
// calls over whatever the 3D pass left in the framebuffer.
//
// Owned by the render system next to the batcher; main thread, GL context
// current. Streaming buffers only grow, so a steady UI allocates nothing per
// frame. Blending is ordinary (non-premultiplied) alpha; depth and culling
// are off while the UI draws.
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/Shader.h"
#include "engine/render/gl/Texture.h"
#include "engine/render/ui2d/UiBatcher.h"

#include <memory>

namespace Engine::Render {

class UiRenderer {
public:
    /// Compiles the UI shader and makes the buffers; throws std::runtime_error when GL refuses.
    UiRenderer();

    /// Draws a finished batch onto the bound framebuffer of width × height pixels; returns the draw calls issued.
    int Draw(const UiBatcher& batch, int width, int height);

    /// How the batcher refers to a GL texture (an RGBA image, or R8 coverage).
    static UiTexture Handle(const Gl::Texture& texture);

private:
    Gl::ShaderProgram _program;
    Gl::VertexArray _vertexArray;
    Gl::Buffer _vertices;
    Gl::Buffer _indices;
    std::shared_ptr<Gl::Texture> _white;
    GLint _screenLocation = -1;
    GLint _textureLocation = -1;
};

} // namespace Engine::Render
