#pragma once
// Engine::UI::Slider — a value between min and max set by dragging along the
// slider: the fill rectangle stretches to the value and the handle sits at it
// (both through their anchors, so any size of slider works).
//
// SetValue (from code, or from the pointer) raises OnValueChanged when the
// value actually changes, after clamping and, with wholeNumbers, rounding.
// The press, drag and release belong to the slider (it keeps its finger), so
// a scroll list around it does not steal the drag.
//
// Main thread only.
#include "engine/ui/Selectable.h"

namespace Engine::UI {

class RectTransform;

enum class SliderDirection : std::uint8_t { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider final : public Selectable {
public:
    float MinValue = 0.0f;
    float MaxValue = 1.0f;
    bool WholeNumbers = false;
    SliderDirection Direction = SliderDirection::LeftToRight;
    Core::Handle<RectTransform> FillRect;
    Core::Handle<RectTransform> HandleRect;
    UiEvent<float> OnValueChanged;

    static void Register(Core::TypeRegistry& types);

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    /// The value as 0..1 of the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }
    void Awake() override;
    void LateUpdate() override;

private:
    float Clean(float value) const;
    void Set(float value, bool notify);
    void FollowPointer(Math::Vec2 screen);
    void UpdateVisuals();

    float _value = 0.0f;
};

} // namespace Engine::UI
