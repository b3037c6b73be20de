#pragma once
// Engine::Render::GlyphAtlasTexture — the GL copy of a font's glyph atlas:
// the thin step between the CPU-only text layer and the UI renderer.
//
// Owned beside the Font it mirrors; main thread, GL context current. Sync
// once a frame before drawing: it uploads only the rows baked since the last
// call, and remakes the texture only when the atlas has grown.
#include "engine/render/gl/Texture.h"
#include "engine/render/text/GlyphAtlas.h"
#include "engine/render/ui2d/UiBatcher.h"

#include <cstdint>
#include <memory>

namespace Engine::Render {

class GlyphAtlasTexture {
public:
    /// Brings the texture up to date with the atlas; returns the handle to draw text with.
    /// With mayRemake false a grown atlas waits for the next call, so that draws
    /// already batched with the current texture stay valid.
    UiTexture Sync(GlyphAtlas& atlas, bool mayRemake = true);
    /// The UV rectangle of the atlas's solid block, for UiBatcher::SetSolidSource.
    static UiRect SolidUv(const GlyphAtlas& atlas);

private:
    std::unique_ptr<Gl::Texture> _texture;
    std::uint32_t _generation = 0;
};

} // namespace Engine::Render
