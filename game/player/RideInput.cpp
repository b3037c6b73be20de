/*
 * Polls the pointers and the action input in Update and replays keys and pads as joystick calls
 * and bus events. The flags carried from the previous frame turn held states into down, drag and
 * up steps and into a single closing false. Grabs and stick need a joystick and are passed over
 * without one; jump and rail are published regardless. Any of these inputs can also fade the
 * on-screen controls.
 */
#include "game/player/RideInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "engine/ui/Layout.h"
#include "game/core/EventsManager.h"
#include "game/player/JoystickUI.h"
#include "game/ui/GameMainUIEvents.h"

namespace Game::Player {

using Engine::Math::Vec2;
using Engine::Platform::InputAction;
using UI::GameMainUIEvents;

void RideInput::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<RideInput>("RideInput")
        .Field("joystick", &RideInput::_joystick)
        .Field("touchControls", &RideInput::_touchControls);
}

JoystickUI* RideInput::Joystick()
{
    // A joystick set through the field is kept. With an empty handle JoystickUI::Current() is
    // asked on each call until it returns one, which is then remembered.
    if (!_joystick) {
        if (JoystickUI* current = JoystickUI::Current()) {
            _joystick = Engine::Core::Handle<JoystickUI>(*current);
        }
    }
    return _joystick.Get();
}

void RideInput::ShowTouchControls(bool visible)
{
    // Held keys ask for the same state every frame, so the component lookup and the alpha write
    // happen only on a change.
    if (visible == _touchVisible) {
        return;
    }
    _touchVisible = visible;
    // Faded, not deactivated: the joystick must keep listening to the keys.
    if (Engine::Core::GameObject* controls = _touchControls.Get()) {
        if (auto* group = controls->GetComponent<Engine::UI::CanvasGroup>()) {
            group->SetAlpha(visible ? 1.0f : 0.0f);
        }
    }
}

void RideInput::Update()
{
    // Pointers are read before the actions, so when a finger goes down while the rail key is held,
    // the controls end the frame hidden.
    for (const Engine::Platform::PointerEvent& event : Engine::Platform::Input::Main().Pointers().Events()) {
        if (event.Type == Engine::Platform::PointerEventType::Down) {
            ShowTouchControls(true);
        }
    }
    HandleActions();
}

void RideInput::HandleActions()
{
    const Engine::Platform::ActionInput& actions = Engine::Platform::Input::Main().Actions();
    JoystickUI* joystick = Joystick();
    auto& bus = Core::EventsManager::Instance();

    // The grab buttons before the stick: the stick's processing picks the
    // grab direction, which must see a button pressed in this same frame.
    if (joystick != nullptr) {
        const bool left = actions.IsHeld(InputAction::Grab1);
        // Last frame's flag lets one false through after the key comes up: held, held, up sends
        // true, true, false, then nothing.
        if (left || _grabLeftHeldLastFrame) {
            joystick->OnGrabLeftButtonPressed(left);
        }
        _grabLeftHeldLastFrame = left;
        const bool right = actions.IsHeld(InputAction::Grab2);
        if (right || _grabRightHeldLastFrame) {
            joystick->OnGrabRightButtonPressed(right);
        }
        _grabRightHeldLastFrame = right;
        if (left || right) {
            ShowTouchControls(false);
        }
    }

    const Vec2 stick = actions.Stick();
    const bool deflected = stick.x != 0.0f || stick.y != 0.0f;
    if (joystick != nullptr) {
        const Vec2 local = stick * joystick->AreaSize();
        // Stick x of 0, 1, 1, 0 over four frames gives nothing, OnFingerDown, OnDrag, OnFingerUp.
        // A deflected stick that does not move still sends OnDrag every frame.
        if (deflected && !_keyStickDown) {
            ShowTouchControls(false);
            _keyStickDown = true;
            joystick->OnFingerDown(local);
        } else if (deflected) {
            joystick->OnDrag(local);
        } else if (_keyStickDown) {
            _keyStickDown = false;
            joystick->OnFingerUp();
        }
    }

    if (actions.WasPressed(InputAction::Jump)) {
        ShowTouchControls(false);
        bus.Publish(GameMainUIEvents::JumpPressed);
    }
    const bool rail = actions.IsHeld(InputAction::Rail);
    if (rail) {
        ShowTouchControls(false);
        bus.Publish(GameMainUIEvents::RailsInputPressed, true);
    } else if (_railHeldLastFrame) {
        bus.Publish(GameMainUIEvents::RailsInputPressed, false);
    }
    _railHeldLastFrame = rail;
}

} // namespace Game::Player
