#pragma once
// Engine::Render::SceneTarget — where the window's 3D view is drawn when the
// render scale is below 1: an offscreen colour and depth buffer the size of
// the window, of which the view uses the scaled part, stretched onto the
// window afterwards. The UI is drawn after that, straight into the window,
// so text and buttons stay sharp at any scale.
//
// Why a window-sized buffer with a smaller viewport rather than a buffer of
// the scaled size: the dynamic scale changes often, and reallocating GPU
// memory every time it moves would cost more than it saves. The buffer is
// only remade when the window's size changes.
//
// Owned by the Renderer. Main thread, context current.
#include "engine/render/Shaders.h"
#include "engine/render/gl/Buffer.h"
#include "engine/render/gl/RenderTarget.h"

#include <memory>

namespace Engine::Render {

class SceneTarget {
public:
    /// The lowest and highest render scale.
    static constexpr float c_minScale = 0.5f;
    static constexpr float c_maxScale = 1.0f;

    /// `size` scaled, rounded, at least 1 pixel.
    static int Scaled(int size, float scale);

    /// Makes the buffer fit the window and sets the scale of the next frame.
    void Prepare(int windowWidth, int windowHeight, float scale);
    /// Binds the buffer with the viewport on its scaled part.
    void Bind() const;
    /// Stretches the scaled part over the whole window (framebuffer 0), filtered.
    /// Drawn as a textured triangle rather than glBlitFramebuffer: a software
    /// rasteriser blits on the calling thread, and that cost more than the
    /// pixels it saved.
    void DrawToWindow();

    /// The scaled size of the 3D view.
    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    std::unique_ptr<Gl::RenderTarget> _target;
    std::unique_ptr<UpscaleProgram> _upscale;
    std::unique_ptr<Gl::VertexArray> _vao;
    int _windowWidth = 0;
    int _windowHeight = 0;
    int _width = 0;
    int _height = 0;
};

} // namespace Engine::Render
