/*
 * Turns finger positions into a stick vector and the decisions derived from it. Pointer events
 * become local points in LocalOf and go to the finger handlers; down and drag run Process, and up
 * ends in Reset. The grab buttons write their state outside this path, and the next Process reads
 * it. g_current hands the open joystick to the ride.
 */
#include "game/player/JoystickUI.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"
#include "game/player/RideHooks.h"

#include <glm/geometric.hpp>

namespace Game::Player {

using Engine::Math::Vec2;
using Tricks::GrabCombination;

namespace {

// The screen cache holds one joystick: the ride has one stick.
JoystickUI* g_current = nullptr;

} // namespace

void JoystickUI::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<JoystickUI>("JoystickUI")
        .Field("areaSize", &JoystickUI::_areaSize)
        .Field("_sticker", &JoystickUI::_sticker)
        .Field("DetectDoubleTapDelaySeconds", &JoystickUI::DetectDoubleTapDelaySeconds);
}

void JoystickUI::Open()
{
    g_current = this;
    Reset();
}

void JoystickUI::Close()
{
    // Clears the slot only while it still holds this joystick, so closing an old one after a new
    // one has opened keeps the new one registered. This also makes a second Close harmless.
    if (g_current == this) {
        g_current = nullptr;
    }
}

JoystickUI* JoystickUI::Current() { return g_current; }

void JoystickUI::OnDestroy() { Close(); }

void JoystickUI::Reset()
{
    StickDirection = Vec2(0.0f);
    _knob = Vec2(0.0f);
    PlaceKnob();
    GrabCombo = GrabCombination::None;
    AnyGrabPressed = false;
    DetectSmoothValue = 1.0f;
    VerticalDragState = VerticalAxis::None;
    HorizontalDragState = HorizontalAxis::None;
    Axis = Player::Axis::None;
    LockVertical = false;
    LockHorizontal = false;
    IsDragForward = false;
    IsDragging = false;
}

void JoystickUI::LockInput()
{
    // Reset leaves this flag alone, so a finger still down cannot move the stick again.
    _lockInput = true;
    Reset();
}

void JoystickUI::OnFingerDown(const Vec2& localPoint)
{
    if (_lockInput) {
        return;
    }
    // The window runs from the first press to the second release: with a delay of 0.5, a press at
    // 3.0 needs that release before 3.5.
    if (_clickCount == 0) {
        _doubleTapDelay = Engine::Core::Time::Now() + DetectDoubleTapDelaySeconds;
    }
    ++_clickCount;
    IsDragging = true;
    _startDrag = _knob;
    Process(localPoint);
}

void JoystickUI::OnDrag(const Vec2& localPoint)
{
    if (_lockInput) {
        return;
    }
    Process(localPoint);
}

void JoystickUI::OnFingerUp()
{
    if (_lockInput) {
        return;
    }
    // Taps are counted in pairs: the first tap of a pair sets the deadline and
    // every release after the second clears the count, quick enough or not.
    if (_clickCount > 1) {
        _clickCount = 0;
        if (Engine::Core::Time::Now() < _doubleTapDelay) {
            RideServices::Sounds().Click();
            OnDoubleTapEvent.Invoke();
        }
    }
    Reset();
}

Vec2 JoystickUI::LocalOf(const Vec2& screen)
{
    if (auto* rect = GetComponent<Engine::UI::RectTransform>(); rect != nullptr && rect->IsLaidOut()) {
        // Refreshed with each event, so that Process divides by the size of the rectangle the
        // point was measured in.
        _areaSize = rect->Size();
        return rect->ScreenToLocal(screen);
    }
    return screen;
}

void JoystickUI::OnPointerDown(const Engine::Platform::PointerEvent& event) { OnFingerDown(LocalOf(event.Position)); }

void JoystickUI::OnDrag(const Engine::Platform::PointerEvent& event) { OnDrag(LocalOf(event.Position)); }

void JoystickUI::OnPointerUp(const Engine::Platform::PointerEvent&) { OnFingerUp(); }

void JoystickUI::PlaceKnob()
{
    if (Engine::Core::GameObject* sticker = _sticker.Get()) {
        if (auto* rect = sticker->GetComponent<Engine::UI::RectTransform>()) {
            rect->AnchoredPosition = _knob;
        }
    }
}

void JoystickUI::Process(const Vec2& localPoint)
{
    Vec2 d = _startDrag + localPoint / _areaSize;
    if (glm::length(d) > 1.0f) {
        d = glm::normalize(d);
    }
    StickDirection = d;
    _knob = d * _areaSize * 0.5f;
    PlaceKnob();
    // The locks apply after the knob is placed: on a locked axis the knob still follows the finger
    // while readers see zero.
    if (LockHorizontal) {
        StickDirection.x = 0.0f;
    }
    if (LockVertical) {
        StickDirection.y = 0.0f;
    }

    // With both factors at their defaults the threshold is 0.5, and a component of exactly 0.5
    // still counts as None. When both components are inside the dead zone, Axis keeps its last
    // direction until Reset.
    const float t = DetectSmoothValue * DeadZoneStateDetect;
    const float x = StickDirection.x;
    const float y = StickDirection.y;
    if (x > t) {
        Axis = Player::Axis::Right;
        HorizontalDragState = HorizontalAxis::Right;
    } else if (x < -t) {
        Axis = Player::Axis::Left;
        HorizontalDragState = HorizontalAxis::Left;
    } else {
        HorizontalDragState = HorizontalAxis::None;
    }
    // Vertical after horizontal: a diagonal outside both dead zones reports the vertical axis.
    if (y > t) {
        Axis = Player::Axis::Up;
        VerticalDragState = VerticalAxis::Up;
    } else if (y < -t) {
        Axis = Player::Axis::Down;
        VerticalDragState = VerticalAxis::Down;
    } else {
        VerticalDragState = VerticalAxis::None;
    }

    // The 0.99 leaves room for rounding after normalising. Full deflection to the side counts as
    // forward too, but (0.8, -0.6) does not, because the vertical test has already made it Down.
    const float lengthSquared = x * x + y * y;
    IsDragForward = lengthSquared >= 0.99f && Axis != Player::Axis::Down && Axis != Player::Axis::None;

    // The horizontal direction wins over the vertical one.
    GrabCombo = GrabCombination::None;
    // Decided only here, so a button pressed while the finger rests takes effect with the next
    // down or drag.
    if (AnyGrabPressed) {
        if (x > GrabDetectThreshould) {
            GrabCombo = GrabCombination::GrabStickRight;
        } else if (x < -GrabDetectThreshould) {
            GrabCombo = GrabCombination::GrabStickLeft;
        } else if (y > GrabDetectThreshould) {
            GrabCombo = GrabCombination::GrabStickUp;
        } else if (y < -GrabDetectThreshould) {
            GrabCombo = GrabCombination::GrabStickDown;
        }
    }
}

void JoystickUI::OnGrabLeftButtonPressed(bool pressed)
{
    AnyGrabPressed = pressed;
    // Keeps its value after the release; AnyGrabPressed tells whether a button is held.
    IsGrabLeftPressed = true;
}

void JoystickUI::OnGrabRightButtonPressed(bool pressed)
{
    AnyGrabPressed = pressed;
    IsGrabLeftPressed = false;
}

void JoystickUI::ResetGrab()
{
    GrabCombo = GrabCombination::None;
    AnyGrabPressed = false;
}

} // namespace Game::Player
