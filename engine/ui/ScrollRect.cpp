/*
 * Moves a content rectangle under a finger in two ways: freely with glide and spring back, or page
 * by page. In both, a press claims the pointer, drag steps write the content's AnchoredPosition
 * and keep a smoothed speed, and the release decides what that speed is worth. LateUpdate then
 * animates whenever no drag is on, so finger and animation never write the position in turns.
 * Times come from the world's unscaled clock.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {
// Beyond its ends the content follows the finger only by this share, so the
// edge feels elastic rather than a wall.
constexpr float c_overPull = 0.35f;
// The decay only ever multiplies the speed, so without this floor a glide would creep on for a
// long time.
constexpr float c_stopSpeed = 2.0f; // canvas units per second

// A finger that rested this long before lifting lets go without a glide or flick.
constexpr double c_restBeforeRelease = 0.1;

float UnscaledDelta(const Core::Component& component) { return component.GetWorld().GetClock().UnscaledDelta(); }

double UnscaledNow(const Core::Component& component) { return component.GetWorld().GetClock().UnscaledNow(); }

// Speed of a drag step: its distance over the time since the last step, so
// a slow drag made of many small steps is slow however often frames come.
float StepTime(const Core::Component& component, double& last)
{
    const double now = UnscaledNow(component);
    const double since = now - last;
    last = now;
    // Two steps at the same clock time would divide by zero; with the lower bound, 12 units then
    // count as 12 * 240 = 2880 units per second. The upper bound keeps a long pause from making
    // the next step look almost still.
    return static_cast<float>(std::clamp(since, 1.0 / 240.0, 0.25));
}
} // namespace

void ScrollRect::Register(Core::TypeRegistry& types)
{
    types.Component<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::Content)
        .Field("vertical", &ScrollRect::Vertical)
        .Field("horizontal", &ScrollRect::Horizontal)
        .Field("inertia", &ScrollRect::Inertia)
        .Field("decelerationRate", &ScrollRect::DecelerationRate)
        .Field("elasticity", &ScrollRect::Elasticity);
}

Math::Vec2 ScrollRect::Offset() const
{
    const RectTransform* content = Content.Get();
    if (!content)
        return Math::Vec2(0.0f);
    // Scrolling down moves the content up (Y up); scrolling right moves it left.
    return {-content->AnchoredPosition.x, content->AnchoredPosition.y};
}

Math::Vec2 ScrollRect::MaxOffset() const
{
    const RectTransform* content = Content.Get();
    if (!content)
        return Math::Vec2(0.0f);
    // Content of 300 in a view of 500 gives 0, not -200, so a list that fits has nowhere to
    // scroll.
    return glm::max(content->Size() - Rect().Size(), Math::Vec2(0.0f));
}

void ScrollRect::SetOffset(Math::Vec2 offset)
{
    RectTransform* content = Content.Get();
    if (!content)
        return;
    // Does not clamp, because dragging and springing back need offsets beyond the ends. An axis
    // that is switched off keeps its position, and listeners hear only real changes.
    const Math::Vec2 before = Offset();
    if (Horizontal)
        content->AnchoredPosition.x = -offset.x;
    if (Vertical)
        content->AnchoredPosition.y = offset.y;
    if (Offset() != before)
        OnValueChanged.Invoke(Offset());
}

void ScrollRect::ScrollTo(Math::Vec2 offset)
{
    // Cleared first, or LateUpdate would glide on from the new place.
    _velocity = Math::Vec2(0.0f);
    SetOffset(glm::clamp(offset, Math::Vec2(0.0f), MaxOffset()));
}

void ScrollRect::OnPointerDown(const Platform::PointerEvent& event)
{
    // A finger on a gliding list stops it, as on a phone.
    _velocity = Math::Vec2(0.0f);
    // The latest press owns the list; drags and releases of an earlier finger are ignored from
    // here on.
    _pointer = event.Pointer;
    _lastDragTime = UnscaledNow(*this);
}

void ScrollRect::OnPointerUp(const Platform::PointerEvent& event)
{
    if (event.Pointer != _pointer)
        return;
    _dragging = false;
    _pointer = Platform::c_noPointer;
    // Only drag steps update the speed, so a finger that stopped and stayed down still carries its
    // old one; the time of the last step gives it away.
    if (UnscaledNow(*this) - _lastDragTime > c_restBeforeRelease)
        _velocity = Math::Vec2(0.0f);
}

void ScrollRect::OnDrag(const Platform::PointerEvent& event)
{
    if (event.Pointer != _pointer)
        return;
    _dragging = true;
    // Event deltas are in screen pixels, offsets in canvas units; the floor avoids dividing by
    // zero.
    const float scale = std::max(Rect().Scale(), 1e-3f);
    // Screen Y runs down, offsets run down too: a finger moving up scrolls down.
    Math::Vec2 delta{-event.Delta.x / scale, -event.Delta.y / scale};
    if (!Horizontal)
        delta.x = 0.0f;
    if (!Vertical)
        delta.y = 0.0f;
    const Math::Vec2 offset = Offset();
    const Math::Vec2 max = MaxOffset();
    for (int axis = 0; axis < 2; ++axis) {
        const float next = offset[axis] + delta[axis];
        // The test is on where the step would land, and the whole step shrinks: from offset 10, a
        // step of -30 would reach -20, so it becomes -10.5 and lands at -0.5.
        if (next < 0.0f || next > max[axis])
            delta[axis] *= c_overPull;
    }
    SetOffset(offset + delta);
    // The speed comes from the damped step, so pulling past an end builds up less of it. At a
    // steady 1000 units per second it reads 600, 840, then 936 after three steps from rest.
    const float dt = StepTime(*this, _lastDragTime);
    // Smoothed, so one uneven step does not decide the glide.
    _velocity = glm::mix(_velocity, delta / dt, 0.6f);
}

void ScrollRect::LateUpdate()
{
    if (_dragging || !Content)
        return;
    const float dt = UnscaledDelta(*this);
    if (dt <= 0.0f)
        return;
    Math::Vec2 offset = Offset();
    const Math::Vec2 max = MaxOffset();
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis) {
        // Each axis springs, glides or rests on its own, so one can be returning from its end
        // while the other still glides.
        const float target = std::clamp(offset[axis], 0.0f, max[axis]);
        if (offset[axis] != target) {
            // Spring back towards the end, frame-rate independent.
            const float keep = std::exp(-dt / std::max(Elasticity, 1e-3f) * 3.0f);
            // With Elasticity 0.1 and a frame of 1/60 s, keep is exp(-0.5), about 0.61: an
            // overshoot of 100 shrinks to 61 in one frame and to about 5 after 0.1 s.
            offset[axis] = target + (offset[axis] - target) * keep;
            // The exponential never quite arrives, so the last half unit is jumped to end the
            // motion and its change events.
            if (std::abs(offset[axis] - target) < 0.5f)
                offset[axis] = target;
            // A glide that runs over an end loses its speed here on the next frame, and the spring
            // takes over.
            _velocity[axis] = 0.0f;
            moved = true;
        } else if (Inertia && std::abs(_velocity[axis]) > c_stopSpeed) {
            offset[axis] += _velocity[axis] * dt;
            // Raising the rate to dt makes it a share per second: at 0.135, 1000 units per second
            // drop to 135 after one second at any frame rate.
            _velocity[axis] *= std::pow(std::clamp(DecelerationRate, 0.0f, 1.0f), dt);
            moved = true;
        } else {
            _velocity[axis] = 0.0f;
        }
    }
    if (moved)
        SetOffset(offset);
}

void StepScroller::Register(Core::TypeRegistry& types)
{
    types.Component<StepScroller>("StepScroller")
        .Field("content", &StepScroller::Content)
        .Field("stepWidth", &StepScroller::StepWidth)
        .Field("snapTime", &StepScroller::SnapTime);
}

// Callers divide by this, and the size is zero before the first layout, hence the floor of 1.
float StepScroller::Width() const { return StepWidth > 0.0f ? StepWidth : std::max(Rect().Size().x, 1.0f); }

int StepScroller::StepCount() const
{
    const RectTransform* content = Content.Get();
    if (!content)
        return 0;
    // Inactive pages are left out, so hiding one also lowers the last step that can be reached.
    int count = 0;
    const Core::Transform& transform = content->GetTransform();
    for (std::size_t i = 0; i < transform.ChildCount(); ++i)
        count += transform.GetChild(i).GetGameObject().ActiveSelf() ? 1 : 0;
    return count;
}

void StepScroller::SetStep(int step, bool animate)
{
    // With no content or no active pages the upper bound is held at 0 instead of -1, which keeps
    // the clamp's range valid and gives step 0.
    step = std::clamp(step, 0, std::max(0, StepCount() - 1));
    const bool changed = step != _step;
    _step = step;
    // When animating, only _step changes and LateUpdate moves the content there, so OnStepChanged
    // fires as the glide starts, not when it ends.
    if (!animate)
        if (RectTransform* content = Content.Get())
            content->AnchoredPosition.x = -static_cast<float>(_step) * Width();
    if (changed)
        OnStepChanged.Invoke(_step);
}

void StepScroller::OnPointerDown(const Platform::PointerEvent& event)
{
    _pointer = event.Pointer;
    // The press alone does not halt a running snap; LateUpdate goes on until the first drag step
    // sets _dragging.
    _velocity = 0.0f;
    _lastDragTime = UnscaledNow(*this);
}

void StepScroller::OnDrag(const Platform::PointerEvent& event)
{
    RectTransform* content = Content.Get();
    if (event.Pointer != _pointer || !content)
        return;
    _dragging = true;
    const float dx = event.Delta.x / std::max(Rect().Scale(), 1e-3f);
    // There is no limit or resistance at the ends; the clamp in SetStep brings the content back
    // after release.
    content->AnchoredPosition.x += dx;
    const float dt = StepTime(*this, _lastDragTime);
    // This is the content's own speed: negative means moving left, towards higher steps.
    _velocity = _velocity * 0.4f + (dx / dt) * 0.6f;
}

void StepScroller::OnPointerUp(const Platform::PointerEvent& event)
{
    RectTransform* content = Content.Get();
    if (event.Pointer != _pointer || !content)
        return;
    _pointer = Platform::c_noPointer;
    // A tap without a drag leaves the current step alone.
    if (!_dragging)
        return;
    _dragging = false;
    if (UnscaledNow(*this) - _lastDragTime > c_restBeforeRelease)
        _velocity = 0.0f;
    // Position in steps: x = -450 with a width of 300 is 1.5, which rounds to 2.
    const float position = -content->AnchoredPosition.x / Width();
    int step = static_cast<int>(std::lround(position));
    // A flick (a third of a step a second or more) turns the page even when short.
    const float flick = Width() / 3.0f;
    // With a width of 300 the threshold is 100 units per second. From step 1, a release at
    // position 1.1 with speed -200 rounds to 1 but goes to 2. The position test ignores a flick
    // when the content is already half a step or more the other way, and max keeps a longer drag's
    // further page.
    if (_velocity < -flick && position > static_cast<float>(_step) - 0.5f)
        step = std::max(step, _step + 1);
    else if (_velocity > flick && position < static_cast<float>(_step) + 0.5f)
        step = std::min(step, _step - 1);
    SetStep(step);
}

void StepScroller::LateUpdate()
{
    RectTransform* content = Content.Get();
    if (_dragging || !content)
        return;
    // Worked out anew each frame, so the page lines up again when the width changes.
    const float target = -static_cast<float>(_step) * Width();
    const float dt = content->GetWorld().GetClock().UnscaledDelta();
    // After SnapTime, exp(-4) or about 2% of the distance is left. A zero delta gives keep = 1, so
    // the content stands still.
    const float keep = std::exp(-dt * 4.0f / std::max(SnapTime, 1e-3f));
    float x = target + (content->AnchoredPosition.x - target) * keep;
    if (std::abs(x - target) < 0.5f)
        x = target;
    content->AnchoredPosition.x = x;
}

} // namespace Engine::UI
