#include "game/player/RideInput.h"

#include "engine/core/TypeRegistry.h"
#include "engine/platform/Input.h"
#include "game/core/EventsManager.h"
#include "game/player/JoystickUI.h"
#include "game/ui/GameMainUIEvents.h"

#include <algorithm>

namespace Game::Player {

using Engine::Math::Vec2;
using Engine::Platform::InputAction;
using Engine::Platform::PointerEventType;
using Engine::Platform::ScreenRect;
using UI::GameMainUIEvents;

namespace {

bool Contains(const ScreenRect& rect, const Vec2& p)
{
    return p.x >= rect.X && p.x < rect.X + rect.Width && p.y >= rect.Y && p.y < rect.Y + rect.Height;
}

ScreenRect Square(float centreX, float centreY, float side)
{
    return {centreX - side / 2.0f, centreY - side / 2.0f, side, side};
}

} // namespace

void RideInput::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<RideInput>("RideInput").Field("joystick", &RideInput::_joystick);
}

ScreenRect RideInput::RectOf(Control control, const Vec2& screen)
{
    // Sized by the screen's height so the thumbs find them on any phone.
    const float h = screen.y;
    const float margin = 0.06f * h;
    const float stick = 0.40f * h;
    const float button = 0.20f * h;
    const float small = 0.15f * h;
    switch (control) {
    case Control::Stick:
        return Square(margin + stick / 2.0f, h - margin - stick / 2.0f, stick);
    case Control::Jump:
        return Square(screen.x - margin - button / 2.0f, h - margin - button / 2.0f, button);
    case Control::Rail:
        return Square(screen.x - margin - button * 1.6f, h - margin - button * 1.5f, button);
    case Control::GrabLeft:
        return Square(margin + stick + margin + small / 2.0f, h - margin - small * 1.7f, small);
    case Control::GrabRight:
        return Square(margin + stick + margin + small / 2.0f, h - margin - small / 2.0f, small);
    case Control::None:
        break;
    }
    return {};
}

void RideInput::Awake() { Joystick(); }

JoystickUI* RideInput::Joystick()
{
    if (!_joystick) {
        if (JoystickUI* current = JoystickUI::Current()) {
            _joystick = Engine::Core::Handle<JoystickUI>(*current);
        }
    }
    return _joystick.Get();
}

Vec2 RideInput::StickLocal(const Vec2& position, const Vec2& screen) const
{
    const ScreenRect rect = RectOf(Control::Stick, screen);
    const JoystickUI* joystick = _joystick.Get();
    // Screen y grows downwards; the stick's y is up. Scaled from the drawn
    // rectangle to the joystick's own area.
    const Vec2 centre(rect.X + rect.Width / 2.0f, rect.Y + rect.Height / 2.0f);
    const Vec2 area = joystick != nullptr ? joystick->AreaSize() : Vec2(rect.Width, rect.Height);
    return Vec2((position.x - centre.x) / rect.Width * area.x, (centre.y - position.y) / rect.Height * area.y);
}

void RideInput::Update()
{
    const Vec2 screen = Engine::Platform::Input::Main().ScreenSize();
    HandlePointers(screen);
    HandleActions();
}

void RideInput::HandlePointers(const Vec2& screen)
{
    JoystickUI* joystick = Joystick();
    auto& bus = Core::EventsManager::Instance();
    bool railHeldByTouch = false;
    for (const Engine::Platform::PointerEvent& event : Engine::Platform::Input::Main().Pointers().Events()) {
        const std::size_t slot = static_cast<std::size_t>(std::clamp(event.Pointer + 1, 0, 10));
        Finger& finger = _fingers[slot];
        switch (event.Type) {
        case PointerEventType::Down: {
            TouchControlsVisible = true;
            finger.Pointer = event.Pointer;
            finger.Held = Control::None;
            for (Control control :
                 {Control::Stick, Control::Jump, Control::Rail, Control::GrabLeft, Control::GrabRight}) {
                if (Contains(RectOf(control, screen), event.Position)) {
                    finger.Held = control;
                    break;
                }
            }
            if (finger.Held == Control::Stick && joystick != nullptr) {
                joystick->OnFingerDown(StickLocal(event.Position, screen));
            }
            break;
        }
        case PointerEventType::Drag:
            if (finger.Held == Control::Stick && joystick != nullptr) {
                joystick->OnDrag(StickLocal(event.Position, screen));
            }
            break;
        case PointerEventType::Up:
            if (finger.Held == Control::Stick && joystick != nullptr) {
                joystick->OnFingerUp();
            } else if (finger.Held == Control::Jump && !event.Cancelled &&
                       Contains(RectOf(Control::Jump, screen), event.Position)) {
                bus.Publish(GameMainUIEvents::JumpPressed);
            } else if (finger.Held == Control::Rail) {
                bus.Publish(GameMainUIEvents::RailsInputPressed, false);
            } else if (finger.Held == Control::GrabLeft && joystick != nullptr) {
                joystick->OnGrabLeftButtonPressed(false);
            } else if (finger.Held == Control::GrabRight && joystick != nullptr) {
                joystick->OnGrabRightButtonPressed(false);
            }
            finger = Finger();
            break;
        default:
            break;
        }
    }
    // Held buttons report every frame, like the toolkit's hold callback.
    for (const Finger& finger : _fingers) {
        if (finger.Held == Control::Rail) {
            railHeldByTouch = true;
        } else if (finger.Held == Control::GrabLeft && joystick != nullptr) {
            joystick->OnGrabLeftButtonPressed(true);
        } else if (finger.Held == Control::GrabRight && joystick != nullptr) {
            joystick->OnGrabRightButtonPressed(true);
        }
    }
    if (railHeldByTouch) {
        bus.Publish(GameMainUIEvents::RailsInputPressed, true);
    }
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
        if (left || _grabLeftHeldLastFrame) {
            joystick->OnGrabLeftButtonPressed(left);
        }
        _grabLeftHeldLastFrame = left;
        const bool right = actions.IsHeld(InputAction::Grab2);
        if (right || _grabRightHeldLastFrame) {
            joystick->OnGrabRightButtonPressed(right);
        }
        _grabRightHeldLastFrame = right;
    }

    const Vec2 stick = actions.Stick();
    const bool deflected = stick.x != 0.0f || stick.y != 0.0f;
    if (joystick != nullptr) {
        const Vec2 local = stick * joystick->AreaSize();
        if (deflected && !_keyStickDown) {
            TouchControlsVisible = false;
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
        TouchControlsVisible = false;
        bus.Publish(GameMainUIEvents::JumpPressed);
    }
    const bool rail = actions.IsHeld(InputAction::Rail);
    if (rail) {
        TouchControlsVisible = false;
        bus.Publish(GameMainUIEvents::RailsInputPressed, true);
    } else if (_railHeldLastFrame) {
        bus.Publish(GameMainUIEvents::RailsInputPressed, false);
    }
    _railHeldLastFrame = rail;
}

} // namespace Game::Player
