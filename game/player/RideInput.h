#pragma once
// RideInput — keys and gamepads on the ride's one input layer. They end in
// the same places as touch on the HUD widgets (JoystickUI, RideButton): the
// joystick's finger handlers and grab buttons, and the HUD's jump and rail
// events on the bus (GameMainUIEvents). The rider never reads a key.
//
//   stick (keys, pad)  a "finger" on the joystick: down when the stick leaves
//                      the centre, drags while it moves, up when it returns;
//                      so two quick taps of a steering key are a double tap
//   jump               JumpPressed once per press
//   rail               RailsInputPressed(true) every frame held, false once
//   grab1 / grab2      the joystick's left / right grab button (before the
//                      stick, so the stick's processing sees the button)
//
// The on-screen controls (touchControls, a CanvasGroup) fade out while a
// keyboard or pad is in use and come back at the next touch.
//
// Main thread only; runs in Update, after the input phase.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class JoystickUI;

class RideInput final : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Whether the on-screen controls are shown.
    bool TouchControlsVisible() const { return _touchVisible; }

protected:
    void Update() override;

private:
    JoystickUI* Joystick();
    void HandleActions();
    void ShowTouchControls(bool visible);

    Engine::Core::Handle<JoystickUI> _joystick;
    Engine::Core::Handle<Engine::Core::GameObject> _touchControls;
    bool _touchVisible = true;
    bool _keyStickDown = false;
    bool _railHeldLastFrame = false;
    bool _grabLeftHeldLastFrame = false;
    bool _grabRightHeldLastFrame = false;
};

} // namespace Game::Player
