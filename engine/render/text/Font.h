#pragma once
// Engine::Render::Font — the game's typeface: a main face plus fallback faces
// tried glyph by glyph (DejaVu Sans for Latin and Cyrillic, a CJK face for
// Chinese, Japanese and Korean), and the glyph atlas the glyphs are baked
// into on first use.
//
// Shared by every text of the UI; main thread only. No GL here, so layout and
// its tests run headless; GlyphAtlasTexture uploads the atlas.
#include "engine/render/text/FontFace.h"
#include "engine/render/text/GlyphAtlas.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Engine::Render {

/// A glyph ready to draw: its atlas pixels and where they sit from the pen and baseline.
struct BakedGlyph {
    AtlasRegion Region;
    int OffsetX = 0;
    int OffsetY = 0;
    bool HasInk = false; ///< false: nothing to draw (a space)
};

class Font {
public:
    /// Debian's DejaVu Sans (package fonts-dejavu-core).
    static constexpr const char* c_systemMainFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    /// The bold cut of DejaVu Sans (same package): the UI's face, which reads better on a small bright screen.
    static constexpr const char* c_systemBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    /// Debian's WenQuanYi Micro Hei (package fonts-wqy-microhei): Chinese, Japanese kana and Korean
    /// in 5 MB, where the Noto CJK set takes 90.
    static constexpr const char* c_systemCjkFont = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

    /// Opens the main face and the fallbacks in order; throws std::runtime_error naming a missing file.
    Font(const std::string& mainPath, const std::vector<std::string>& fallbackPaths,
         int atlasInitialSize = GlyphAtlas::c_defaultInitialSize, int atlasMaxSize = GlyphAtlas::c_defaultMaxSize);

    /// The main and CJK system fonts.
    static std::shared_ptr<Font> OpenSystemDefault();
    /// The one font every UI text and the UI layer share (their glyphs and the
    /// UI's shape sprites live in its atlas, so a screen draws from one
    /// texture). Opened from the system fonts on first use unless set before.
    static std::shared_ptr<Font> SharedDefault();
    /// Replaces the shared font (start-up, before the first UI draws); null reverts to the system default.
    static void SetSharedDefault(std::shared_ptr<Font> font);

    /// Which face draws a code point: the first that has it, else the main face (its "missing" box).
    int FaceFor(char32_t code);
    /// A face by index (0 is the main face).
    FontFace& Face(int index) { return *_faces[static_cast<std::size_t>(index)]; }
    int FaceCount() const { return static_cast<int>(_faces.size()); }

    /// Line metrics at a pixel size; the main face decides, so mixed scripts share one baseline grid.
    LineMetrics Line(int pixelSize) { return _faces.front()->Line(pixelSize); }
    /// Advance of a code point at a pixel size, from the face that draws it.
    GlyphMetrics Metrics(char32_t code, int pixelSize) { return Face(FaceFor(code)).Metrics(code, pixelSize); }
    /// Kerning between two code points (0 when different faces draw them).
    int Kerning(char32_t previous, char32_t code, int pixelSize);
    /// The glyph baked into the atlas (on first use), thickened by `outline` pixels.
    const BakedGlyph& Glyph(char32_t code, int pixelSize, int outline);

    GlyphAtlas& Atlas() { return _atlas; }
    const GlyphAtlas& Atlas() const { return _atlas; }

private:
    std::vector<std::unique_ptr<FontFace>> _faces;
    std::unordered_map<char32_t, int> _faceOf;
    std::unordered_map<std::uint64_t, BakedGlyph> _glyphs;
    std::unordered_set<char32_t> _reportedMissing;
    bool _reportedFull = false;
    GlyphAtlas _atlas;
    GlyphBitmap _scratch;
};

} // namespace Engine::Render
