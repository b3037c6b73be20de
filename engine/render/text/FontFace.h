#pragma once
// Engine::Render::FontFace — one TrueType file opened through SDL2_ttf at any
// pixel size and outline width the text layer asks for.
//
// Owned by a Font. A font on disk stays open and FreeType reads what it needs
// from it (tables when a size opens, outlines glyph by glyph): the CJK face
// is 5 MB, of which a screen of text touches a sliver, so it is not copied
// into memory. A font that is no plain file (inside an Android package) is
// read into memory once, and every size opens from that copy. No GL here:
// measuring and rasterising glyphs works headless.
// Main thread only (SDL2_ttf is not thread-safe).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

struct _TTF_Font;
struct SDL_RWops;

namespace Engine::Files {
class OpenFile;
}

namespace Engine::Render {

/// Vertical metrics of a face at one pixel size, in pixels; Descent is negative.
struct LineMetrics {
    int Ascent = 0;
    int Descent = 0;
    int LineSkip = 0;
};

/// Horizontal metrics of one glyph, in pixels.
struct GlyphMetrics {
    int Advance = 0;
    bool HasInk = false; ///< false for spaces and other blank glyphs
};

/// A rasterised glyph cropped to its ink: coverage bytes, one per pixel, rows top first.
struct GlyphBitmap {
    int Width = 0;
    int Height = 0;
    int OffsetX = 0; ///< from the pen position to the bitmap's left edge
    int OffsetY = 0; ///< from the baseline to the bitmap's top edge (negative: above)
    std::vector<std::uint8_t> Coverage;
};

class FontFace {
public:
    /// Opens a font file (faceIndex picks a face of a .ttc collection).
    /// Throws std::runtime_error naming the file when it cannot be read or parsed.
    FontFace(const std::string& path, long faceIndex = 0);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    /// The file this face came from.
    const std::string& Path() const { return _path; }
    /// Draws every glyph emboldened (SDL_ttf's synthetic bold): a fallback
    /// face that has no bold cut then matches a bold main face's weight.
    void SetSyntheticBold(bool bold);
    bool SyntheticBold() const { return _syntheticBold; }
    /// Whether the face has a glyph for the code point.
    bool HasGlyph(char32_t code);
    /// Ascent, descent and line skip at a pixel size.
    LineMetrics Line(int pixelSize);
    /// Advance and ink of a glyph at a pixel size (cached).
    GlyphMetrics Metrics(char32_t code, int pixelSize);
    /// Kerning between two glyphs at a pixel size, in pixels.
    int Kerning(char32_t previous, char32_t code, int pixelSize);
    /// Rasterises a glyph, thickened by `outline` pixels when non-zero; false when it has no ink.
    bool Render(char32_t code, int pixelSize, int outline, GlyphBitmap& out);

private:
    _TTF_Font* Sized(int pixelSize, int outline);
    /// A reader at the start of the font, for one more size.
    SDL_RWops* OpenStream() const;

    std::string _path;
    long _faceIndex = 0;
    bool _syntheticBold = false;
    std::shared_ptr<const Files::OpenFile> _file; ///< the font on disk, shared by every size's reader
    std::vector<std::uint8_t> _data;              ///< or its bytes, when it is no plain file
    std::map<std::pair<int, int>, _TTF_Font*> _fonts;
    std::unordered_map<std::uint64_t, GlyphMetrics> _metrics;
};

} // namespace Engine::Render
