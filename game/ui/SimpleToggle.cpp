/*
 * Adapts a toolkit toggle to the IUIToggle interface. Awake finds the toggle and subscribes to its
 * value change, and that event is the one route to the click sound and the listeners: SetSelected
 * merely writes the toggle's state. Without a toggle, Selected and Enabled answer false and their
 * setters do nothing.
 */
#include "game/ui/SimpleToggle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/ui/UITextHelper.h"

namespace Game::UI {

// Listeners and _changeId are left out, so a copy starts with no listeners and makes its own
// subscription in Awake.
SimpleToggle::SimpleToggle(const SimpleToggle& other)
    : Component(other),
      IUIToggle(other),
      _toggle(other._toggle),
      _label(other._label),
      _specialId(other._specialId),
      _clickSfx(other._clickSfx),
      _data(other._data)
{
}

void SimpleToggle::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<SimpleToggle>("SimpleToggle")
        .Field("toggle", &SimpleToggle::_toggle)
        .Field("label", &SimpleToggle::_label)
        .Field("specialId", &SimpleToggle::_specialId)
        .Field("clickSfx", &SimpleToggle::_clickSfx);
}

void SimpleToggle::Awake()
{
    if (!_toggle)
        _toggle = Engine::Core::Handle<Engine::UI::Toggle>(GetComponent<Engine::UI::Toggle>());
    // The lambda captures this, so the id is kept for OnDestroy to unsubscribe before the
    // component is gone.
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        _changeId = toggle->OnValueChanged.Add([this](bool on) { OnValueChanged(on); });
}

void SimpleToggle::OnDestroy()
{
    // The toggle may already be gone; then there is no subscription left to remove.
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->OnValueChanged.Remove(_changeId);
    _onToggleCallback.Clear();
}

void SimpleToggle::OnValueChanged(bool /*on*/)
{
    // The sound comes first, so it uses the effect that was set before a listener can change it.
    PlayClick(_clickSfx);
    _onToggleCallback.Invoke(this);
}

void SimpleToggle::SetSelected(bool selected)
{
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->SetIsOn(selected);
}

bool SimpleToggle::Selected() const
{
    const Engine::UI::Toggle* toggle = _toggle.Get();
    return toggle && toggle->IsOn();
}

std::optional<std::string> SimpleToggle::Label() const
{
    if (const UITextHelper* label = _label.Get())
        return label->Text();
    return std::nullopt;
}

void SimpleToggle::SetLabel(std::string text)
{
    if (UITextHelper* label = _label.Get())
        label->SetText(std::move(text));
}

Engine::UI::RectTransform* SimpleToggle::Rtransform() const { return GetComponent<Engine::UI::RectTransform>(); }

bool SimpleToggle::Visible() const { return GetGameObject().ActiveSelf(); }

void SimpleToggle::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

bool SimpleToggle::Enabled() const
{
    const Engine::UI::Toggle* toggle = _toggle.Get();
    return toggle && toggle->Interactable;
}

void SimpleToggle::SetEnabled(bool enabled)
{
    if (Engine::UI::Toggle* toggle = _toggle.Get())
        toggle->Interactable = enabled;
}

} // namespace Game::UI
