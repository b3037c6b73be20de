/*
 * Keeps a toggle's on/off state and, through its group, that of its neighbours. User flips and
 * calls from code meet in Set, which writes the state, refreshes the marks, lets the group switch
 * the others off and only then raises the toggle's own event. The group holds plain pointers to
 * its toggles, which join in Awake and leave in OnDestroy.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace Engine::UI {

void Toggle::Register(Core::TypeRegistry& types)
{
    auto builder = types.Component<Toggle>("Toggle");
    AddFields(builder);
    builder.Field("checkmark", &Toggle::Checkmark)
        .Field("offMark", &Toggle::OffMark)
        .Field("group", &Toggle::Group)
        .Field("onColour", &Toggle::OnColour)
        .Field("offColour", &Toggle::OffColour)
        .Field("isOn", &Toggle::_isOn);
}

void Toggle::Awake()
{
    Selectable::Awake();
    if (ToggleGroup* group = Group.Get())
        group->Add(*this);
    // Comes after joining the group, because Add may switch this toggle off.
    UpdateMark();
}

void Toggle::OnDestroy()
{
    if (ToggleGroup* group = Group.Get())
        group->Remove(*this);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }

void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify)
{
    if (_isOn == on)
        return;
    ToggleGroup* group = Group.Get();
    // The refusal needs notify, so SetIsOnWithoutNotify(false) can still leave the group with none
    // on.
    if (!on && group && !group->AllowSwitchOff && group->ActiveToggle() == this && notify) {
        // The group's one toggle that is on can only be replaced, not switched off.
        return;
    }
    // Written before TurnedOn runs, so listeners of the toggles switched off already find this one
    // on.
    _isOn = on;
    UpdateMark();
    if (on && group)
        group->TurnedOn(*this);
    if (notify)
        OnValueChanged.Invoke(on);
}

void Toggle::Flip()
{
    if (IsInteractable())
        SetIsOn(!_isOn);
}

void Toggle::OnPointerClick(const Platform::PointerEvent& event)
{
    if (!event.IsDragging)
        Flip();
}

void Toggle::OnSubmit() { Flip(); }

void Toggle::LateUpdate()
{
    Selectable::LateUpdate();
    UpdateMark();
}

void Toggle::UpdateMark()
{
    // A mark on the toggle's own object is skipped: deactivating that object would switch off the
    // toggle with it.
    if (Graphic* mark = Checkmark.Get(); mark && &mark->GetGameObject() != &GetGameObject())
        mark->GetGameObject().SetActive(_isOn);
    if (Graphic* mark = OffMark.Get(); mark && &mark->GetGameObject() != &GetGameObject())
        mark->GetGameObject().SetActive(!_isOn);
    Graphic* target = TargetGraphic.Get();
    if (target && (OnColour.Value.a > 0.0f || OffColour.Value.a > 0.0f))
        target->SetColour(_isOn ? OnColour.Value : OffColour.Value);
}

void ToggleGroup::Register(Core::TypeRegistry& types)
{
    types.Component<ToggleGroup>("ToggleGroup").Field("allowSwitchOff", &ToggleGroup::AllowSwitchOff);
}

Toggle* ToggleGroup::ActiveToggle() const
{
    for (Toggle* toggle : _toggles)
        if (toggle->IsOn())
            return toggle;
    return nullptr;
}

void ToggleGroup::Add(Toggle& toggle)
{
    if (std::find(_toggles.begin(), _toggles.end(), &toggle) != _toggles.end())
        return;
    // Two toggles on in the data: the first one keeps it.
    if (toggle.IsOn() && ActiveToggle())
        toggle._isOn = false;
    _toggles.push_back(&toggle);
}

void ToggleGroup::Remove(Toggle& toggle) { std::erase(_toggles, &toggle); }

void ToggleGroup::TurnedOn(Toggle& on)
{
    // A copy: listeners of the others may change the group.
    const std::vector<Toggle*> toggles = _toggles;
    for (Toggle* other : toggles) {
        if (other != &on && other->IsOn()) {
            // Written directly rather than through Set, which would refuse to switch off a group's
            // active toggle.
            other->_isOn = false;
            other->UpdateMark();
            other->OnValueChanged.Invoke(false);
        }
    }
}

} // namespace Engine::UI
