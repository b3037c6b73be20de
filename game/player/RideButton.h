#pragma once
// RideButton — one of the ride HUD's touch buttons (jump, rail, the two grab
// buttons), a widget of the UI toolkit: the toolkit routes a finger to it and
// keeps it there until release, so a thumb on a button and another on the
// joystick work at once.
//   Jump       a click publishes GameMainUIEvents::JumpPressed
//   Rail       RailsInputPressed(true) every frame while held, false once after
//   GrabLeft,  the joystick's grab button: true every frame while held,
//   GrabRight  false once after release
// Keys and pads reach the same events through RideInput. Main thread only.
#include "engine/core/Component.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Player {

class RideButton final : public Engine::UI::UIBehaviour, public Engine::UI::IPointerHandler {
public:
    enum class Action { Jump, Rail, GrabLeft, GrabRight };

    static void Register(Engine::Core::TypeRegistry& types);

    Action ButtonAction = Action::Jump;
    bool IsHeld() const { return _held; }

    void OnPointerDown(const Engine::Platform::PointerEvent& event) override;
    void OnPointerUp(const Engine::Platform::PointerEvent& event) override;
    void OnPointerClick(const Engine::Platform::PointerEvent& event) override;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Release();

    bool _held = false;
    bool _releasePending = false;
};

} // namespace Game::Player
