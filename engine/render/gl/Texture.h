#pragma once
// Engine::Render::Gl::Texture — a 2D GPU texture (RGBA8 or single-channel R8).
//
// Shared through std::shared_ptr by materials, the UI and render targets; the
// GL texture is deleted with the last owner. Main thread, context current.
#include "engine/render/gl/Gl.h"
#include "engine/render/texture/Image.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine::Render::Gl {

/// How a texture is sampled.
struct TextureParams {
    enum class Format : std::uint8_t { Rgba8, R8 };
    enum class Wrap : std::uint8_t { Clamp, Repeat };
    Format PixelFormat = Format::Rgba8;
    Wrap WrapMode = Wrap::Repeat;
    bool Linear = true;  ///< Bilinear filtering; false for pixel-exact sampling.
    bool Mipmaps = true; ///< Builds mipmaps on upload (trilinear when Linear).
};

class Texture {
public:
    /// Uploads pixels (4 bytes a pixel for Rgba8, 1 for R8; rows top first;
    /// nullptr leaves the contents undefined, for render targets and atlases).
    Texture(int width, int height, const std::uint8_t* pixels, const TextureParams& params = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// A texture made from an image.
    static std::shared_ptr<Texture> FromImage(const Image& image, const TextureParams& params = {});
    /// Loads a PNG file into a texture; throws std::runtime_error naming the file.
    static std::shared_ptr<Texture> Load(const std::string& path, const TextureParams& params = {});
    /// A 1x1 texture of one colour; materials without a texture sample this one.
    static std::shared_ptr<Texture> Solid(const glm::vec4& colour);
    /// A texture with its mipmaps made by the caller: levels[0] is the full
    /// size, each next level half the one before (at least 1 pixel) down to
    /// the last given. For pictures the program draws itself, where drawing
    /// each level is exact and cheap; glGenerateMipmap is not cheap
    /// everywhere (a software rasteriser compiles a blit shader for it the
    /// first time, a tenth of a second at start-up). Update does not rebuild them.
    static std::shared_ptr<Texture> WithLevels(const std::vector<Image>& levels, const TextureParams& params = {});

    /// Replaces a rectangle of pixels (same layout as the constructor's); mipmaps
    /// are rebuilt when the texture has them.
    void Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    /// Binds to a texture unit (0-based).
    void Bind(int unit) const;
    /// Between two mipmap levels: blend both (trilinear, true) or take the
    /// nearer one (bilinear). Bilinear reads half the texels, which a
    /// software rasteriser feels on every textured pixel; the seams between
    /// levels it leaves are soft on our snow. Only filtered textures with
    /// mipmaps change; binds the texture when it does. Sampling state, not
    /// contents: the renderer sets it from its quality before drawing.
    void SetTrilinear(bool trilinear) const;

    GLuint Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    const TextureParams& Params() const { return _params; }

private:
    GLuint _id = 0;
    int _width = 0;
    int _height = 0;
    TextureParams _params;
    bool _hasLevels = false;
    mutable bool _trilinear = true;
};

} // namespace Engine::Render::Gl
