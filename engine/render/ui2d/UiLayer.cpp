#include "engine/render/ui2d/UiLayer.h"

namespace Engine::Render {

UiLayer::UiLayer(std::shared_ptr<Font> font) : _font(font ? std::move(font) : Font::SharedDefault()) {}

UiBatcher& UiLayer::BeginFrame()
{
    _atlas = _atlasTexture.Sync(_font->Atlas());
    _batch.Begin();
    _batch.SetSolidSource(_atlas, GlyphAtlasTexture::SolidUv(_font->Atlas()));
    return _batch;
}

int UiLayer::EndFrame(int width, int height)
{
    // Glyphs baked since BeginFrame reach the texture now; a grown atlas
    // waits a frame, since this batch points at the current texture.
    _atlasTexture.Sync(_font->Atlas(), false);
    _batch.Finish();
    return _renderer.Draw(_batch, width, height);
}

} // namespace Engine::Render
