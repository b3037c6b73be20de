/*
 * Follows text from UTF-8 bytes through font faces and glyph bitmaps to laid-out lines, coloured
 * quads and the glyph atlas, without a scene or a rendered frame. The layout tests share one
 * system font, opened on first use. Expected line widths are measured with that same font instead
 * of being written down, so the cases do not depend on exact glyph sizes. Which face serves a
 * character does depend on the installed fonts. Glyph placement is compared with SDL_ttf's own
 * rendering as an independent reference.
 */
#include "engine/render/text/TextLayout.h"
#include "engine/data/Utf8.h"

#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Engine::Render;

namespace {

// The static is initialised on the first call and lives until the process ends, so references to
// the font stay valid across tests. If opening throws, the next call tries again.
Font& SystemFont()
{
    static std::shared_ptr<Font> font = Font::OpenSystemDefault();
    return *font;
}

/// The text of each line, as UTF-32, for readable expectations.
std::vector<std::u32string> LineTexts(const TextLayout& layout)
{
    // The lines are rebuilt from the glyph ranges the layout recorded, not from the input, so
    // spaces dropped at a break are missing here too. A line with no glyphs gives an empty string.
    std::vector<std::u32string> lines;
    for (const TextLine& line : layout.Lines) {
        std::u32string text;
        for (std::size_t i = line.First; i < line.First + line.Count; ++i)
            text += layout.Glyphs[i].Code;
        lines.push_back(text);
    }
    return lines;
}

// Measures text as one unwrapped line in a box too large to limit it. The text must produce at
// least one line, because front() has no meaning on an empty list.
float Width(std::string_view text, int size)
{
    TextStyle style;
    style.Size = size;
    style.Wrap = false;
    TextLayout layout;
    LayOutText(SystemFont(), text, {0, 0, 1e6f, 1e6f}, style, layout);
    return layout.Lines.front().Width;
}

// Starts from an empty layout each time, so nothing left by an earlier text can hide a mistake.
TextLayout Lay(std::string_view text, UiRect box, TextStyle style = {})
{
    TextLayout layout;
    LayOutText(SystemFont(), text, box, style, layout);
    return layout;
}

} // namespace

TEST(Utf8Test, DecodesTheGameTextsAndReplacesBrokenBytes)
{
    struct Case {
        std::string Text;
        std::u32string Codes;
    };
    // Worked example for the four-byte case: F0 9F 8F 82 carries the bits 0, 1F, 0F and 02, which
    // join to 1F3C2. The literal holding FF is split before "b" because b is a hex digit and would
    // otherwise be read as part of the escape.
    const std::vector<Case> cases{
        {"Пауза", U"Пауза"},
        {"It’s… — ok", U"It’s… — ok"},
        {"中文 한국어 日本語", U"中文 한국어 日本語"},
        {"\xF0\x9F\x8F\x82", U"\U0001F3C2"},
        {"a\xFF"
         "b",
         U"a\uFFFDb"},
        {"a\xD0", U"a\uFFFD"}, // cut short at the end
        {"\xE2\x80"
         "x",
         U"\uFFFDx"}, // cut short before an ASCII byte, which survives
        // One codec for labels and stored text (engine/data/Utf8.h): each
        // maximal ill-formed part is one box, as a browser shows it.
        {"\xC0\xAF", U"\uFFFD\uFFFD"},                     // overlong "/"
        {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},           // a UTF-16 surrogate
        {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"}, // past U+10FFFF
    };
    for (const Case& c : cases) {
        std::vector<char32_t> codes;
        Engine::Data::DecodeUtf8(c.Text, codes);
        // Whole strings are compared, so one replacement character too many or too few fails just
        // as a wrong code does.
        EXPECT_EQ(std::u32string(codes.begin(), codes.end()), c.Codes) << c.Text;
    }
}

TEST(FontTest, LatinCyrillicAndTypographyComeFromTheMainFaceCjkFromTheFallback)
{
    Font& font = SystemFont();
    // Face 0 is the main font and face 1 the fallback. Asking for ink as well shows that the
    // chosen face can really draw the character, not just that it was picked.
    for (char32_t code : {U'A', U'П', U'ß', U'’', U'…', U'—'}) {
        EXPECT_EQ(font.FaceFor(code), 0) << static_cast<unsigned>(code);
        EXPECT_TRUE(font.Glyph(code, 24, 0).HasInk) << static_cast<unsigned>(code);
    }
    for (char32_t code : {U'中', U'あ', U'カ', U'한'}) {
        EXPECT_EQ(font.FaceFor(code), 1) << static_cast<unsigned>(code);
        EXPECT_TRUE(font.Glyph(code, 24, 0).HasInk) << static_cast<unsigned>(code);
    }
    // A space has no ink but is still a glyph with a place in the line. The layout makes no quad
    // for it, which the quad count in the shadow test relies on.
    EXPECT_FALSE(font.Glyph(U' ', 24, 0).HasInk);
    EXPECT_THROW(Font("/nonexistent/font.ttf", {}), std::runtime_error);
}

TEST(FontTest, SyntheticBoldThickensAFaceThatHasNoBoldCut)
{
    // Summing coverage measures how heavy a glyph is whatever the size of its bitmap, so a
    // thickened glyph with larger bounds can still be compared.
    const auto ink = [](const GlyphBitmap& bitmap) {
        long sum = 0;
        for (const std::uint8_t coverage : bitmap.Coverage)
            sum += coverage;
        return sum;
    };
    FontFace face(Font::c_systemCjkFont);
    GlyphBitmap regular;
    ASSERT_TRUE(face.Render(U'滑', 32, 0, regular));
    // The regular advance is asked for before bold is switched on, so a remembered value could be
    // wrongly returned afterwards; the later comparison needs it as the baseline.
    const int advance = face.Metrics(U'滑', 32).Advance;
    face.SetSyntheticBold(true); // also for the sizes already open and the metrics already asked
    GlyphBitmap bold;
    ASSERT_TRUE(face.Render(U'滑', 32, 0, bold));
    // Bold must carry over a tenth more ink: a regular sum of 10000 needs a bold one above 11000.
    EXPECT_GT(ink(bold), ink(regular) * 11 / 10);
    EXPECT_GE(face.Metrics(U'滑', 32).Advance, advance);
    face.SetSyntheticBold(false);
    GlyphBitmap again;
    ASSERT_TRUE(face.Render(U'滑', 32, 0, again));
    // Switching bold off must bring back exactly the first weight, so no thickened bitmap may
    // linger for this size.
    EXPECT_EQ(ink(again), ink(regular));
}

TEST(FontTest, GlyphsSitWhereSdlTtfDrawsTheSameWord)
{
    // SDL_ttf's own string rendering is the reference for where ink goes from
    // the pen and the baseline. Its shaper rounds advances its own way, so
    // the right edge may drift by a pixel a glyph; the rest must agree.
    const int size = 32;
    TextStyle style;
    style.Size = size;
    style.Wrap = false;
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* reference = TTF_OpenFont(Font::c_systemMainFont, size);
    ASSERT_NE(reference, nullptr);
    TTF_SetFontHinting(reference, TTF_HINTING_LIGHT);
    // The samples cover Cyrillic, descenders with a raised quote, punctuation without letters, and
    // brackets around a wide pair.
    for (const char* text : {"Пауза", "gj’", "…—", "(Wy)"}) {
        const TextLayout layout = Lay(text, {0, 0, 2000, 200}, style);
        // The edges start far outside the possible range so that the first quad replaces them.
        // Right and bottom are kept apart because the rectangle stores a width and height, not far
        // edges.
        UiRect ours{1e9f, 1e9f, 0, 0};
        float right = -1e9f, bottom = -1e9f;
        for (const TextQuad& quad : layout.Quads) {
            ours.X = std::min(ours.X, quad.Rect.X);
            ours.Y = std::min(ours.Y, quad.Rect.Y);
            right = std::max(right, quad.Rect.Right());
            bottom = std::max(bottom, quad.Rect.Bottom());
        }
        SDL_Surface* expected = TTF_RenderUTF8_Blended(reference, text, SDL_Color{255, 255, 255, 255});
        ASSERT_NE(expected, nullptr);
        // The box starts inside out, minimum at the size and maximum at -1, so the first inked
        // pixel sets all four edges.
        int x0 = expected->w, y0 = expected->h, x1 = -1, y1 = -1;
        for (int y = 0; y < expected->h; ++y)
            for (int x = 0; x < expected->w; ++x) {
                // Pitch is the row length in bytes and may include padding, so rows are stepped in
                // bytes and pixels then read as 32-bit values.
                const auto* row = static_cast<const Uint8*>(expected->pixels) + y * expected->pitch;
                // The blended surface is ARGB, so the top byte is alpha; nonzero alpha counts as
                // ink, even a faint antialiased edge.
                if (reinterpret_cast<const Uint32*>(row)[x] >> 24) {
                    x0 = std::min(x0, x);
                    x1 = std::max(x1, x);
                    y0 = std::min(y0, y);
                    y1 = std::max(y1, y);
                }
            }
        SDL_FreeSurface(expected);
        EXPECT_NEAR(ours.X, x0, 1.0f) << text;
        EXPECT_NEAR(ours.Y, y0, 1.0f) << text;
        // y1 is the last inked row while Bottom() is the edge after it: ink on rows 5 to 9 gives
        // y1 = 9 and a bottom of 10.
        EXPECT_NEAR(bottom, y1 + 1, 1.0f) << text;
        EXPECT_NEAR(right, x1 + 1, 3.0f) << text;
    }
    TTF_CloseFont(reference);
    // SDL_ttf counts its initialisations, so this undoes just the TTF_Init above and leaves other
    // users of the library running.
    TTF_Quit();
}

TEST(TextLayoutTest, BreaksLines)
{
    const int size = 20;
    struct Case {
        const char* Name;
        std::string Text;
        float Width;
        std::vector<std::u32string> Lines;
    };
    // Each width is chosen to force one decision. For the closing mark, three characters fit but
    // the full stop may not begin a line, so the third character moves down with it: two, then
    // three with the mark inside. For the ellipsis, "Go wait" fits but "Go wait…" does not, so the
    // whole word moves.
    const std::vector<Case> cases{
        {"at spaces", "aaa bbb ccc", Width("aaa bbb", size) + 1, {U"aaa bbb", U"ccc"}},
        {"trailing spaces hang", "aaa   aaa", Width("aaa", size) + 1, {U"aaa", U"aaa"}},
        {"explicit newline", "ab\ncd\n\nef", 1000, {U"ab", U"cd", U"", U"ef"}},
        {"after a dash", "Ride—jump", Width("Ride—j", size), {U"Ride—", U"jump"}},
        {"a long word between characters", "abcdefgh", Width("abcd", size) + 1, {U"abcd", U"efgh"}},
        {"CJK anywhere", "中文中文中文", Width("中文中", size) + 1, {U"中文中", U"文中文"}},
        {"CJK not before closing marks", "中文中。文", Width("中文中", size) + 1, {U"中文", U"中。文"}},
        {"ellipsis stays with its word", "Go wait… now", Width("Go wait", size) + 1, {U"Go", U"wait…", U"now"}},
    };
    for (const Case& c : cases) {
        TextStyle style;
        style.Size = size;
        EXPECT_EQ(LineTexts(Lay(c.Text, {0, 0, c.Width, 1000}, style)), c.Lines) << c.Name;
    }
    TextStyle oneLine;
    oneLine.Size = size;
    oneLine.Wrap = false;
    // With wrapping off, a box 30 pixels wide neither breaks nor shortens the text; the layout
    // reports the overflow instead.
    const TextLayout unwrapped = Lay("aaa bbb ccc", {0, 0, 30, 1000}, oneLine);
    EXPECT_EQ(unwrapped.Lines.size(), 1u);
    EXPECT_TRUE(unwrapped.Overflows);
}

TEST(TextLayoutTest, AlignsLinesInTheRectangle)
{
    const UiRect box{100, 50, 400, 300};
    const float width = Width("Пауза", 30);
    const LineMetrics line = SystemFont().Line(30);
    // Descent is negative below the baseline, so subtracting it adds: an ascent of 28 and a
    // descent of -7 give a height of 35.
    const float height = static_cast<float>(line.Ascent - line.Descent);
    struct Case {
        TextAlign Align;
        TextVerticalAlign Vertical;
        float X;
        float Top;
    };
    // The far edges are 100 + 400 = 500 and 50 + 300 = 350. Centred positions are rounded as the
    // layout rounds them: a text 81 wide would start at 100 + 319 / 2 = 259.5, so at 260.
    for (const Case& c : std::vector<Case>{
             {TextAlign::Left, TextVerticalAlign::Top, 100, 50},
             {TextAlign::Center, TextVerticalAlign::Middle, std::round(100 + (400 - width) / 2),
              std::round(50 + (300 - height) / 2)},
             {TextAlign::Right, TextVerticalAlign::Bottom, 500 - width, 350 - height},
         }) {
        TextStyle style;
        style.Size = 30;
        style.Align = c.Align;
        style.VerticalAlign = c.Vertical;
        const TextLayout layout = Lay("Пауза", box, style);
        EXPECT_FLOAT_EQ(layout.Glyphs.front().X, c.X);
        EXPECT_FLOAT_EQ(layout.Bounds.Y, c.Top);
        EXPECT_FLOAT_EQ(layout.Lines.front().Baseline, c.Top + static_cast<float>(line.Ascent));
        EXPECT_FALSE(layout.Overflows);
    }
}

TEST(TextLayoutTest, AutoSizePicksTheLargestSizeThatFits)
{
    const UiRect box{0, 0, 300, 80};
    const std::string text = "Trick complete — it’s a 720!";
    TextStyle style;
    style.AutoSize = true;
    style.MinSize = 8;
    style.MaxSize = 60;
    const TextLayout fitted = Lay(text, box, style);
    EXPECT_FALSE(fitted.Overflows);
    // The chosen size must lie strictly between the limits; otherwise a limit, and not the fit,
    // could have decided it.
    EXPECT_GT(fitted.PixelSize, 8);
    EXPECT_LT(fitted.PixelSize, 60);
    EXPECT_LE(fitted.Bounds.Width, box.Width);
    EXPECT_LE(fitted.Bounds.Height, box.Height);
    TextStyle bigger;
    // One size larger in the same box must overflow, which proves that the fitted size is the
    // largest and not merely one that fits.
    bigger.Size = fitted.PixelSize + 1;
    EXPECT_TRUE(Lay(text, box, bigger).Overflows);

    style.MaxSize = 12; // the cap wins even with room to spare
    EXPECT_EQ(Lay(text, box, style).PixelSize, 12);
    style.MinSize = 50;
    style.MaxSize = 60; // nothing fits: the smallest size, flagged
    const TextLayout tooBig = Lay(text, box, style);
    EXPECT_EQ(tooBig.PixelSize, 50);
    EXPECT_TRUE(tooBig.Overflows);
}

TEST(TextLayoutTest, ShadowAndOutlineDrawBeneathTheFill)
{
    TextStyle style;
    style.Size = 24;
    style.Colour = {1, 1, 1, 1};
    style.OutlineWidth = 2;
    style.OutlineColour = {0, 0, 0, 1};
    style.Shadow = true;
    style.ShadowOffset = {3, 4};
    style.ShadowColour = {0, 0, 0, 0.5f};
    const TextLayout layout = Lay("Hi ё", {0, 0, 500, 100}, style);
    ASSERT_EQ(layout.Quads.size(), 9u); // three inked glyphs, three passes
    // Quads come pass by pass, so 0, 3 and 6 are the same first letter as shadow, outline and
    // fill. Drawn in that order, the fill ends on top.
    const TextQuad& shadow = layout.Quads[0];
    const TextQuad& outline = layout.Quads[3];
    const TextQuad& fill = layout.Quads[6];
    EXPECT_EQ(shadow.Colour, style.ShadowColour);
    EXPECT_EQ(outline.Colour, style.OutlineColour);
    EXPECT_EQ(fill.Colour, style.Colour);
    // The shadow is offset from the outlined shape, not from the bare fill, so it is as wide as
    // the outline.
    EXPECT_FLOAT_EQ(shadow.Rect.X, outline.Rect.X + 3);
    EXPECT_FLOAT_EQ(shadow.Rect.Y, outline.Rect.Y + 4);
    // The outline surrounds the fill by its width on every side.
    EXPECT_NEAR(outline.Rect.X, fill.Rect.X - 2, 1.0f);
    EXPECT_NEAR(outline.Rect.Right(), fill.Rect.Right() + 2, 1.0f);
    EXPECT_NEAR(outline.Rect.Y, fill.Rect.Y - 2, 1.0f);
    EXPECT_NEAR(outline.Rect.Bottom(), fill.Rect.Bottom() + 2, 1.0f);
}

TEST(GlyphAtlasTest, GrowsKeepingEveryRegionUntilItsLimit)
{
    GlyphAtlas atlas(32, 64);
    // At 100 pixels wide this bitmap exceeds the 64 limit, so it must be refused before any growth
    // is spent on it.
    const std::vector<std::uint8_t> huge(100 * 10, 255);
    EXPECT_FALSE(atlas.Insert(100, 10, huge.data()));
    EXPECT_EQ(atlas.SizeGeneration(), 0u) << "no growth for a bitmap that can never fit";
    std::vector<AtlasRegion> regions;
    std::vector<std::uint8_t> block(10 * 10);
    // The loop has no bound of its own: it ends when the atlas, at its limit, returns no region.
    // Six blocks fit along 64 pixels, so at most 36 go in and the marker i + 1 stays within a byte
    // and apart from zero.
    for (int i = 0;; ++i) {
        std::fill(block.begin(), block.end(), static_cast<std::uint8_t>(i + 1));
        const auto region = atlas.Insert(10, 10, block.data());
        if (!region)
            break;
        regions.push_back(*region);
    }
    EXPECT_EQ(atlas.Width(), 64);
    EXPECT_EQ(atlas.Height(), 64);
    // Two size changes take the atlas from 32 by 32 to 64 by 64, which matches doubling one side
    // at a time.
    EXPECT_EQ(atlas.SizeGeneration(), 2u);
    EXPECT_GE(regions.size(), 20u);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const AtlasRegion& r = regions[i];
        // A region keeps its coordinates while its offset changes with the width: X 10, Y 5 is at
        // 170 when 32 wide and at 330 when 64 wide. Growth must therefore copy row by row. The
        // opposite corner is checked next.
        EXPECT_EQ(atlas.Pixels()[static_cast<std::size_t>(r.Y * atlas.Width() + r.X)], i + 1) << i;
        EXPECT_EQ(atlas.Pixels()[static_cast<std::size_t>((r.Y + 9) * atlas.Width() + r.X + 9)], i + 1) << i;
    }
    // The solid region must still be fully opaque after the growth and all the insertions.
    const AtlasRegion solid = atlas.SolidRegion();
    EXPECT_EQ(atlas.Pixels()[static_cast<std::size_t>(solid.Y * atlas.Width() + solid.X)], 255);
}

TEST(TextLayoutTest, GlyphsLandOnWholePixelsInAFractionalRectangle)
{
    TextStyle style;
    style.Align = TextAlign::Center;
    style.VerticalAlign = TextVerticalAlign::Middle;
    // The fractional origin and size make centring land between pixels, so the layout has to round
    // each quad itself. On whole pixels a glyph bitmap maps one to one to the screen and stays
    // sharp.
    const TextLayout layout = Lay("Пауза…", {10.3f, 20.7f, 201.5f, 63.1f}, style);
    for (const TextQuad& quad : layout.Quads) {
        EXPECT_EQ(quad.Rect.X, std::round(quad.Rect.X));
        EXPECT_EQ(quad.Rect.Y, std::round(quad.Rect.Y));
    }
}
