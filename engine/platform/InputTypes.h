#pragma once
// Engine::Platform input vocabulary shared by the pointer tracker, the action
// mapper, input scripts and the UI toolkit that routes pointer events.
//
// Screen space: pixels of the drawable, origin at the top-left corner, X to the
// right and Y down. Rectangle-local space (ScreenToLocal) is Y up, relative to
// the rectangle's pivot, because the UI's joystick and sliders reason in "up".
#include "engine/math/Types.h"

#include <cstdint>

namespace Engine::Platform {

/// Stable id of one pointer for the whole time it is down (and, for the mouse, always).
using PointerId = std::int32_t;
/// The mouse is one more pointer with this fixed id; touches count up from 0.
inline constexpr PointerId c_mousePointerId = -1;
/// Returned when a finger could not get a pointer (too many fingers down).
inline constexpr PointerId c_noPointer = -2;

/// Opaque id of whatever the UI toolkit decided a pointer went down on; 0 is "nothing".
using ReceiverId = std::uint64_t;
inline constexpr ReceiverId c_noReceiver = 0;

/// Where a pointer came from.
enum class PointerSource : std::uint8_t { Mouse, Touch };

enum class PointerEventType : std::uint8_t {
    Down,  ///< pressed; Receiver is the captured receiver
    Up,    ///< released (or cancelled); always sent to the captured receiver
    Click, ///< released over the receiver it went down on, without dragging; follows Up
    Drag,  ///< moved while down and past the drag threshold; Delta since the last Drag
};

/// One pointer event, in screen pixels, delivered to the captured receiver.
struct PointerEvent {
    PointerEventType Type = PointerEventType::Down;
    PointerId Pointer = c_mousePointerId;
    ReceiverId Receiver = c_noReceiver;
    Math::Vec2 Position{0.0f};
    Math::Vec2 Delta{0.0f}; ///< Drag: movement since the previous Drag (or the press)
    Math::Vec2 PressPosition{0.0f};
    bool IsDragging = false; ///< the pointer has passed the drag threshold since its press
    bool Cancelled = false;  ///< Up only: released by the engine (focus lost), not the finger
};

/// An axis-aligned rectangle in screen pixels; X, Y is the top-left corner.
struct ScreenRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    /// Whether the point lies inside (left and top edges inclusive, right and bottom exclusive).
    bool Contains(Math::Vec2 point) const
    {
        return point.x >= X && point.y >= Y && point.x < X + Width && point.y < Y + Height;
    }
};

/// Converts a screen point into the rectangle's local space: relative to the
/// pivot, Y up. The pivot is normalised with (0, 0) at the bottom-left corner
/// and (1, 1) at the top-right, so (0.5, 0.5) is the centre.
inline Math::Vec2 ScreenToLocal(Math::Vec2 screen, const ScreenRect& rect, Math::Vec2 pivot)
{
    const float pivotX = rect.X + pivot.x * rect.Width;
    const float pivotY = rect.Y + (1.0f - pivot.y) * rect.Height;
    return {screen.x - pivotX, pivotY - screen.y};
}

} // namespace Engine::Platform
