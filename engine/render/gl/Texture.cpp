/*
 * Uploads pixels into 2D GL textures and sets how they are sampled. The factory functions all end
 * in the constructor, which creates the texture, fills level 0 and leaves it bound to the active
 * unit; WithLevels relies on that binding to add its further levels. Whether mipmaps exist decides
 * the minification filter, whether Update regenerates them, and whether SetTrilinear has anything
 * to switch.
 */
#include "engine/render/gl/Texture.h"

#include <algorithm>
#include <stdexcept>

namespace Engine::Render::Gl {

namespace {
// GL ES takes only matching pairs of internal and pixel format, so this function and the next must
// change together.
GLenum InternalFormat(TextureParams::Format f) { return f == TextureParams::Format::R8 ? GL_R8 : GL_RGBA8; }
GLenum PixelFormat(TextureParams::Format f) { return f == TextureParams::Format::R8 ? GL_RED : GL_RGBA; }
} // namespace

Texture::Texture(int width, int height, const std::uint8_t* pixels, const TextureParams& params)
    : _width(width), _height(height), _params(params)
{
    // Checked before glGenTextures: a constructor that throws gets no destructor call, so a name
    // made earlier would leak.
    if (width <= 0 || height <= 0)
        throw std::runtime_error("texture: invalid size " + std::to_string(width) + "x" + std::to_string(height));
    glGenTextures(1, &_id);
    glBindTexture(GL_TEXTURE_2D, _id);
    // R8 rows are not 4-byte aligned in general.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(InternalFormat(params.PixelFormat)), width, height, 0,
                 PixelFormat(params.PixelFormat), GL_UNSIGNED_BYTE, pixels);
    const GLint wrap = params.WrapMode == TextureParams::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    const GLint mag = params.Linear ? GL_LINEAR : GL_NEAREST;
    // Only minification can read mipmaps; the magnification filter stays plain. With Mipmaps on
    // and null pixels the texture is incomplete until Update generates the levels.
    GLint min = mag;
    if (params.Mipmaps)
        min = params.Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    if (params.Mipmaps && pixels != nullptr)
        glGenerateMipmap(GL_TEXTURE_2D);
    // Nearest filtering is left out, so SetTrilinear never turns a pixel-exact texture into a
    // blended one.
    _hasLevels = params.Mipmaps && params.Linear;
}

Texture::~Texture()
{
    // A texture can outlive the window (held by a material at shutdown); GL
    // calls without a context would crash, and the context took the texture with it.
    if (_id != 0 && HasContext())
        glDeleteTextures(1, &_id);
}

std::shared_ptr<Texture> Texture::FromImage(const Image& image, const TextureParams& params)
{
    // Image pixels are uploaded as four bytes each, so a caller's R8 setting is overridden.
    TextureParams rgba = params;
    rgba.PixelFormat = TextureParams::Format::Rgba8;
    return std::make_shared<Texture>(image.Width, image.Height, image.Pixels.data(), rgba);
}

std::shared_ptr<Texture> Texture::Load(const std::string& path, const TextureParams& params)
{
    return FromImage(Image::LoadFile(path), params);
}

std::shared_ptr<Texture> Texture::Solid(const glm::vec4& colour)
{
    TextureParams params;
    params.Mipmaps = false;
    params.Linear = false;
    return FromImage(Image::Filled(1, 1, colour), params);
}

std::shared_ptr<Texture> Texture::WithLevels(const std::vector<Image>& levels, const TextureParams& params)
{
    if (levels.empty())
        throw std::runtime_error("texture: no mipmap levels given");
    // Each side halves rounding down and stops at 1: after 5x2 comes 2x1, then 1x1. GL treats a
    // chain with other sizes as incomplete.
    for (std::size_t i = 1; i < levels.size(); ++i) {
        const int width = std::max(1, levels[i - 1].Width / 2);
        const int height = std::max(1, levels[i - 1].Height / 2);
        if (levels[i].Width != width || levels[i].Height != height)
            throw std::runtime_error("texture: mipmap level " + std::to_string(i) + " is " +
                                     std::to_string(levels[i].Width) + "x" + std::to_string(levels[i].Height) +
                                     ", expected " + std::to_string(width) + "x" + std::to_string(height));
    }
    TextureParams own = params;
    own.PixelFormat = TextureParams::Format::Rgba8;
    own.Mipmaps = false; // made here, not generated
    auto texture = std::make_shared<Texture>(levels[0].Width, levels[0].Height, levels[0].Pixels.data(), own);
    // No bind is needed here, as the constructor has just bound this texture.
    for (std::size_t i = 1; i < levels.size(); ++i)
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), GL_RGBA8, levels[i].Width, levels[i].Height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, levels[i].Pixels.data());
    // The chain may stop before 1x1. Naming the last level, 2 for three images, keeps the texture
    // complete without the smaller ones.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size() - 1));
    // The constructor saw Mipmaps off and chose a plain filter, so the mipmapped one is set here.
    if (levels.size() > 1)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        params.Linear ? GL_LINEAR_MIPMAP_LINEAR : GL_NEAREST_MIPMAP_NEAREST);
    texture->_hasLevels = levels.size() > 1 && params.Linear;
    return texture;
}

void Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels)
{
    glBindTexture(GL_TEXTURE_2D, _id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, PixelFormat(_params.PixelFormat), GL_UNSIGNED_BYTE, pixels);
    // False for textures from WithLevels, whose smaller levels keep their old contents.
    if (_params.Mipmaps)
        glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit) const
{
    // The unit stays active afterwards, so later binds and uploads act on it.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, _id);
}

void Texture::SetTrilinear(bool trilinear) const
{
    // Returning early saves the bind and the GL call when the filter already matches.
    if (!_hasLevels || trilinear == _trilinear)
        return;
    glBindTexture(GL_TEXTURE_2D, _id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    trilinear ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
    _trilinear = trilinear;
}

} // namespace Engine::Render::Gl
