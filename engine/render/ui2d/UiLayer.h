#pragma once
// Engine::Render::UiLayer — everything the UI needs to draw over the 3D view,
// in one place: the game's font with its atlas texture, the batcher and its
// GL renderer. The render system owns one; the UI toolkit (and the test
// scene's labels) draw into Batch() between BeginFrame and EndFrame.
//
// Main thread, GL context current for BeginFrame/EndFrame. Lay labels out
// before BeginFrame (in the frame updates): a label that needs the atlas to
// grow after it shows from the next frame on.
#include "engine/render/text/Font.h"
#include "engine/render/text/GlyphAtlasTexture.h"
#include "engine/render/ui2d/UiBatcher.h"
#include "engine/render/ui2d/UiRenderer.h"

#include <memory>

namespace Engine::Render {

class UiLayer {
public:
    /// Draws text with the given font (the shared UI font when null, Font::SharedDefault).
    explicit UiLayer(std::shared_ptr<Font> font = nullptr);

    /// The font every label lays out with.
    Font& TextFont() { return *_font; }
    /// Uploads glyphs baked since the last frame and starts a batch in which
    /// solid rectangles sample the atlas, so panels and labels share draws.
    UiBatcher& BeginFrame();
    /// The batch of the current frame.
    UiBatcher& Batch() { return _batch; }
    /// The atlas texture to pass to UiBatcher::DrawText (valid after BeginFrame).
    const UiTexture& TextTexture() const { return _atlas; }
    /// Draws the batch over the framebuffer of width × height pixels; returns its draw calls.
    int EndFrame(int width, int height);

private:
    std::shared_ptr<Font> _font;
    GlyphAtlasTexture _atlasTexture;
    UiTexture _atlas;
    UiBatcher _batch;
    UiRenderer _renderer;
};

} // namespace Engine::Render
