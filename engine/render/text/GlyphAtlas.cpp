/*
 * Packs coverage bitmaps into one single-channel image, in horizontal shelves filled from left to
 * right. Insert looks for a place, grows the image until there is one or the maximum is reached,
 * then copies the rows in. Regions are never freed or moved, so their pixel coordinates stay valid
 * as the atlas grows. The dirty rows and the size generation record what has changed for whoever
 * uploads the image.
 */
#include "engine/render/text/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace Engine::Render {

namespace {
// One empty pixel between glyphs keeps bilinear filtering from bleeding a
// neighbour into a glyph's edge.
constexpr int c_padding = 1;
// Big enough that bilinear sampling at its centre reads pure coverage.
constexpr int c_solidSize = 4;
} // namespace

GlyphAtlas::GlyphAtlas(int initialSize, int maxSize)
    : _width(std::max(16, initialSize)),
      _height(std::max(16, initialSize)),
      _maxSize(std::max(maxSize, initialSize)),
      _pixels(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height), 0)
{
    // The first insertion lands at 0,0, so the region kept below is the 2x2 block at 1,1, with
    // full coverage all around it.
    std::vector<std::uint8_t> solid(c_solidSize * c_solidSize, 255);
    _solid = *Insert(c_solidSize, c_solidSize, solid.data());
    // Sample well inside the block.
    _solid = {_solid.X + 1, _solid.Y + 1, c_solidSize - 2, c_solidSize - 2};
}

std::optional<AtlasRegion> GlyphAtlas::Place(int width, int height)
{
    // The gap is reserved only to the right and below: a 10x12 glyph takes 11x13, and the next one
    // starts after it.
    const int paddedWidth = width + c_padding;
    const int paddedHeight = height + c_padding;
    // The lowest shelf that fits wastes the least height.
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        if (shelf.Height >= paddedHeight && shelf.NextX + paddedWidth <= _width &&
            (!best || shelf.Height < best->Height))
            best = &shelf;
    }
    if (!best) {
        // Shelves are stacked without gaps, so a new one starts where the last ends. Its height is
        // fixed by the glyph that opens it.
        const int top = _shelves.empty() ? 0 : _shelves.back().Y + _shelves.back().Height;
        if (top + paddedHeight > _height || paddedWidth > _width)
            return std::nullopt;
        _shelves.push_back({top, paddedHeight, 0});
        best = &_shelves.back();
    }
    const AtlasRegion region{best->NextX, best->Y, width, height};
    best->NextX += paddedWidth;
    return region;
}

// Doubles one side at a time, height first: 256x256 becomes 256x512, then 512x512. More height
// makes room for new shelves, more width lengthens the existing ones.
bool GlyphAtlas::Grow()
{
    if (_width >= _maxSize && _height >= _maxSize)
        return false;
    const int newWidth = _height > _width ? std::min(_maxSize, _width * 2) : _width;
    const int newHeight = _height > _width ? _height : std::min(_maxSize, _height * 2);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(newWidth) * static_cast<std::size_t>(newHeight), 0);
    // Copied row by row, because a new width changes where each row starts in memory.
    for (int y = 0; y < _height; ++y)
        std::memcpy(pixels.data() + static_cast<std::size_t>(y) * newWidth,
                    _pixels.data() + static_cast<std::size_t>(y) * _width, static_cast<std::size_t>(_width));
    _pixels = std::move(pixels);
    _width = newWidth;
    _height = newHeight;
    // Texture coordinates divided by the old size no longer fit, and a texture of the old size
    // cannot hold the image. All rows are marked dirty for the same reason.
    ++_sizeGeneration;
    _dirtyTop = 0;
    _dirtyBottom = _height;
    return true;
}

std::optional<AtlasRegion> GlyphAtlas::Insert(int width, int height, const std::uint8_t* coverage)
{
    // Growing cannot help a bitmap larger than the largest atlas.
    if (width <= 0 || height <= 0 || width + c_padding > _maxSize || height + c_padding > _maxSize)
        return std::nullopt;
    std::optional<AtlasRegion> region = Place(width, height);
    // One step may not be enough, so it tries again after each growth.
    while (!region && Grow())
        region = Place(width, height);
    if (!region)
        return std::nullopt;
    for (int y = 0; y < height; ++y)
        std::memcpy(_pixels.data() + static_cast<std::size_t>(region->Y + y) * _width + region->X,
                    coverage + static_cast<std::size_t>(y) * width, static_cast<std::size_t>(width));
    // The dirty range excludes its bottom row, and equal ends mean it is empty. Rows 0 to 5 joined
    // with a 12 row glyph at 13 become 0 to 25, including the untouched rows between.
    if (_dirtyTop == _dirtyBottom) {
        _dirtyTop = region->Y;
        _dirtyBottom = region->Y + height;
    } else {
        _dirtyTop = std::min(_dirtyTop, region->Y);
        _dirtyBottom = std::max(_dirtyBottom, region->Y + height);
    }
    return region;
}

// Call this once the dirty rows have been taken over; changes not yet read would be forgotten.
void GlyphAtlas::ClearDirty() { _dirtyTop = _dirtyBottom = 0; }

} // namespace Engine::Render
