#pragma once
// Engine::UI::Graphic — the base of what a canvas draws (Image, Label,
// RawImage): a colour (tint), whether pointers can hit it, and how big it
// would like to be for layout groups and size fitters.
//
// The canvas calls, every frame in hierarchy order: Measure (layout wants
// the preferred size), Prepare (the rectangle is final: labels lay out their
// text here, not while drawing), then Draw with the batch, and HitTest when a
// pointer goes down.
//
// Main thread only.
#include "engine/render/ui2d/UiBatcher.h"
#include "engine/ui/Theme.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::Render {
class Font;
}

namespace Engine::UI {

class SpriteLibrary;

/// What a graphic draws with.
struct DrawContext {
    Render::UiBatcher& Batch;
    Render::UiTexture Atlas;    ///< the shared font's atlas: text and shape sprites
    Render::UiTexture Pictures; ///< the picture atlas
    Render::UiRect SolidUv;     ///< a fully covered block of Atlas, for plain fills
    float Scale = 1.0f;         ///< screen pixels per canvas unit
    float Alpha = 1.0f;         ///< opacity of the enclosing fade groups
};

class Graphic : public UIBehaviour {
public:
    ThemeColour Colour{Math::Vec4(1.0f)};
    /// Pointers that go down on it stop here (and reach the nearest handler above it).
    bool RaycastTarget = true;

    UiKind Kind() const override { return UiKind::Graphic; }

    /// Preferred width in canvas units; negative when it has none.
    virtual float PreferredWidth() { return -1.0f; }
    /// Preferred height for a width, in canvas units; negative when it has none.
    virtual float PreferredHeight(float /*width*/) { return -1.0f; }
    /// The rectangle is final for this frame (scale: pixels per canvas unit).
    virtual void Prepare(float /*scale*/) {}
    /// Adds this frame's shapes for the rectangle (screen pixels).
    virtual void Draw(DrawContext& context, const Render::UiRect& rect) = 0;
    /// Whether a screen point inside the rectangle counts as a hit.
    virtual bool HitTest(Math::Vec2 /*point*/, const Render::UiRect& /*rect*/) const { return true; }

    /// Sets the colour (tweens and widgets' state looks go through here).
    void SetColour(const Math::Vec4& colour) { Colour.Value = colour; }
    const Math::Vec4& GetColour() const { return Colour.Value; }
    void SetAlpha(float alpha) { Colour.Value.a = alpha; }
    /// A state multiplier on top of the colour (a button's pressed or disabled look).
    void SetTint(const Math::Vec4& tint) { _tint = tint; }
    const Math::Vec4& Tint() const { return _tint; }
    /// What is drawn: the colour times the tint.
    Math::Vec4 DrawColour() const { return Colour.Value * _tint; }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    Math::Vec4 _tint{1.0f};
};

} // namespace Engine::UI
