#pragma once
// Engine::Render::LayOutText — measured text layout: line breaks, alignment,
// auto-size to fit a rectangle, colour, outline and shadow. The result is
// plain data (glyph quads in UI pixels with their atlas regions), so layout is
// tested without GL and drawn by the UI batcher in the same batch as panels.
//
// Called by the UI toolkit when a label's text, style or rectangle changes,
// not every frame; main thread (it may bake new glyphs into the font's atlas).
//
// Line breaking: at spaces and after "-" or "—", at explicit "\n", and between
// any two CJK characters (except before closing punctuation such as "。" or
// "）"), since Chinese and Japanese have no spaces. A word wider than the
// rectangle breaks between characters rather than running out of it.
#include "engine/render/text/Font.h"
#include "engine/render/ui2d/UiTypes.h"

#include <string_view>
#include <vector>

namespace Engine::Render {

enum class TextAlign : std::uint8_t { Left, Center, Right };
enum class TextVerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    int Size = 24;         ///< pixel size (the em) when AutoSize is off; sizes are clamped to 1..512
    bool AutoSize = false; ///< pick the largest size in [MinSize, MaxSize] that fits the rectangle
    int MinSize = 10;
    int MaxSize = 72;
    bool Wrap = true;         ///< break lines at the rectangle's width
    float LineSpacing = 1.0f; ///< multiple of the font's line skip
    TextAlign Align = TextAlign::Left;
    TextVerticalAlign VerticalAlign = TextVerticalAlign::Top;
    Math::Vec4 Colour{1.0f};
    int OutlineWidth = 0; ///< pixels; 0 draws no outline
    Math::Vec4 OutlineColour{0.0f, 0.0f, 0.0f, 1.0f};
    bool Shadow = false;
    Math::Vec2 ShadowOffset{2.0f, 2.0f}; ///< pixels, Y down
    Math::Vec4 ShadowColour{0.0f, 0.0f, 0.0f, 0.5f};
};

/// One textured quad of text: screen rectangle, atlas pixels, colour.
struct TextQuad {
    UiRect Rect;
    AtlasRegion Source;
    Math::Vec4 Colour{1.0f};
};

/// Where one character's pen ended up (also for carets and tests).
struct PlacedGlyph {
    char32_t Code = 0;
    float X = 0.0f; ///< pen position
    float Baseline = 0.0f;
    int Face = 0; ///< which face of the font draws it (0: main)
};

/// A laid-out line: characters [First, First + Count) of Glyphs, trailing spaces excluded.
struct TextLine {
    std::size_t First = 0;
    std::size_t Count = 0;
    float Width = 0.0f;
    float Baseline = 0.0f;
};

struct TextLayout {
    std::vector<PlacedGlyph> Glyphs; ///< every character of the text except line breaks
    std::vector<TextLine> Lines;
    std::vector<TextQuad> Quads; ///< draw order: shadows, then outlines, then fills
    int PixelSize = 0;           ///< the size chosen (auto-size) or given
    UiRect Bounds;               ///< the lines' box: widest line by the block's height
    bool Overflows = false;      ///< did not fit the rectangle, even at the smallest size

    /// Empties the layout, keeping its storage for the next one.
    void Clear();
};

/// Lays out UTF-8 text inside a rectangle; the result replaces `out`'s contents.
void LayOutText(Font& font, std::string_view text, const UiRect& box, const TextStyle& style, TextLayout& out);

} // namespace Engine::Render
