/*
 * Keeps a label's text in step with a locale key: enabling, a locale change and a new key all lead
 * to Refresh, which looks the key up again.
 */
#include "game/ui/UILocalizedLabel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"
#include "game/core/Handler.h"
#include "game/services/LocalizationManager.h"

namespace Game::UI {

void UILocalizedLabel::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<UILocalizedLabel>("UILocalizedLabel")
        .Field("text", &UILocalizedLabel::_text)
        .Field("key", &UILocalizedLabel::_key);
}

void UILocalizedLabel::OnEnable()
{
    if (!_text)
        _text = Engine::Core::Handle<Engine::UI::Label>(GetComponent<Engine::UI::Label>());
    // OnDisable builds the same method and object pair to unsubscribe, so no id is stored.
    Services::LocalizationManager::Instance().OnLocalesChangeEvent.Add(
        Core::MakeHandler<&UILocalizedLabel::OnLocalesChange>(this));
    // Catches up with a language change missed while disabled.
    Refresh();
}

void UILocalizedLabel::OnDisable()
{
    Services::LocalizationManager::Instance().OnLocalesChangeEvent.Remove(
        Core::MakeHandler<&UILocalizedLabel::OnLocalesChange>(this));
}

void UILocalizedLabel::SetKey(std::string key)
{
    _key = std::move(key);
    // While inactive just the key is stored; OnEnable shows it later.
    if (IsActiveAndEnabled())
        Refresh();
}

void UILocalizedLabel::OnLocalesChange() { Refresh(); }

void UILocalizedLabel::Refresh()
{
    if (Engine::UI::Label* label = _text.Get())
        label->SetText(Services::LocalizationManager::Instance()[_key]);
}

} // namespace Game::UI
