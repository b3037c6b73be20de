/*
 * Tracks the mouse and a fixed set of touches, and turns their raw presses, moves and releases
 * into a frame's list of pointer events. Press picks a receiver through the hit tester, and later
 * events of that press go to it unless SetCapture redirects them. Move decides when a press
 * becomes a drag; Finish ends each press, cancelled or not. Events pile up until BeginFrame clears
 * them, so they must be read before the next frame starts.
 */
#include "engine/platform/InputPointers.h"

#include "engine/core/Log.h"

#include <glm/geometric.hpp>

namespace Engine::Platform {

namespace {
// Enough for ten fingers each pressing, dragging and releasing in one frame;
// reserved up front so that a frame's events never allocate.
constexpr std::size_t c_eventReserve = 256;
} // namespace

PointerInput::PointerInput()
{
    _events.reserve(c_eventReserve);
    _mouse.Id = c_mousePointerId;
    _mouse.Source = PointerSource::Mouse;
    // A touch's id is its index in the array; SetCapture and Find rely on that.
    for (int i = 0; i < c_maxTouches; ++i) {
        _touches[i].Id = i;
        _touches[i].Source = PointerSource::Touch;
    }
}

void PointerInput::SetHitTester(HitTester hitTester) { _hitTester = std::move(hitTester); }

void PointerInput::SetDragThreshold(float pixels) { _dragThreshold = pixels < 0.0f ? 0.0f : pixels; }

// Clearing keeps the vector's reserved capacity.
void PointerInput::BeginFrame() { _events.clear(); }

// Finds only pointers that are down. The mouse ignores sourceKey, as there is just one.
PointerState* PointerInput::FindDown(PointerSource source, std::int64_t sourceKey)
{
    if (source == PointerSource::Mouse)
        return _mouse.IsDown ? &_mouse : nullptr;
    for (PointerState& touch : _touches)
        if (touch.IsDown && touch.SourceKey == sourceKey)
            return &touch;
    return nullptr;
}

PointerId PointerInput::Press(PointerSource source, std::int64_t sourceKey, Math::Vec2 position)
{
    PointerState* pointer = FindDown(source, sourceKey);
    if (pointer) {
        // A second down without an up (lost event): finish the old press first
        // so its receiver is not left holding a capture forever.
        Finish(*pointer, pointer->Position, true);
    }
    if (source == PointerSource::Mouse) {
        pointer = &_mouse;
    } else {
        // The lowest free id, so that ids stay small and a replay of the same
        // presses hands out the same ids.
        pointer = nullptr;
        // After a repeated down the new press may get another id: if touch 2 was cancelled above
        // while 0 is free, it comes back as 0.
        for (PointerState& touch : _touches) {
            if (!touch.IsDown) {
                pointer = &touch;
                break;
            }
        }
        if (!pointer) {
            Core::Log::Warning("(Input) more than ten fingers down; ignoring the new one");
            return c_noPointer;
        }
    }
    pointer->SourceKey = sourceKey;
    pointer->IsDown = true;
    pointer->IsDragging = false;
    pointer->Position = position;
    pointer->PressPosition = position;
    // Starts at the press point, since Move measures its first delta from here.
    pointer->LastDragPosition = position;
    pointer->Receiver = _hitTester ? _hitTester(position) : c_noReceiver;
    Emit(PointerEventType::Down, *pointer, Math::Vec2(0.0f), false);
    return pointer->Id;
}

void PointerInput::Move(PointerSource source, std::int64_t sourceKey, Math::Vec2 position)
{
    PointerState* pointer = FindDown(source, sourceKey);
    if (!pointer) {
        // With no button down the mouse still keeps its position up to date, but no event is
        // emitted; an unknown touch is ignored.
        if (source == PointerSource::Mouse)
            _mouse.Position = position;
        return;
    }
    pointer->Position = position;
    // Once set, this lasts until the press ends, even if the pointer returns to its start. With a
    // threshold of 0 any move during a press starts a drag.
    if (!pointer->IsDragging && glm::distance(position, pointer->PressPosition) >= _dragThreshold)
        pointer->IsDragging = true;
    if (!pointer->IsDragging || position == pointer->LastDragPosition)
        return;
    // The first drag's delta counts from the press, so the movement spent
    // crossing the threshold is not lost to a turntable.
    const Math::Vec2 delta = position - pointer->LastDragPosition;
    // With a threshold of 10, a press at x = 100 moved to 106 emits nothing; moving on to 112
    // emits one drag with a delta of 12, and later deltas count from 112.
    pointer->LastDragPosition = position;
    Emit(PointerEventType::Drag, *pointer, delta, false);
}

void PointerInput::Release(PointerSource source, std::int64_t sourceKey, Math::Vec2 position)
{
    PointerState* pointer = FindDown(source, sourceKey);
    if (!pointer) {
        if (source == PointerSource::Mouse)
            _mouse.Position = position;
        return;
    }
    // The last stretch goes through Move first, so it is reported as a drag, and a release far
    // from the press does not count as a click.
    if (position != pointer->Position)
        Move(source, sourceKey, position);
    Finish(*pointer, position, false);
}

// Emits Up, then Click if the press was neither cancelled nor dragged and the hit tester finds the
// same receiver again. Both have to be emitted before the state is reset, because Emit copies the
// receiver and drag flag from it. A press and release that both hit nothing also give a Click,
// with no receiver.
void PointerInput::Finish(PointerState& pointer, Math::Vec2 position, bool cancelled)
{
    pointer.Position = position;
    Emit(PointerEventType::Up, pointer, Math::Vec2(0.0f), cancelled);
    if (!cancelled && !pointer.IsDragging) {
        const ReceiverId under = _hitTester ? _hitTester(position) : c_noReceiver;
        if (under == pointer.Receiver)
            Emit(PointerEventType::Click, pointer, Math::Vec2(0.0f), false);
    }
    pointer.IsDown = false;
    pointer.IsDragging = false;
    pointer.Receiver = c_noReceiver;
}

// The receivers get a cancelled Up and no Click, so they can drop a press without acting on it.
void PointerInput::CancelAll()
{
    if (_mouse.IsDown)
        Finish(_mouse, _mouse.Position, true);
    for (PointerState& touch : _touches)
        if (touch.IsDown)
            Finish(touch, touch.Position, true);
}

void PointerInput::SetCapture(PointerId pointer, ReceiverId receiver)
{
    PointerState* state = nullptr;
    if (pointer == c_mousePointerId)
        state = &_mouse;
    else if (pointer >= 0 && pointer < c_maxTouches)
        state = &_touches[pointer];
    // Only a live press can be redirected. The new receiver is also the one that the click test in
    // Finish compares with.
    if (state && state->IsDown)
        state->Receiver = receiver;
}

const PointerState* PointerInput::Find(PointerId pointer) const
{
    // The mouse is found even with no button down, while a touch exists only during its press; by
    // the time its Up event is read, its id may be free or reused.
    if (pointer == c_mousePointerId)
        return &_mouse;
    if (pointer >= 0 && pointer < c_maxTouches && _touches[pointer].IsDown)
        return &_touches[pointer];
    return nullptr;
}

PointerId PointerInput::IdOf(PointerSource source, std::int64_t sourceKey) const
{
    if (source == PointerSource::Mouse)
        return _mouse.IsDown ? c_mousePointerId : c_noPointer;
    for (const PointerState& touch : _touches)
        if (touch.IsDown && touch.SourceKey == sourceKey)
            return touch.Id;
    return c_noPointer;
}

int PointerInput::DownCount() const
{
    int count = _mouse.IsDown ? 1 : 0;
    for (const PointerState& touch : _touches)
        count += touch.IsDown ? 1 : 0;
    return count;
}

// Each event is a snapshot of the pointer, so later changes to the state leave it as it was.
void PointerInput::Emit(PointerEventType type, const PointerState& pointer, Math::Vec2 delta, bool cancelled)
{
    PointerEvent event;
    event.Type = type;
    event.Pointer = pointer.Id;
    event.Receiver = pointer.Receiver;
    event.Position = pointer.Position;
    event.Delta = delta;
    event.PressPosition = pointer.PressPosition;
    event.IsDragging = pointer.IsDragging;
    event.Cancelled = cancelled;
    _events.push_back(event);
}

} // namespace Engine::Platform
