/*
 * Turns pointer, focus and interactable state into one look for a widget's target graphic, and
 * into clicks for buttons. Presses, releases and focus changes update the state and call
 * UpdateLook, which touches the graphic only when the state differs from the one last shown.
 * LateUpdate repeats that check to catch changes made elsewhere. While enabled, the widget is
 * registered with the current UISystem, if there is one.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UISystem.h"

#include <algorithm>

namespace Engine::UI {

// Written out so that a copy takes the settings only: held fingers, focus, listeners of OnDown and
// OnUp and the remembered sprite start fresh, and Awake finds the sprite again.
Selectable::Selectable(const Selectable& other)
    : UIBehaviour(other),
      IPointerHandler(other),
      Interactable(other.Interactable),
      TargetGraphic(other.TargetGraphic),
      NormalTint(other.NormalTint),
      FocusedTint(other.FocusedTint),
      PressedTint(other.PressedTint),
      DisabledTint(other.DisabledTint),
      PressedSprite(other.PressedSprite),
      DisabledSprite(other.DisabledSprite)
{
}

bool Selectable::IsInteractable() const
{
    if (!Interactable)
        return false;
    // The walk starts at the widget itself, so a group on the same object counts too; inactive or
    // disabled groups are skipped.
    for (const Core::Transform* t = &GetTransform(); t; t = t->Parent())
        if (const CanvasGroup* group = t->GetGameObject().GetComponent<CanvasGroup>();
            group && group->IsActiveAndEnabled() && !group->Interactable)
            return false;
    return true;
}

SelectionState Selectable::State() const
{
    // The order is the priority: disabled hides a held press, and a press hides focus.
    if (!IsInteractable())
        return SelectionState::Disabled;
    if (IsPressed())
        return SelectionState::Pressed;
    if (_focused)
        return SelectionState::Focused;
    return SelectionState::Normal;
}

void Selectable::SetFocused(bool focused)
{
    _focused = focused;
    UpdateLook();
}

void Selectable::OnPointerDown(const Platform::PointerEvent& event)
{
    // Raised before the check, so listeners also hear presses on a disabled widget.
    OnDown.Invoke(event);
    if (!IsInteractable())
        return;
    // A pointer is listed once even if its press arrives twice.
    if (std::find(_pressedBy.begin(), _pressedBy.end(), event.Pointer) == _pressedBy.end())
        _pressedBy.push_back(event.Pointer);
    UpdateLook();
}

void Selectable::OnPointerUp(const Platform::PointerEvent& event)
{
    // Removed before OnUp is raised, so listeners already see the new pressed state.
    std::erase(_pressedBy, event.Pointer);
    UpdateLook();
    OnUp.Invoke(event);
}

void Selectable::Awake()
{
    UIBehaviour::Awake();
    if (!TargetGraphic)
        TargetGraphic = Core::Handle<Graphic>(GetComponent<Graphic>());
    // Taken once, before any state sprite is applied; this is what the normal look goes back to.
    if (auto* image = dynamic_cast<Image*>(TargetGraphic.Get()))
        _normalSprite = image->SpriteImage.Value;
}

void Selectable::OnEnable()
{
    if (UISystem* system = UISystem::Current())
        system->AddSelectable(*this);
    // Forces the look to be applied even if the state equals the one shown before.
    _looked = false;
    UpdateLook();
}

void Selectable::OnDisable()
{
    // A widget that goes away mid-press forgets its fingers; their releases find nothing held.
    _pressedBy.clear();
    if (UISystem* system = UISystem::Current())
        system->RemoveSelectable(*this);
    _focused = false;
    UpdateLook();
}

// Interactable is a plain field and groups above can change without a call to this widget, so the
// state is polled.
void Selectable::LateUpdate() { UpdateLook(); }

void Selectable::UpdateLook()
{
    const SelectionState state = State();
    // A tint edited while the state stays the same therefore shows only when the look is next
    // applied.
    if (_looked && state == _shown)
        return;
    _looked = true;
    _shown = state;
    Graphic* graphic = TargetGraphic.Get();
    if (!graphic)
        return;
    switch (state) {
    case SelectionState::Normal:
        graphic->SetTint(NormalTint.Value);
        break;
    case SelectionState::Focused:
        graphic->SetTint(FocusedTint.Value);
        break;
    case SelectionState::Pressed:
        graphic->SetTint(PressedTint.Value);
        break;
    case SelectionState::Disabled:
        graphic->SetTint(DisabledTint.Value);
        break;
    }
    if (auto* image = dynamic_cast<Image*>(graphic)) {
        // States without a sprite of their own, Focused among them, fall back to the normal one;
        // if that is null too, the image keeps what it has.
        const Sprite* sprite = _normalSprite;
        if (state == SelectionState::Pressed && PressedSprite)
            sprite = PressedSprite.Value;
        if (state == SelectionState::Disabled && DisabledSprite)
            sprite = DisabledSprite.Value;
        if (sprite)
            image->SpriteImage.Value = sprite;
    }
}

void Button::Register(Core::TypeRegistry& types)
{
    auto builder = types.Component<Button>("Button");
    AddFields(builder);
}

void Button::OnPointerClick(const Platform::PointerEvent& event)
{
    // A release that ends a drag is not a click.
    if (!IsInteractable() || event.IsDragging)
        return;
    OnClick.Invoke();
}

void Button::OnSubmit() { Press(); }

// Raises OnClick alone: no OnDown or OnUp, and no pressed look.
void Button::Press()
{
    if (IsInteractable())
        OnClick.Invoke();
}

} // namespace Engine::UI
