#include "engine/render/text/GlyphAtlasTexture.h"

#include "engine/render/ui2d/UiRenderer.h"

namespace Engine::Render {

UiTexture GlyphAtlasTexture::Sync(GlyphAtlas& atlas, bool mayRemake)
{
    if (!_texture || (mayRemake && _generation != atlas.SizeGeneration())) {
        Gl::TextureParams params;
        params.PixelFormat = Gl::TextureParams::Format::R8;
        params.WrapMode = Gl::TextureParams::Wrap::Clamp;
        // Glyph quads sit on whole pixels at their baked size, so bilinear
        // sampling reads texel centres; no mipmaps, which would blur the
        // atlas's neighbours into each other.
        params.Linear = true;
        params.Mipmaps = false;
        _texture = std::make_unique<Gl::Texture>(atlas.Width(), atlas.Height(), atlas.Pixels().data(), params);
        _generation = atlas.SizeGeneration();
        atlas.ClearDirty();
    } else if (_generation == atlas.SizeGeneration() && atlas.DirtyBottom() > atlas.DirtyTop()) {
        // Whole rows are contiguous in the atlas, so the band uploads without a copy.
        const int top = atlas.DirtyTop();
        _texture->Update(0, top, atlas.Width(), atlas.DirtyBottom() - top,
                         atlas.Pixels().data() +
                             static_cast<std::size_t>(top) * static_cast<std::size_t>(atlas.Width()));
        atlas.ClearDirty();
    }
    return UiRenderer::Handle(*_texture);
}

UiRect GlyphAtlasTexture::SolidUv(const GlyphAtlas& atlas)
{
    const AtlasRegion solid = atlas.SolidRegion();
    const float w = static_cast<float>(atlas.Width());
    const float h = static_cast<float>(atlas.Height());
    return {static_cast<float>(solid.X) / w, static_cast<float>(solid.Y) / h, static_cast<float>(solid.Width) / w,
            static_cast<float>(solid.Height) / h};
}

} // namespace Engine::Render
