/*
 * Holds decoded pixels until GlTexture is first called, then swaps them for a GPU texture.
 */
#include "engine/render/texture/Texture2D.h"

#include <utility>

namespace Engine::Render {

Texture2D::Texture2D(std::string name, Image image, const Gl::TextureParams& params, bool sparkles)
    : _name(std::move(name)),
      _image(std::move(image)),
      _params(params),
      _width(_image.Width),
      _height(_image.Height),
      _sparkles(sparkles)
{
}

std::shared_ptr<Texture2D> Texture2D::Load(const std::string& path, const Gl::TextureParams& params)
{
    return std::make_shared<Texture2D>(path, Image::LoadFile(path), params);
}

const Gl::Texture* Texture2D::GlTexture()
{
    // Runs once, since _gpu is then set. Width and Height still answer after _image is emptied
    // because the constructor copied them.
    if (!_gpu && !_image.Empty()) {
        _gpu = Gl::Texture::FromImage(_image, _params);
        _image = Image{};
    }
    return _gpu.get();
}

} // namespace Engine::Render
