#pragma once
// Engine::Platform::PointerInput — every finger and the mouse as pointers with
// stable ids, per-pointer capture, and the down / up / click / drag events the
// UI toolkit routes to its widgets.
//
// Owned by Input (engine/platform/Input.h); called on the main thread only.
// Positions are screen pixels (see InputTypes.h). The tracker knows nothing of
// widgets: at a press it asks the hit tester the UI toolkit installed which
// receiver lies under the point, and that receiver keeps every later event of
// the pointer (drag, up) until release, even when the pointer leaves it. That
// is what lets the joystick finger steer outside the joystick while another
// finger holds a grab button.
#include "engine/platform/InputTypes.h"

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace Engine::Platform {

/// The live state of one pointer.
struct PointerState {
    PointerId Id = c_mousePointerId;
    PointerSource Source = PointerSource::Mouse;
    std::int64_t SourceKey = 0; ///< the device's own finger id, for matching later moves
    bool IsDown = false;
    bool IsDragging = false;
    ReceiverId Receiver = c_noReceiver;
    Math::Vec2 Position{0.0f};
    Math::Vec2 PressPosition{0.0f};
    Math::Vec2 LastDragPosition{0.0f};
};

class PointerInput {
public:
    /// Returns the receiver under a screen point, or c_noReceiver.
    using HitTester = std::function<ReceiverId(Math::Vec2 screenPoint)>;

    /// Fingers beyond this many at once are ignored; phones report at most ten.
    static constexpr int c_maxTouches = 10;
    /// Movement from the press, in pixels, before a pointer counts as dragging.
    static constexpr float c_defaultDragThreshold = 10.0f;

    PointerInput();

    // --- Set-up -----------------------------------------------------------
    /// Installs the UI toolkit's hit test (asked at every press and release).
    void SetHitTester(HitTester hitTester);
    /// Sets the drag threshold in pixels (0 makes every move a drag).
    void SetDragThreshold(float pixels);

    // --- Raw input, fed by Input --------------------------------------------
    /// Drops the events of the previous frame; pointer states persist.
    void BeginFrame();
    /// A press at a screen point; returns the pointer's id, or nothing when too many fingers are down.
    PointerId Press(PointerSource source, std::int64_t sourceKey, Math::Vec2 position);
    /// A move; hover moves of the mouse only update its position.
    void Move(PointerSource source, std::int64_t sourceKey, Math::Vec2 position);
    /// A release; sends Up to the captured receiver, then Click when it qualifies.
    void Release(PointerSource source, std::int64_t sourceKey, Math::Vec2 position);
    /// Releases every pointer that is down with a cancelled Up (focus lost, app paused).
    void CancelAll();

    // --- Queries for the UI toolkit ---------------------------------------
    /// This frame's events in the order they happened.
    const std::vector<PointerEvent>& Events() const { return _events; }
    /// Moves a pointer's capture to another receiver (a scroll list taking over a drag).
    void SetCapture(PointerId pointer, ReceiverId receiver);
    /// The pointer's state, or null when no such pointer is down (the mouse always exists).
    const PointerState* Find(PointerId pointer) const;
    /// The id of the pointer a device finger holds down, or c_noPointer.
    PointerId IdOf(PointerSource source, std::int64_t sourceKey) const;
    /// How many pointers are down.
    int DownCount() const;

private:
    PointerState* FindDown(PointerSource source, std::int64_t sourceKey);
    void Emit(PointerEventType type, const PointerState& pointer, Math::Vec2 delta, bool cancelled);
    void Finish(PointerState& pointer, Math::Vec2 position, bool cancelled);

    PointerState _mouse;
    std::array<PointerState, c_maxTouches> _touches{};
    std::vector<PointerEvent> _events;
    HitTester _hitTester;
    float _dragThreshold = c_defaultDragThreshold;
};

} // namespace Engine::Platform
