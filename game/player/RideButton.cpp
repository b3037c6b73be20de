/*
 * Turns pointer callbacks into two flags, _held and _releasePending, which Update reads to report
 * the rail and grab buttons. Jump bypasses the flags and is published straight from the click.
 * Rail goes out on the event bus, while the grabs are called on the current JoystickUI and dropped
 * when there is none.
 */
#include "game/player/RideButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/core/EventsManager.h"
#include "game/player/JoystickUI.h"
#include "game/ui/GameMainUIEvents.h"

namespace Game::Player {

using UI::GameMainUIEvents;

void RideButton::Register(Engine::Core::TypeRegistry& types)
{
    types.Enum<Action>("RideButtonAction", {{"Jump", Action::Jump},
                                            {"Rail", Action::Rail},
                                            {"GrabLeft", Action::GrabLeft},
                                            {"GrabRight", Action::GrabRight}});
    types.Component<RideButton>("RideButton").Field("action", &RideButton::ButtonAction);
}

void RideButton::OnPointerDown(const Engine::Platform::PointerEvent&)
{
    _held = true;
    // A new press cancels a release not yet reported, so up and down again between two Updates
    // reads as one unbroken hold.
    _releasePending = false;
}

void RideButton::OnPointerUp(const Engine::Platform::PointerEvent&) { Release(); }

void RideButton::OnPointerClick(const Engine::Platform::PointerEvent&)
{
    if (ButtonAction == Action::Jump) {
        Core::EventsManager::Instance().Publish(GameMainUIEvents::JumpPressed);
    }
}

void RideButton::Release()
{
    // Only a held button owes a closing false, so a pointer up followed by OnDisable queues it
    // once.
    if (_held) {
        _held = false;
        _releasePending = true;
    }
}

void RideButton::OnDisable() { Release(); }

void RideButton::Update()
{
    if (!_held && !_releasePending) {
        return;
    }
    // Held buttons report every frame and once more, with false, after release.
    const bool pressed = _held;
    // Two held frames and a release report true, true, false; after that the early return keeps
    // the button quiet.
    _releasePending = false;
    switch (ButtonAction) {
    case Action::Rail:
        Core::EventsManager::Instance().Publish(GameMainUIEvents::RailsInputPressed, pressed);
        break;
    case Action::GrabLeft:
        if (JoystickUI* joystick = JoystickUI::Current()) {
            joystick->OnGrabLeftButtonPressed(pressed);
        }
        break;
    case Action::GrabRight:
        if (JoystickUI* joystick = JoystickUI::Current()) {
            joystick->OnGrabRightButtonPressed(pressed);
        }
        break;
    case Action::Jump:
        break;
    }
}

} // namespace Game::Player
