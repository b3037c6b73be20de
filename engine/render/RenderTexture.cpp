/*
 * Checks a render texture's size when it is made and puts off the framebuffer until the texture or
 * target is asked for.
 */
#include "engine/render/RenderTexture.h"

#include <stdexcept>
#include <utility>

namespace Engine::Render {

RenderTexture::RenderTexture(const RenderTextureDesc& desc, std::string name) : _desc(desc), _name(std::move(name))
{
    if (desc.Width < 1 || desc.Height < 1 || desc.Width > 4096 || desc.Height > 4096)
        throw std::invalid_argument("render texture '" + _name + "': size must be 1..4096 on each side, got " +
                                    std::to_string(desc.Width) + "x" + std::to_string(desc.Height));
}

// Goes through Target(), so even asking for the texture creates the framebuffer and needs a
// current context.
const Gl::Texture* RenderTexture::GlTexture() { return Target().ColourTexture().get(); }

Gl::RenderTarget& RenderTexture::Target()
{
    if (!_target)
        _target = std::make_unique<Gl::RenderTarget>(_desc.Width, _desc.Height);
    return *_target;
}

} // namespace Engine::Render
