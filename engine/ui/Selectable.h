#pragma once
// Engine::UI::Selectable — the base of widgets a player presses: buttons,
// toggles, sliders, text inputs. It keeps the look of its target graphic in
// step with its state (normal, pressed, focused, disabled: a colour tint and,
// optionally, a sprite per state), knows whether it takes input (its own
// interactable flag and every fade group above it) and takes part in
// keyboard and gamepad focus.
//
// Several fingers may hold one widget; it stays pressed until the last lifts.
// A widget that is not interactable ignores presses but still hears releases
// (OnPointerUp), so a press that began before it was disabled ends cleanly.
//
// Main thread only.
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UiEvent.h"

#include <vector>

namespace Engine::Core {
class TypeRegistry;
}

namespace Engine::UI {

enum class SelectionState : std::uint8_t { Normal, Focused, Pressed, Disabled };

class Selectable : public UIBehaviour, public IPointerHandler {
public:
    bool Interactable = true;
    /// The graphic whose look follows the state (the first graphic on the object when not set).
    Core::Handle<Graphic> TargetGraphic;
    ThemeColour NormalTint{Math::Vec4(1.0f)};
    ThemeColour FocusedTint{Math::Vec4(1.0f)};
    ThemeColour PressedTint{Math::Vec4(0.82f, 0.82f, 0.86f, 1.0f)};
    ThemeColour DisabledTint{Math::Vec4(0.75f, 0.75f, 0.78f, 0.55f)};
    SpriteRef PressedSprite;
    SpriteRef DisabledSprite;

    /// Raw pointer events as they reach the widget, whether it is interactable or not
    /// (the game's button wrapper decides itself what a disabled press means).
    UiEvent<const Platform::PointerEvent&> OnDown;
    UiEvent<const Platform::PointerEvent&> OnUp;

    /// Adds the fields every selectable has to a type being registered.
    template <class Builder>
    static void AddFields(Builder& builder);

    /// Takes input: interactable and no fade group above says otherwise.
    bool IsInteractable() const;
    bool IsPressed() const { return !_pressedBy.empty(); }
    bool IsFocused() const { return _focused; }
    SelectionState State() const;

    /// Keyboard Enter or gamepad A while focused.
    virtual void OnSubmit() {}
    /// Focus moved to (true) or away from it; the UI system calls this.
    void SetFocused(bool focused);

    void OnPointerDown(const Platform::PointerEvent& event) override;
    void OnPointerUp(const Platform::PointerEvent& event) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

protected:
    Selectable() = default;
    Selectable(const Selectable& other);
    void UpdateLook();

private:
    std::vector<Platform::PointerId> _pressedBy;
    bool _focused = false;
    const Sprite* _normalSprite = nullptr;
    SelectionState _shown = SelectionState::Normal;
    bool _looked = false;
};

/// A push button: OnClick for a press and release on it without a drag, while interactable.
class Button : public Selectable {
public:
    UiEvent<> OnClick;

    static void Register(Core::TypeRegistry& types);

    void OnPointerClick(const Platform::PointerEvent& event) override;
    void OnSubmit() override;
    /// Clicks it from code (tests, cheats), if interactable.
    void Press();
};

template <class Builder>
void Selectable::AddFields(Builder& builder)
{
    builder.Field("interactable", &Selectable::Interactable)
        .Field("targetGraphic", &Selectable::TargetGraphic)
        .Field("normalTint", &Selectable::NormalTint)
        .Field("focusedTint", &Selectable::FocusedTint)
        .Field("pressedTint", &Selectable::PressedTint)
        .Field("disabledTint", &Selectable::DisabledTint)
        .Field("pressedSprite", &Selectable::PressedSprite)
        .Field("disabledSprite", &Selectable::DisabledSprite);
}

} // namespace Engine::UI
