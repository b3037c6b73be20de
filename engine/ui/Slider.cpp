/*
 * Maps a value between two limits to a position along a track, and a finger on the track back to a
 * value. Pointer positions become a fraction from 0 to 1, then a value that passes through Clean
 * and Set, which redraws and notifies only on a real change. Fill and handle are placed purely
 * through their anchors, so the next layout moves them.
 */
#include "engine/ui/Slider.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

void Slider::Register(Core::TypeRegistry& types)
{
    types.Enum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                    {"RightToLeft", SliderDirection::RightToLeft},
                                                    {"BottomToTop", SliderDirection::BottomToTop},
                                                    {"TopToBottom", SliderDirection::TopToBottom}});
    auto builder = types.Component<Slider>("Slider");
    AddFields(builder);
    builder.Field("minValue", &Slider::MinValue)
        .Field("maxValue", &Slider::MaxValue)
        .Field("wholeNumbers", &Slider::WholeNumbers)
        .Field("direction", &Slider::Direction)
        .Field("fillRect", &Slider::FillRect)
        .Field("handleRect", &Slider::HandleRect)
        .Field("value", &Slider::_value);
}

float Slider::Clean(float value) const
{
    // The limits may be given in either order, but std::clamp needs the lower one first.
    const float lo = std::min(MinValue, MaxValue);
    const float hi = std::max(MinValue, MaxValue);
    // NaN would pass through the clamp unchanged, so it is caught here; infinities also go to the
    // lower limit.
    if (!std::isfinite(value))
        value = lo;
    value = std::clamp(value, lo, hi);
    return WholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

void Slider::Set(float value, bool notify)
{
    // Cleaned before comparing, so with WholeNumbers a drag from 3 to 3.2 is still 3 and raises no
    // event.
    value = Clean(value);
    if (value == _value)
        return;
    _value = value;
    UpdateVisuals();
    if (notify)
        OnValueChanged.Invoke(_value);
}

float Slider::NormalizedValue() const
{
    // Equal limits would divide by zero.
    if (MaxValue == MinValue)
        return 0.0f;
    // Swapped limits work as well: from 10 to 0, a value of 4 gives -6 / -10 = 0.6.
    return std::clamp((_value - MinValue) / (MaxValue - MinValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(MinValue + (MaxValue - MinValue) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::OnPointerDown(const Platform::PointerEvent& event)
{
    // The base records the finger and raises OnDown first; the value then jumps to the pressed
    // point without waiting for a drag.
    Selectable::OnPointerDown(event);
    if (IsInteractable())
        FollowPointer(event.Position);
}

void Slider::OnDrag(const Platform::PointerEvent& event)
{
    // Uses the absolute position, not the delta, so a finger that overshoots an end picks the
    // handle up again exactly where it returns.
    if (IsInteractable())
        FollowPointer(event.Position);
}

void Slider::FollowPointer(Math::Vec2 screen)
{
    // The fill's parent is the track the value runs along; without a fill, the slider itself.
    const RectTransform* track = &Rect();
    if (RectTransform* fill = FillRect.Get())
        if (Core::Transform* parent = fill->GetTransform().Parent())
            if (auto* rect = parent->GetGameObject().GetComponent<RectTransform>())
                track = rect;
    // In screen pixels from the last layout, like the pointer. With X = 100 and Width = 200, a
    // finger at 150 gives t = 0.25 left to right. The floors of 1 below avoid dividing by zero on
    // an empty track.
    const Render::UiRect& area = track->ScreenRect();
    float t = 0.0f;
    switch (Direction) {
    case SliderDirection::LeftToRight:
        t = (screen.x - area.X) / std::max(area.Width, 1.0f);
        break;
    case SliderDirection::RightToLeft:
        t = (area.Right() - screen.x) / std::max(area.Width, 1.0f);
        break;
    case SliderDirection::BottomToTop:
        // Screen Y runs down, so the distance is measured up from the bottom edge.
        t = (area.Bottom() - screen.y) / std::max(area.Height, 1.0f);
        break;
    case SliderDirection::TopToBottom:
        t = (screen.y - area.Y) / std::max(area.Height, 1.0f);
        break;
    }
    // Fingers beyond the track give t outside 0..1, which is clamped there.
    SetNormalizedValue(t);
}

void Slider::Awake()
{
    Selectable::Awake();
    // Registration binds the field directly to _value, bypassing Set, so a loaded value is brought
    // into range here, without an event.
    _value = Clean(_value);
    UpdateVisuals();
}

void Slider::LateUpdate()
{
    Selectable::LateUpdate();
    // Limits and direction are public fields that can change without a call, so the visuals are
    // refreshed each frame.
    UpdateVisuals();
}

void Slider::UpdateVisuals()
{
    const float t = NormalizedValue();
    const bool horizontal = Direction == SliderDirection::LeftToRight || Direction == SliderDirection::RightToLeft;
    const bool reversed = Direction == SliderDirection::RightToLeft || Direction == SliderDirection::TopToBottom;
    const int axis = horizontal ? 0 : 1;
    // Rectangles are Y up: "top to bottom" runs from anchor 1 down to 0.
    const float at = reversed ? 1.0f - t : t;
    if (RectTransform* fill = FillRect.Get()) {
        // At t = 0.25 right to left, at is 0.75 and the fill spans anchors 0.75 to 1.
        fill->AnchorMin[axis] = reversed ? at : 0.0f;
        fill->AnchorMax[axis] = reversed ? 1.0f : at;
        // With no size delta or offset, the anchors alone set the fill's extent; the other axis is
        // left as designed.
        fill->SizeDelta[axis] = 0.0f;
        fill->AnchoredPosition[axis] = 0.0f;
    }
    if (RectTransform* handle = HandleRect.Get()) {
        // Both anchors meet at one point and SizeDelta is not touched, so the handle keeps its own
        // size.
        handle->AnchorMin[axis] = at;
        handle->AnchorMax[axis] = at;
        handle->AnchoredPosition[axis] = 0.0f;
    }
}

} // namespace Engine::UI
