#pragma once
// Engine::UI::ScrollRect — a vertical (or horizontal) scroll list: its
// content rectangle, usually a layout group with a size fitter, moves under
// the finger inside this object's rectangle, which clips it (give the object
// a RectMask). Released with speed, the content glides on and slows down
// (inertia); pulled past either end it stretches a little and springs back.
//
// Buttons in the list keep their taps: a press on a row goes to the row, and
// only when the finger starts dragging does the list take the pointer over
// (the row then gets a cancelled release, no click).
//
// Positions: the content is anchored at the top; Offset() is how far it has
// been scrolled down in canvas units, 0 at the top. Runs on unscaled time.
//
// Main thread only.
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

class RectTransform;

class ScrollRect final : public UIBehaviour, public IPointerHandler {
public:
    Core::Handle<RectTransform> Content;
    bool Vertical = true;
    bool Horizontal = false;
    bool Inertia = true;
    /// Share of the speed kept after one second of gliding.
    float DecelerationRate = 0.135f;
    /// Time constant of the spring back, seconds.
    float Elasticity = 0.1f;
    UiEvent<Math::Vec2> OnValueChanged;

    static void Register(Core::TypeRegistry& types);

    /// Scrolled distance from the start (top, left) in canvas units.
    Math::Vec2 Offset() const;
    /// The largest offset the content allows (content size minus view size, at least 0).
    Math::Vec2 MaxOffset() const;
    /// Jumps to an offset (clamped) and stops any glide.
    void ScrollTo(Math::Vec2 offset);
    Math::Vec2 Velocity() const { return _velocity; }
    bool IsDragging() const { return _dragging; }

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }
    void LateUpdate() override;

private:
    void SetOffset(Math::Vec2 offset);

    Math::Vec2 _velocity{0.0f};
    double _lastDragTime = 0.0;
    bool _dragging = false;
    Platform::PointerId _pointer = Platform::c_noPointer;
};

/// A horizontal stepped scroller: pages side by side that snap into place
/// (the shop's item pages, the career's chapters). A flick goes to the next
/// page; a slow drag settles on the nearest one.
class StepScroller final : public UIBehaviour, public IPointerHandler {
public:
    Core::Handle<RectTransform> Content;
    /// Width of one step in canvas units; 0: this object's width.
    float StepWidth = 0.0f;
    /// Seconds the snap takes, about.
    float SnapTime = 0.2f;
    UiEvent<int> OnStepChanged;

    static void Register(Core::TypeRegistry& types);

    int Step() const { return _step; }
    /// Number of steps: the content's active children.
    int StepCount() const;
    /// Goes to a step (clamped), gliding there or at once.
    void SetStep(int step, bool animate = true);

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;
    void OnDrag(const Platform::PointerEvent& event) override;
    bool HandlesDrag() const override { return true; }
    void LateUpdate() override;

private:
    float Width() const;

    int _step = 0;
    bool _dragging = false;
    float _velocity = 0.0f;
    double _lastDragTime = 0.0;
    Platform::PointerId _pointer = Platform::c_noPointer;
};

} // namespace Engine::UI
