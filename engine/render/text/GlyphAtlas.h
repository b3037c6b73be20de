#pragma once
// Engine::Render::GlyphAtlas — the coverage pixels of every glyph baked so far,
// packed into one single-channel image that becomes one texture, so that all
// text of a screen (every size, outline and the CJK fallback) draws from one
// texture and batches with the UI's solid quads.
//
// Owned by a Font; main thread. CPU only: GlyphAtlasTexture (the thin GL step)
// uploads what changed. Packing is shelf by shelf; when full, the atlas
// doubles (height first, then width) up to its maximum. Growing keeps every
// region's pixel position, so glyph quads laid out earlier stay valid; only
// their normalised UVs change, which is why regions are kept in pixels.
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine::Render {

/// A rectangle of atlas pixels.
struct AtlasRegion {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;
};

class GlyphAtlas {
public:
    static constexpr int c_defaultInitialSize = 512;
    static constexpr int c_defaultMaxSize = 4096;

    /// An empty atlas of initialSize square, growing up to maxSize square.
    explicit GlyphAtlas(int initialSize = c_defaultInitialSize, int maxSize = c_defaultMaxSize);

    /// Copies a coverage bitmap in; nothing when even the largest atlas is full.
    std::optional<AtlasRegion> Insert(int width, int height, const std::uint8_t* coverage);
    /// A small fully covered block: solid quads sample it, so they batch with text.
    AtlasRegion SolidRegion() const { return _solid; }

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// Coverage bytes, Width() per row, top row first.
    const std::vector<std::uint8_t>& Pixels() const { return _pixels; }

    // --- Change tracking for the GL upload -----------------------------------
    /// Bumped whenever the atlas grows (the texture must be made anew).
    std::uint32_t SizeGeneration() const { return _sizeGeneration; }
    /// Rows changed since the last ClearDirty: [DirtyTop, DirtyBottom); empty when equal.
    int DirtyTop() const { return _dirtyTop; }
    int DirtyBottom() const { return _dirtyBottom; }
    /// Marks everything as uploaded.
    void ClearDirty();

private:
    struct Shelf {
        int Y = 0;
        int Height = 0;
        int NextX = 0;
    };

    std::optional<AtlasRegion> Place(int width, int height);
    bool Grow();

    int _width;
    int _height;
    int _maxSize;
    std::vector<std::uint8_t> _pixels;
    std::vector<Shelf> _shelves;
    AtlasRegion _solid;
    std::uint32_t _sizeGeneration = 0;
    int _dirtyTop = 0;
    int _dirtyBottom = 0;
};

} // namespace Engine::Render
