/*
 * Registers a rectangle's layout inputs and offers two shorthands that each overwrite all five of
 * them, plus a pixel-to-canvas conversion for pointers. Stretch and Place lay nothing out: results
 * such as Size() stay as the last layout left them.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/TypeRegistry.h"

namespace Engine::UI {

void RectTransform::Register(Core::TypeRegistry& types)
{
    types.Component<RectTransform>("RectTransform")
        .Field("anchorMin", &RectTransform::AnchorMin)
        .Field("anchorMax", &RectTransform::AnchorMax)
        .Field("pivot", &RectTransform::Pivot)
        .Field("anchoredPosition", &RectTransform::AnchoredPosition)
        .Field("sizeDelta", &RectTransform::SizeDelta)
        // Screens are mostly panels that fill their parent: one word instead of three fields.
        .Setter<bool>("stretch",
                      [](RectTransform& rect, bool stretch) {
                          // False is not an undo: it leaves the anchors as they are.
                          if (stretch)
                              rect.Stretch();
                      })
        .Setter<Math::Vec4>("insets", [](RectTransform& rect, Math::Vec4 insets) {
            rect.Stretch(insets.x, insets.y, insets.z, insets.w);
        });
}

void RectTransform::Stretch(float left, float top, float right, float bottom)
{
    AnchorMin = {0.0f, 0.0f};
    AnchorMax = {1.0f, 1.0f};
    Pivot = {0.5f, 0.5f};
    // Left 10 and right 30 in a parent 200 wide give a width of 160 centred at 100 - 10 = 90, so
    // the rectangle runs from 10 to 170.
    SizeDelta = {-(left + right), -(top + bottom)};
    AnchoredPosition = {(left - right) * 0.5f, (bottom - top) * 0.5f};
}

void RectTransform::Place(Math::Vec2 anchor, Math::Vec2 pivot, Math::Vec2 position, Math::Vec2 size)
{
    AnchorMin = anchor;
    AnchorMax = anchor;
    Pivot = pivot;
    AnchoredPosition = position;
    SizeDelta = size;
}

Math::Vec2 RectTransform::ScreenToLocal(Math::Vec2 screen) const
{
    // The scale is that of the last layout.
    return Platform::ScreenToLocal(screen, PointerRect(), Pivot) / _scale;
}

} // namespace Engine::UI
