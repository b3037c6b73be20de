#pragma once
// Engine::UI::Label — a text label: UTF-8 text laid out in its rectangle with
// a type-scale role of the theme ("title", "body", ...), alignment, wrapping,
// auto-size, outline and shadow.
//
// Sizes are canvas units; the text is laid out at the screen's pixel size,
// so it stays crisp at every resolution. The layout is redone only when the
// text, the style or the rectangle's size changes; moving a label (scrolling)
// reuses it. Preferred size: the unwrapped width, and the height at a width.
//
// Main thread only.
#include "engine/render/text/TextLayout.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::UI {

class Label final : public Graphic {
public:
    Label();
    Label(const Label& other);

    static void Register(Core::TypeRegistry& types);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);

    /// Uses a role of the theme's type scale (size and colour); throws std::invalid_argument when unknown.
    void SetStyle(std::string_view role);
    const std::string& Style() const { return _role; }
    /// Text size in canvas units.
    void SetSize(float size) { _size = size; }
    float Size() const { return _size; }
    Render::TextStyle& Format() { return _format; }

    float PreferredWidth() override;
    float PreferredHeight(float width) override;
    void Prepare(float scale) override;
    void Draw(DrawContext& context, const Render::UiRect& rect) override;

    /// The last layout (after Prepare).
    const Render::TextLayout& Layout() const { return _layout; }

private:
    Render::TextStyle PixelStyle(float scale) const;
    void LayOutInto(Render::TextLayout& layout, float widthPixels, float heightPixels, float scale, bool wrap);

    std::string _text;
    std::string _role;
    float _size = 30.0f;
    float _outline = 0.0f; ///< canvas units
    Render::TextStyle _format;
    Render::TextLayout _layout;
    Render::TextLayout _measure;
    std::string _laidText;
    Render::TextStyle _laidStyle;
    float _laidWidth = -1.0f;
    float _laidHeight = -1.0f;
    float _measureScale = 0.0f;
    float _preferredWidth = -1.0f;
    float _heightFor = -1.0f;
    float _preferredHeight = -1.0f;
    std::string _measuredText;
};

} // namespace Engine::UI
