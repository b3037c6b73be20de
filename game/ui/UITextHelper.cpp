/*
 * Forwards caption text to a label, found by handle or on the same object, and fills a two-label
 * row; a missing label makes reads empty and writes do nothing.
 */
#include "game/ui/UITextHelper.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Label.h"

namespace Game::UI {

void UITextHelper::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<UITextHelper>("UITextHelper").Field("text", &UITextHelper::_text);
}

void UITextHelper::Awake()
{
    if (!_text)
        _text = Engine::Core::Handle<Engine::UI::Label>(GetComponent<Engine::UI::Label>());
}

Engine::UI::Label* UITextHelper::Label() const
{
    if (Engine::UI::Label* label = _text.Get())
        return label;
    // Fallback for calls before Awake, or once the handle's label is gone; the result is not
    // stored, so the lookup is repeated on the next call.
    return GetComponent<Engine::UI::Label>();
}

std::string UITextHelper::Text() const
{
    const Engine::UI::Label* label = Label();
    return label ? label->Text() : std::string();
}

void UITextHelper::SetText(std::string text)
{
    if (Engine::UI::Label* label = Label())
        label->SetText(std::move(text));
}

void ParamItem::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<ParamItem>("ParamItem").Field("param", &ParamItem::Param).Field("value", &ParamItem::Value);
}

void ParamItem::Init(std::string label, std::string value)
{
    // Each half is optional: with Value unset, the label text is still written.
    if (Engine::UI::Label* param = Param.Get())
        param->SetText(std::move(label));
    if (Engine::UI::Label* shown = Value.Get())
        shown->SetText(std::move(value));
}

} // namespace Game::UI
