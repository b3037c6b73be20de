/*
 * Keeps an offscreen buffer of the window's size, draws the 3D view into its lower left part and
 * stretches that part over the window. A frame calls Prepare, Bind, the view's draws and then
 * DrawToWindow; Bind and DrawToWindow use the buffer and sizes that Prepare set.
 */
#include "engine/render/SceneTarget.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

int SceneTarget::Scaled(int size, float scale)
{
    const float s = std::clamp(scale, c_minScale, c_maxScale);
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * s)));
}

void SceneTarget::Prepare(int windowWidth, int windowHeight, float scale)
{
    if (!_target || windowWidth != _windowWidth || windowHeight != _windowHeight) {
        _target.reset(); // free the old buffer before the new one is made
        _target = std::make_unique<Gl::RenderTarget>(windowWidth, windowHeight);
        _windowWidth = windowWidth;
        _windowHeight = windowHeight;
    }
    // A scale change alters only these sizes: 1920x1080 at 0.75 gives 1440x810.
    _width = Scaled(windowWidth, scale);
    _height = Scaled(windowHeight, scale);
}

void SceneTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _target->Framebuffer());
    glViewport(0, 0, _width, _height);
}

void SceneTarget::DrawToWindow()
{
    // Made on first use; the sampler unit is program state, so setting it once is enough.
    if (!_upscale) {
        _upscale = std::make_unique<UpscaleProgram>();
        _vao = std::make_unique<Gl::VertexArray>();
        _upscale->Program.Use();
        glUniform1i(_upscale->Source, 0);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _windowWidth, _windowHeight);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    _upscale->Program.Use();
    // The share of the buffer that was drawn, taken from the rounded sizes: 1440 / 1920 = 0.75.
    glUniform2f(_upscale->UvScale, static_cast<float>(_width) / static_cast<float>(_windowWidth),
                static_cast<float>(_height) / static_cast<float>(_windowHeight));
    _target->ColourTexture()->Bind(0);
    _vao->Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
}

} // namespace Engine::Render
