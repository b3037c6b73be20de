#pragma once
// Engine::Render::TextureSource and Texture2D — textures as the game holds
// them: decoded or generated pixels that reach the GPU when first drawn.
//
// Components and materials keep textures through std::shared_ptr<TextureSource>
// and never touch GL, so the same scene runs headless (no context, nothing is
// ever uploaded). The renderer and the UI ask GlTexture() while drawing.
// RenderTexture (a camera's target) is the other kind of source.
//
// Main thread.
#include "engine/render/gl/Texture.h"
#include "engine/render/texture/Image.h"

#include <memory>
#include <string>

namespace Engine::Render {

class TextureSource {
public:
    virtual ~TextureSource() = default;
    /// The GPU texture, created on first use; nullptr when there is nothing to
    /// show yet. Only with a current GL context.
    virtual const Gl::Texture* GlTexture() = 0;
    /// Pixel size (0 while unknown).
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    /// A name for logs (the file, or what generated it).
    virtual const std::string& Name() const = 0;
    /// Whether the alpha channel is a sparkle mask (generated snow): lit
    /// surfaces with it glint in the sun instead of reading it as coverage.
    virtual bool Sparkles() const { return false; }
};

class Texture2D final : public TextureSource {
public:
    /// A texture from pixels, uploaded on first use with `params`.
    Texture2D(std::string name, Image image, const Gl::TextureParams& params = {}, bool sparkles = false);
    /// Loads a PNG now (decoding needs no GL); throws std::runtime_error naming the file.
    static std::shared_ptr<Texture2D> Load(const std::string& path, const Gl::TextureParams& params = {});

    const Gl::Texture* GlTexture() override;
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    const std::string& Name() const override { return _name; }
    bool Sparkles() const override { return _sparkles; }
    /// The pixels, until uploaded (the upload frees them: phones are short of memory).
    const Image& Pixels() const { return _image; }

private:
    std::string _name;
    Image _image;
    Gl::TextureParams _params;
    int _width;
    int _height;
    bool _sparkles;
    std::shared_ptr<Gl::Texture> _gpu;
};

} // namespace Engine::Render
