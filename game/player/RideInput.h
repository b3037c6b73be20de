#pragma once
// RideInput — the ride's one input layer. Touch on the on-screen controls,
// the keyboard and the gamepad all end in the same places: the joystick's
// finger handlers (JoystickUI), its grab buttons, and the HUD's jump and rail
// button events on the bus (GameMainUIEvents). The rider never reads a key.
//
//   stick (keys, pad)  a "finger" on the joystick: down when the stick leaves
//                      the centre, drags while it moves, up when it returns;
//                      so two quick taps of a steering key are a double tap
//   jump               JumpPressed once per press
//   rail               RailsInputPressed(true) every frame held, false once
//   grab1 / grab2      the joystick's left / right grab button
//
// Touch: the controls sit where the thumbs are in landscape (joystick bottom
// left, jump and rail bottom right, grabs beside them). Until the UI toolkit
// routes pointers to widgets, this component hit-tests the frame's pointer
// events against those rectangles itself; a pointer keeps the control it went
// down on until it is released. TouchControlsVisible is false while a
// keyboard or pad is in use, so the HUD can hide the on-screen controls.
//
// Main thread only; runs in Update, after the input phase.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "engine/platform/InputTypes.h"

#include <array>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class JoystickUI;

class RideInput final : public Engine::Core::Component {
public:
    enum class Control { None, Stick, Jump, Rail, GrabLeft, GrabRight };

    static void Register(Engine::Core::TypeRegistry& types);

    /// The screen rectangle of a control for a screen of this size (pixels, top-left origin).
    static Engine::Platform::ScreenRect RectOf(Control control, const Engine::Math::Vec2& screen);
    /// Whether the on-screen controls should be drawn.
    bool TouchControlsVisible = true;

protected:
    void Awake() override;
    void Update() override;

private:
    struct Finger {
        Engine::Platform::PointerId Pointer = Engine::Platform::c_noPointer;
        Control Held = Control::None;
    };

    JoystickUI* Joystick();
    void HandlePointers(const Engine::Math::Vec2& screen);
    void HandleActions();
    Engine::Math::Vec2 StickLocal(const Engine::Math::Vec2& position, const Engine::Math::Vec2& screen) const;

    Engine::Core::Handle<JoystickUI> _joystick;
    std::array<Finger, 11> _fingers{};
    bool _keyStickDown = false;
    bool _railHeldLastFrame = false;
    bool _grabLeftHeldLastFrame = false;
    bool _grabRightHeldLastFrame = false;
};

} // namespace Game::Player
