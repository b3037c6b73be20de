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
    _width = Scaled(windowWidth, scale);
    _height = Scaled(windowHeight, scale);
}

void SceneTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _target->Framebuffer());
    glViewport(0, 0, _width, _height);
}

void SceneTarget::BlitToWindow() const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _target->Framebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, _windowWidth, _windowHeight, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

} // namespace Engine::Render
