#pragma once
// Engine::UI::RectTransform — where a UI object sits: anchors in its parent's
// rectangle, a pivot, a size and a position from the anchors.
//
// Rectangle space follows the pointer's local space (engine/platform
// InputTypes.h): Y up, anchors and pivot normalised with (0, 0) at the
// bottom-left corner and (1, 1) at the top-right. Units are canvas units
// (reference pixels of the canvas's reference resolution); the canvas's scale
// turns them into screen pixels.
//
//   corners of the anchors  = parent.min + anchorMin * parent.size, ... anchorMax
//   size                    = (anchor corners' span) + sizeDelta
//   pivot point             = anchor span's pivot point + anchoredPosition
//
// A layout group or a size fitter may drive the size and position; the rect
// values they compute are written back (sizeDelta, anchoredPosition), so that
// code reading them after LayOut sees what is on screen.
//
// Results of the last layout: Size() in canvas units and ScreenRect() in
// screen pixels (origin top-left, Y down, what the batcher and the pointers
// use). Call Canvas::LayOut to measure right after a change instead of
// waiting for the frame's layout.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/math/Types.h"
#include "engine/platform/InputTypes.h"
#include "engine/render/ui2d/UiTypes.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

class Canvas;

class RectTransform final : public Core::Component {
public:
    Math::Vec2 AnchorMin{0.5f, 0.5f};
    Math::Vec2 AnchorMax{0.5f, 0.5f};
    Math::Vec2 Pivot{0.5f, 0.5f};
    Math::Vec2 AnchoredPosition{0.0f, 0.0f};
    Math::Vec2 SizeDelta{100.0f, 100.0f};

    static void Register(Core::TypeRegistry& types);

    /// Anchors at the parent's corners and no size delta: fills the parent (with insets, if given).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    /// Anchored at one point of the parent with a fixed size.
    void Place(Math::Vec2 anchor, Math::Vec2 pivot, Math::Vec2 position, Math::Vec2 size);

    // --- Results of the last layout ------------------------------------------
    /// Size in canvas units.
    Math::Vec2 Size() const { return _size; }
    /// Bottom-left corner in the canvas, canvas units, Y up.
    Math::Vec2 Min() const { return _min; }
    /// The rectangle in screen pixels (Y down).
    const Render::UiRect& ScreenRect() const { return _screen; }
    /// Same, as the pointer input's rectangle type.
    Platform::ScreenRect PointerRect() const { return {_screen.X, _screen.Y, _screen.Width, _screen.Height}; }
    /// A screen point in this rectangle's local space (canvas units, Y up, from the pivot).
    Math::Vec2 ScreenToLocal(Math::Vec2 screen) const;
    /// Screen pixels per canvas unit of the canvas that laid this out (1 before any layout).
    float Scale() const { return _scale; }
    /// Whether a layout has placed it since it became active.
    bool IsLaidOut() const { return _laidOut; }

private:
    friend class Canvas;
    Math::Vec2 _min{0.0f};
    Math::Vec2 _size{0.0f};
    Render::UiRect _screen;
    float _scale = 1.0f;
    bool _laidOut = false;
};

} // namespace Engine::UI
