/*
 * Turns text and a style in canvas units into pixel layouts, and keeps two of them: _layout for
 * drawing and _measure for the preferred sizes. PixelStyle does the conversion for both. Prepare
 * brings _layout up to date with the screen rectangle, and Draw then only places it, so Prepare
 * has to run first. The setters just store values; the comparisons in Prepare and the measuring
 * methods decide when to lay out again.
 */
#include "engine/ui/Label.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/text/Font.h"
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <stdexcept>

namespace Engine::UI {

namespace {
// Prepare's test for whether the old layout still fits. A style field that changes the layout has
// to be compared here too, or a change to it would leave the old layout on screen.
bool SameStyle(const Render::TextStyle& a, const Render::TextStyle& b)
{
    return a.Size == b.Size && a.AutoSize == b.AutoSize && a.MinSize == b.MinSize && a.MaxSize == b.MaxSize &&
           a.Wrap == b.Wrap && a.LineSpacing == b.LineSpacing && a.Align == b.Align &&
           a.VerticalAlign == b.VerticalAlign && a.Colour == b.Colour && a.OutlineWidth == b.OutlineWidth &&
           a.OutlineColour == b.OutlineColour && a.Shadow == b.Shadow && a.ShadowOffset == b.ShadowOffset &&
           a.ShadowColour == b.ShadowColour;
}
// Pixels; stands for "no limit" when a label is measured.
constexpr float c_unbounded = 100000.0f;
} // namespace

// Labels start out ignoring pointers; "raycastTarget" can turn them on.
Label::Label() { RaycastTarget = false; }

// Layout caches are not copied: a clone lays out for itself.
Label::Label(const Label& other)
    : Graphic(other),
      _text(other._text),
      _role(other._role),
      _size(other._size),
      _outline(other._outline),
      _format(other._format)
{
}

void Label::Register(Core::TypeRegistry& types)
{
    types.Enum<Render::TextAlign>("TextAlign", {{"Left", Render::TextAlign::Left},
                                                {"Center", Render::TextAlign::Center},
                                                {"Right", Render::TextAlign::Right}});
    types.Enum<Render::TextVerticalAlign>("TextVerticalAlign", {{"Top", Render::TextVerticalAlign::Top},
                                                                {"Middle", Render::TextVerticalAlign::Middle},
                                                                {"Bottom", Render::TextVerticalAlign::Bottom}});
    // Alignment, wrapping and the like sit inside _format, not in the label itself, so they need
    // setters where plain members use Field.
    types
        .Component<Label>("Label")
        // The style first: a later "colour" or "size" overrides the role's.
        .Setter<TextRoleName>("style", [](Label& label, TextRoleName role) { label.SetStyle(role.Name); })
        .Field("text", &Label::_text)
        .Field("size", &Label::_size)
        .Field("colour", &Label::Colour)
        .Field("raycastTarget", &Label::RaycastTarget)
        .Setter<Render::TextAlign>("align", [](Label& label, Render::TextAlign a) { label._format.Align = a; })
        .Setter<Render::TextVerticalAlign>(
            "verticalAlign", [](Label& label, Render::TextVerticalAlign a) { label._format.VerticalAlign = a; })
        .Setter<bool>("wrap", [](Label& label, bool wrap) { label._format.Wrap = wrap; })
        .Setter<bool>("autoSize", [](Label& label, bool on) { label._format.AutoSize = on; })
        .Setter<int>("minSize", [](Label& label, int size) { label._format.MinSize = size; })
        .Setter<float>("lineSpacing", [](Label& label, float spacing) { label._format.LineSpacing = spacing; })
        .Field("outline", &Label::_outline)
        .Setter<ThemeColour>("outlineColour",
                             [](Label& label, ThemeColour colour) { label._format.OutlineColour = colour.Value; })
        .Setter<bool>("shadow", [](Label& label, bool on) { label._format.Shadow = on; })
        .Setter<ThemeColour>("shadowColour",
                             [](Label& label, ThemeColour colour) { label._format.ShadowColour = colour.Value; });
}

void Label::SetText(std::string text) { _text = std::move(text); }

void Label::SetStyle(std::string_view role)
{
    // Looked up before anything is written, so an unknown role leaves the label as it was. Size
    // and colour are copied, which lets later changes to the label override them.
    const TextRole* found = Theme::Main().FindRole(role);
    if (!found)
        throw std::invalid_argument("(UI) unknown text style \"" + std::string(role) + "\"");
    _role = std::string(role);
    _size = static_cast<float>(found->Size);
    Colour.Value = found->Colour;
}

// Builds the style for one scale from _format. Size, Colour and OutlineWidth are overwritten from
// the label's own members, so setting those three through Format() has no effect.
Render::TextStyle Label::PixelStyle(float scale) const
{
    Render::TextStyle style = _format;
    // A size of 30 at scale 1.5 becomes 45 px; tiny results are held at 1.
    style.Size = std::max(1, static_cast<int>(std::lround(_size * scale)));
    if (style.AutoSize) {
        // The label's own size is the upper limit, so auto-size can only shrink the text.
        style.MaxSize = style.Size;
        style.MinSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(_format.MinSize) * scale)));
    }
    // The label's alpha is applied as the draw's group alpha, so fades need no new layout.
    style.Colour = Math::Vec4(Math::Vec3(DrawColour()), 1.0f);
    // Any outline above zero gets at least one pixel: 0.4 at scale 1 would round to 0 and vanish.
    style.OutlineWidth = _outline > 0.0f ? std::max(1, static_cast<int>(std::lround(_outline * scale))) : 0;
    style.ShadowOffset = _format.ShadowOffset * scale;
    return style;
}

// Lays out for measuring. Without wrap the text keeps its full size on unbroken lines, which is
// its natural width; with wrap the label's own Wrap setting still decides.
void Label::LayOutInto(Render::TextLayout& layout, float widthPixels, float heightPixels, float scale, bool wrap)
{
    Render::TextStyle style = PixelStyle(scale);
    style.Wrap = wrap && style.Wrap;
    if (!wrap)
        style.AutoSize = false;
    Render::LayOutText(*Render::Font::SharedDefault(), _text, {0.0f, 0.0f, widthPixels, heightPixels}, style, layout);
}

float Label::PreferredWidth()
{
    const float scale = Rect().Scale();
    if (_measuredText != _text || _measureScale != scale || _preferredWidth < 0.0f) {
        LayOutInto(_measure, c_unbounded, c_unbounded, scale, false);
        // Rounded up in pixels before going back to canvas units, so the text is not squeezed by a
        // fraction: 100.2 px at scale 1.5 becomes 101 px, about 67.3 units.
        _preferredWidth = std::ceil(_measure.Bounds.Width) / scale;
        _measuredText = _text;
        _measureScale = scale;
        // The cached height belonged to the old text or scale; -1 forces PreferredHeight to
        // measure again.
        _heightFor = -1.0f;
    }
    return _preferredWidth;
}

// Cached for one width at a time. PreferredWidth goes first because it refreshes the shared text
// and scale keys and may overwrite _measure, which the wrapped layout then fills for the height.
float Label::PreferredHeight(float width)
{
    const float scale = Rect().Scale();
    if (_measuredText != _text || _measureScale != scale || _heightFor != width) {
        (void)PreferredWidth();
        LayOutInto(_measure, std::max(1.0f, width * scale), c_unbounded, scale, true);
        const float line = static_cast<float>(Render::Font::SharedDefault()->Line(PixelStyle(scale).Size).LineSkip);
        // At least one line high, so an empty label keeps its row.
        _preferredHeight = std::ceil(std::max(_measure.Bounds.Height, line)) / scale;
        _heightFor = width;
    }
    return _preferredHeight;
}

void Label::Prepare(float scale)
{
    const Render::UiRect& rect = Rect().ScreenRect();
    const Render::TextStyle style = PixelStyle(scale);
    // Only the rectangle's size is compared, not its position: the text is laid out from (0, 0)
    // and Draw adds the offset, so a moved label reuses its layout.
    if (_laidText == _text && _laidWidth == rect.Width && _laidHeight == rect.Height && SameStyle(style, _laidStyle))
        return;
    Render::LayOutText(*Render::Font::SharedDefault(), _text, {0.0f, 0.0f, rect.Width, rect.Height}, style, _layout);
    _laidText = _text;
    _laidWidth = rect.Width;
    _laidHeight = rect.Height;
    _laidStyle = style;
}

void Label::Draw(DrawContext& context, const Render::UiRect& rect)
{
    if (_text.empty())
        return;
    context.Batch.SetGroupAlpha(context.Alpha * DrawColour().a);
    // Whole pixels keep the glyphs as sharp as they were baked.
    context.Batch.DrawText(_layout, context.Atlas, {std::round(rect.X), std::round(rect.Y)});
    // The batch is shared, so the group alpha goes back to the context's value for whatever is
    // drawn next.
    context.Batch.SetGroupAlpha(context.Alpha);
}

} // namespace Engine::UI
