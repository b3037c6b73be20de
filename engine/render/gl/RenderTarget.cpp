/*
 * Builds a framebuffer from a colour texture and a depth renderbuffer, and owns the framebuffer
 * and depth names. The constructor puts back the framebuffer binding it found, but Bind replaces
 * both framebuffer and viewport, so callers must restore their own afterwards.
 */
#include "engine/render/gl/RenderTarget.h"

#include <stdexcept>
#include <string>

namespace Engine::Render::Gl {

RenderTarget::RenderTarget(int width, int height) : _width(width), _height(height)
{
    TextureParams params;
    params.WrapMode = TextureParams::Wrap::Clamp;
    // Only level 0 is attached, so smaller levels would not follow what is drawn.
    params.Mipmaps = false;
    _colour = std::make_shared<Texture>(width, height, nullptr, params);

    glGenRenderbuffers(1, &_depth);
    glBindRenderbuffer(GL_RENDERBUFFER, _depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);

    // Saved so that creating a target while another is bound does not redirect the draws that
    // follow.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _colour->Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        // The destructor does not run when a constructor throws, so the raw names are deleted by
        // hand; the texture member releases itself.
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_depth);
        throw std::runtime_error("render target " + std::to_string(width) + "x" + std::to_string(height) +
                                 ": framebuffer incomplete (status " + std::to_string(status) + ")");
    }
}

RenderTarget::~RenderTarget()
{
    if (!HasContext())
        return;
    if (_framebuffer != 0)
        glDeleteFramebuffers(1, &_framebuffer);
    if (_depth != 0)
        glDeleteRenderbuffers(1, &_depth);
}

void RenderTarget::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, _width, _height);
}

} // namespace Engine::Render::Gl
