#pragma once
// Engine::Render::RenderTexture — a texture a camera draws into and the UI
// shows (the shop's live item previews, many at once).
//
// Made from a descriptor with no GL; the framebuffer is created the first
// time the renderer draws into it, so scenes that set targets load headless.
// The picture follows GL's row order: v = 0 is its bottom row (see
// Gl::RenderTarget), so a UI quad shows it with v running from 1 at the top.
//
// Main thread.
#include "engine/render/gl/RenderTarget.h"
#include "engine/render/texture/Texture2D.h"

#include <memory>
#include <string>

namespace Engine::Render {

/// Size of a render texture; copying a camera's descriptor makes a twin target.
struct RenderTextureDesc {
    int Width = 256;
    int Height = 256;
};

class RenderTexture final : public TextureSource {
public:
    /// Throws std::invalid_argument for a size outside 1..4096.
    explicit RenderTexture(const RenderTextureDesc& desc, std::string name = "RenderTexture");

    const RenderTextureDesc& Descriptor() const { return _desc; }
    const Gl::Texture* GlTexture() override;
    int Width() const override { return _desc.Width; }
    int Height() const override { return _desc.Height; }
    const std::string& Name() const override { return _name; }

    /// The framebuffer, created on first use; renderer only, context current.
    Gl::RenderTarget& Target();

private:
    RenderTextureDesc _desc;
    std::string _name;
    std::unique_ptr<Gl::RenderTarget> _target;
};

} // namespace Engine::Render
