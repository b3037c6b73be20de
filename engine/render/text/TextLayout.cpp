/*
 * Turns UTF-8 text into positioned glyph quads, in steps that share one TextLayout. LayOutText
 * stores one Glyphs entry per code point, Fits breaks them into Lines, which are index ranges into
 * Glyphs, Place sets pen positions and baselines, and EmitQuads builds Quads from those. Each step
 * reads what the one before left, so their order is fixed and a new size means breaking the lines
 * again. With AutoSize, a binary search calls Fits at several sizes first.
 */
#include "engine/render/text/TextLayout.h"

#include "engine/data/Utf8.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

namespace {

constexpr std::size_t c_none = static_cast<std::size_t>(-1);
// Far above any label a phone shows; a glyph this size still fits the atlas,
// where a mistyped 5000 would fill it with one letter.
constexpr int c_maxPixelSize = 512;

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000 || c == 0xA0; }

// Scripts written without spaces, where a line may break between any two characters.
bool IsCjk(char32_t c)
{
    return (c >= 0x3040 && c <= 0x30FF)       // hiragana, katakana
           || (c >= 0x3400 && c <= 0x4DBF)    // ideographs, extension A
           || (c >= 0x4E00 && c <= 0x9FFF)    // ideographs
           || (c >= 0xF900 && c <= 0xFAFF)    // compatibility ideographs
           || (c >= 0x3000 && c <= 0x303F)    // CJK punctuation
           || (c >= 0xFF00 && c <= 0xFFEF)    // full-width forms
           || (c >= 0x20000 && c <= 0x2FFFF); // ideographs, extensions B and later
}

// Never starts a line: it belongs to the character before it.
bool IsClosing(char32_t c)
{
    switch (c) {
    case U')':
    case U']':
    case U'}':
    case U',':
    case U'.':
    case U'!':
    case U'?':
    case U':':
    case U';':
    case 0x2019:
    case 0x201D:
    case 0x2026: // ’ ” …
    case 0x3001:
    case 0x3002:
    case 0x3009:
    case 0x300B:
    case 0x300D:
    case 0x300F:
    case 0x3011:
    case 0x30FC:
    case 0xFF01:
    case 0xFF09:
    case 0xFF0C:
    case 0xFF0E:
    case 0xFF1A:
    case 0xFF1B:
    case 0xFF1F:
        return true;
    default:
        return false;
    }
}

// Never ends a line: it belongs to the character after it.
bool IsOpening(char32_t c)
{
    switch (c) {
    case U'(':
    case U'[':
    case U'{':
    case 0x2018:
    case 0x201C:
    case 0x3008:
    case 0x300A:
    case 0x300C:
    case 0x300E:
    case 0x3010:
    case 0xFF08:
        return true;
    default:
        return false;
    }
}

bool CanBreakBefore(char32_t previous, char32_t current)
{
    // Refusals come first because IsCjk also covers CJK punctuation: 0x4E00 and 0x3002 are both
    // CJK, yet 0x3002 is closing and stays with its ideograph.
    if (IsSpace(current) || IsClosing(current) || IsOpening(previous))
        return false;
    // A break before a space is refused, so a run of spaces stays whole at the end of its line and
    // the next line starts after it.
    if (IsSpace(previous) || previous == U'-' || previous == 0x2013 || previous == 0x2014)
        return true;
    return IsCjk(previous) || IsCjk(current);
}

class Layouter {
public:
    Layouter(Font& font, TextLayout& out, const TextStyle& style) : _font(font), _out(out), _style(style) {}

    // Width that character i adds to a line beginning at lineStart. The first character gets no
    // kerning, so a width holds only for the line start it was measured from.
    float Advance(std::size_t i, std::size_t lineStart, int size) const
    {
        const char32_t code = _out.Glyphs[i].Code;
        float advance = static_cast<float>(_font.Metrics(code, size).Advance);
        if (i > lineStart)
            advance += static_cast<float>(_font.Kerning(_out.Glyphs[i - 1].Code, code, size));
        return advance;
    }

    float Measure(std::size_t first, std::size_t end, int size) const
    {
        float width = 0.0f;
        for (std::size_t i = first; i < end; ++i)
            width += Advance(i, first, size);
        return width;
    }

    // Adds the line [first, end) without its trailing spaces, which keep their slots in Glyphs but
    // get no position or quad. Baseline stays 0 until Place.
    void EmitLine(std::size_t first, std::size_t end, int size)
    {
        std::size_t trimmed = end;
        while (trimmed > first && IsSpace(_out.Glyphs[trimmed - 1].Code))
            --trimmed;
        _out.Lines.push_back({first, trimmed - first, Measure(first, trimmed, size), 0.0f});
    }

    // Fills each line until a character no longer fits, then goes back to the last allowed break.
    // With 10-pixel characters and a maxWidth of 45, "ab cd" overflows at d (40 + 10), breaks at
    // index 3, and c is measured again as the start of the second line.
    void BreakLines(int size, float maxWidth)
    {
        _out.Lines.clear();
        const auto& glyphs = _out.Glyphs;
        const std::size_t count = glyphs.size();
        std::size_t start = 0;
        std::size_t i = 0;
        std::size_t lastBreak = c_none;
        float x = 0.0f;
        while (i < count) {
            const char32_t code = glyphs[i].Code;
            // The newline belongs to neither line, so "a\n" gives a second, empty one.
            if (code == U'\n') {
                EmitLine(start, i, size);
                start = i = i + 1;
                x = 0.0f;
                lastBreak = c_none;
                continue;
            }
            if (i > start && CanBreakBefore(glyphs[i - 1].Code, code))
                lastBreak = i;
            const float advance = Advance(i, start, size);
            // A space never forces a break; it may hang past the edge because EmitLine trims it.
            // Requiring i > start puts at least one character on each wrapped line, so the loop
            // advances even when that character is wider than maxWidth.
            if (_style.Wrap && i > start && !IsSpace(code) && x + advance > maxWidth) {
                const std::size_t breakAt = lastBreak != c_none && lastBreak > start ? lastBreak : i;
                EmitLine(start, breakAt, size);
                start = i = breakAt;
                x = 0.0f;
                lastBreak = c_none;
                continue;
            }
            x += advance;
            ++i;
        }
        // Runs for empty text too, so Lines holds at least one entry and BlockHeight can subtract
        // one from its size.
        EmitLine(start, count, size);
    }

    float LineHeight(int size) const
    {
        return std::round(static_cast<float>(_font.Line(size).LineSkip) * std::max(0.0f, _style.LineSpacing));
    }

    float BlockHeight(int size) const
    {
        // The last line counts only its ascent and descent, not a full line height. With a line
        // height of 30, Ascent 24 and Descent -6, three lines take 2 * 30 + 30 = 90 pixels.
        const LineMetrics line = _font.Line(size);
        return static_cast<float>(_out.Lines.size() - 1) * LineHeight(size) +
               static_cast<float>(line.Ascent - line.Descent);
    }

    // Leaves Lines broken for the size it tried, so the last call before Place must use the final
    // size.
    bool Fits(int size, const UiRect& box)
    {
        BreakLines(size, box.Width);
        float widest = 0.0f;
        for (const TextLine& line : _out.Lines)
            widest = std::max(widest, line.Width);
        return widest <= box.Width && BlockHeight(size) <= box.Height;
    }

    void Place(int size, const UiRect& box)
    {
        const LineMetrics metrics = _font.Line(size);
        const float blockHeight = BlockHeight(size);
        // Whole pixels: glyph bitmaps drawn off the pixel grid come out blurred.
        float top = box.Y;
        if (_style.VerticalAlign == TextVerticalAlign::Middle)
            top = box.Y + (box.Height - blockHeight) * 0.5f;
        else if (_style.VerticalAlign == TextVerticalAlign::Bottom)
            top = box.Y + box.Height - blockHeight;
        top = std::round(top);
        const float lineHeight = LineHeight(size);

        float left = box.Right();
        float widest = 0.0f;
        for (std::size_t l = 0; l < _out.Lines.size(); ++l) {
            TextLine& line = _out.Lines[l];
            line.Baseline = top + static_cast<float>(metrics.Ascent) + static_cast<float>(l) * lineHeight;
            float x = box.X;
            if (_style.Align == TextAlign::Center)
                x = box.X + (box.Width - line.Width) * 0.5f;
            else if (_style.Align == TextAlign::Right)
                x = box.Right() - line.Width;
            x = std::round(x);
            left = std::min(left, x);
            widest = std::max(widest, line.Width);
            // Kerning and advances follow the same rule as Advance, so the pen ends at the line's
            // start plus its Width.
            for (std::size_t i = line.First; i < line.First + line.Count; ++i) {
                x += i > line.First
                         ? static_cast<float>(_font.Kerning(_out.Glyphs[i - 1].Code, _out.Glyphs[i].Code, size))
                         : 0.0f;
                PlacedGlyph& glyph = _out.Glyphs[i];
                glyph.X = x;
                glyph.Baseline = line.Baseline;
                x += static_cast<float>(_font.Metrics(glyph.Code, size).Advance);
            }
        }
        _out.Bounds = {left, top, widest, blockHeight};
    }

    // Draws one texel per pixel. Characters without ink get no quad, so Quads can't be matched to
    // Glyphs by index.
    void EmitQuads(int size, int outline, Math::Vec2 offset, const Math::Vec4& colour)
    {
        for (const TextLine& line : _out.Lines) {
            for (std::size_t i = line.First; i < line.First + line.Count; ++i) {
                const PlacedGlyph& placed = _out.Glyphs[i];
                const BakedGlyph& glyph = _font.Glyph(placed.Code, size, outline);
                if (!glyph.HasInk)
                    continue;
                const UiRect rect{placed.X + static_cast<float>(glyph.OffsetX) + offset.x,
                                  placed.Baseline + static_cast<float>(glyph.OffsetY) + offset.y,
                                  static_cast<float>(glyph.Region.Width), static_cast<float>(glyph.Region.Height)};
                _out.Quads.push_back({rect, glyph.Region, colour});
            }
        }
    }

private:
    Font& _font;
    TextLayout& _out;
    const TextStyle& _style;
};

} // namespace

void TextLayout::Clear()
{
    Glyphs.clear();
    Lines.clear();
    Quads.clear();
    PixelSize = 0;
    Bounds = {};
    Overflows = false;
}

void LayOutText(Font& font, std::string_view text, const UiRect& box, const TextStyle& style, TextLayout& out)
{
    out.Clear();
    std::vector<char32_t> codes;
    codes.reserve(text.size());
    Engine::Data::DecodeUtf8(text, codes);
    for (char32_t code : codes) {
        PlacedGlyph glyph;
        // In "\r\n" the return becomes a trailing space, which EmitLine trims.
        glyph.Code = code == U'\r' ? U' ' : code;
        glyph.Face = font.FaceFor(glyph.Code);
        out.Glyphs.push_back(glyph);
    }

    Layouter layouter(font, out, style);
    int size = std::clamp(style.Size, 1, c_maxPixelSize);
    bool fits = false;
    if (style.AutoSize) {
        // The smaller value is the floor, so MaxSize holds even when the two are swapped: MinSize
        // 80 with MaxSize 72 gives 72 for both.
        int low = std::clamp(std::min(style.MinSize, style.MaxSize), 1, c_maxPixelSize);
        int high = std::clamp(style.MaxSize, low, c_maxPixelSize);
        // Assumes that text fitting at one size also fits at smaller ones. The middle rounds up so
        // the range always shrinks: with low 10 and high 11 it tries 11, where rounding down would
        // retry 10 without end.
        while (low < high) {
            const int middle = (low + high + 1) / 2;
            if (layouter.Fits(middle, box))
                low = middle;
            else
                high = middle - 1;
        }
        size = low;
    }
    // The search may have ended on a different size, or never tried this one, so the lines are
    // broken again for the size that Place uses.
    fits = layouter.Fits(size, box);
    out.PixelSize = size;
    out.Overflows = !fits;
    layouter.Place(size, box);

    // A negative width counts as no outline. The shadow uses the outlined shapes, so it spreads as
    // wide as the outline does.
    const int outline = std::max(0, style.OutlineWidth);
    if (style.Shadow)
        layouter.EmitQuads(size, outline, style.ShadowOffset, style.ShadowColour);
    if (outline > 0)
        layouter.EmitQuads(size, outline, Math::Vec2(0.0f), style.OutlineColour);
    layouter.EmitQuads(size, 0, Math::Vec2(0.0f), style.Colour);
}

} // namespace Engine::Render
