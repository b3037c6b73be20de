#pragma once
// Engine::UI::IPointerHandler — what a widget implements to receive pointer
// events from the UI system. The system finds the frontmost graphic under a
// press, then the nearest handler on it or above it in the hierarchy; that
// handler holds the pointer (capture) until it is released, wherever it
// moves. Every pointer is routed on its own, so a finger on the joystick and
// another on a button work at once.
//
// Drags: a handler that does not take drags (HandlesDrag false, a button)
// passes the pointer on to the nearest ancestor that does (a scroll list) once
// the pointer starts dragging; the button then gets an Up marked Cancelled.
//
// Main thread only; events arrive in the frame's input phase.
#include "engine/platform/InputTypes.h"

namespace Engine::UI {

class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;
    virtual void OnPointerDown(const Platform::PointerEvent& /*event*/) {}
    /// Also for a disabled widget, and with Cancelled when the pointer was taken away.
    virtual void OnPointerUp(const Platform::PointerEvent& /*event*/) {}
    /// Press and release on this handler without a drag.
    virtual void OnPointerClick(const Platform::PointerEvent& /*event*/) {}
    virtual void OnDrag(const Platform::PointerEvent& /*event*/) {}
    /// Whether it keeps a dragging pointer (sliders, joysticks, scroll lists) or hands it on.
    virtual bool HandlesDrag() const { return false; }
};

} // namespace Engine::UI
