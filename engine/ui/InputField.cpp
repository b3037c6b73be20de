/*
 * Holds one line of UTF-8 text with its edit state and mirrors both into a text label, a
 * placeholder and a caret. Typed characters and Backspace are polled in LateUpdate while editing,
 * and both go through SetText, which applies the limit, refreshes the view and raises the change
 * event. BeginEdit and EndEdit switch the edit state and tell the current UISystem where text
 * input goes.
 */
#include "engine/ui/InputField.h"

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"

#include <cmath>

namespace Engine::UI {

namespace {
constexpr float c_blinkPeriod = 1.0f;

// In UTF-8 the bytes after a character's first have the top bits 10. For "é" (C3 A9), A9 & C0 is
// 80, a continuation, while C3 & C0 is C0, a start.
bool IsContinuation(unsigned char byte) { return (byte & 0xC0u) == 0x80u; }
} // namespace

std::size_t CodePointCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return count;
}

void InputField::Register(Core::TypeRegistry& types)
{
    auto builder = types.Component<InputField>("InputField");
    AddFields(builder);
    // "text" is bound straight to _text, so loading it raises no event; the Refresh in Awake puts
    // it into the label.
    builder.Field("textLabel", &InputField::TextLabel)
        .Field("placeholder", &InputField::Placeholder)
        .Field("caret", &InputField::Caret)
        .Field("characterLimit", &InputField::CharacterLimit)
        .Field("text", &InputField::_text);
}

void InputField::Awake()
{
    Selectable::Awake();
    Refresh();
}

void InputField::SetText(std::string text)
{
    if (CharacterLimit > 0) {
        // Cut at a code point boundary.
        std::size_t count = 0;
        // With a limit of 2, "aéb" (61 C3 A9 62) counts a and é, skips A9, and is cut at index 3,
        // leaving "aé".
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (IsContinuation(static_cast<unsigned char>(text[i])))
                continue;
            if (count == static_cast<std::size_t>(CharacterLimit)) {
                text.resize(i);
                break;
            }
            ++count;
        }
    }
    // Compared after the cut, so typing into a full field raises no event.
    if (text == _text)
        return;
    _text = std::move(text);
    Refresh();
    OnValueChanged.Invoke(_text);
}

void InputField::BeginEdit()
{
    if (_editing || !IsInteractable())
        return;
    // Set before the system is called, so a call that leads back here returns at the guard.
    _editing = true;
    _blink = 0.0f;
    if (UISystem* system = UISystem::Current()) {
        system->SetFocus(this);
        system->SetTextInput(this);
    }
    Refresh();
}

void InputField::EndEdit()
{
    if (!_editing)
        return;
    // Cleared before the system and the listeners run, so a nested EndEdit does nothing and
    // OnEndEdit fires once per edit.
    _editing = false;
    if (UISystem* system = UISystem::Current())
        system->SetTextInput(nullptr);
    Refresh();
    OnEndEdit.Invoke(_text);
}

void InputField::OnPointerClick(const Platform::PointerEvent& event)
{
    if (!event.IsDragging)
        BeginEdit();
}

void InputField::OnSubmit()
{
    if (_editing)
        EndEdit();
    else
        BeginEdit();
}

void InputField::OnDisable()
{
    // Disabling in mid-edit still gives up text input and raises OnEndEdit.
    EndEdit();
    Selectable::OnDisable();
}

void InputField::Type(std::string_view typed)
{
    std::string text = _text;
    text += typed;
    SetText(std::move(text));
}

void InputField::LateUpdate()
{
    Selectable::LateUpdate();
    if (_editing) {
        if (UISystem* system = UISystem::Current()) {
            const Platform::Input& input = system->GetInput();
            if (!input.TypedText().empty())
                Type(input.TypedText());
            const Platform::ActionInput& keys = input.Actions();
            const bool backspace = keys.IsKeyDown(SDL_SCANCODE_BACKSPACE);
            // Acts on the press only: holding the key removes one character, not one per frame.
            if (backspace && !_backspaceHeld && !_text.empty()) {
                std::string text = _text;
                // Steps back to the first byte of the last character: for "aé" cut goes from 2 to
                // 1, leaving "a". The text is not empty here, so size() - 1 cannot wrap.
                std::size_t cut = text.size() - 1;
                while (cut > 0 && IsContinuation(static_cast<unsigned char>(text[cut])))
                    --cut;
                text.resize(cut);
                SetText(std::move(text));
            }
            _backspaceHeld = backspace;
            const bool enter = keys.IsKeyDown(SDL_SCANCODE_RETURN) || keys.IsKeyDown(SDL_SCANCODE_KP_ENTER);
            if (enter && !_enterHeld)
                EndEdit();
            _enterHeld = enter;
        }
        _blink = std::fmod(_blink + GetWorld().GetClock().UnscaledDelta(), c_blinkPeriod);
    }
    // Runs every frame, so the caret blinks and follows the label once its new text has been laid
    // out.
    Refresh();
}

void InputField::Refresh()
{
    if (Label* label = TextLabel.Get())
        label->SetText(_text);
    if (Label* placeholder = Placeholder.Get())
        placeholder->SetEnabled(_text.empty() && !_editing);
    Image* caret = Caret.Get();
    if (!caret)
        return;
    caret->SetEnabled(_editing && _blink < c_blinkPeriod * 0.5f);
    // After the last character: the label's laid-out text ends there.
    RectTransform& caretRect = caret->Rect();
    Label* label = TextLabel.Get();
    // The floor keeps the division below finite when the scale is zero.
    const float scale = std::max(Rect().Scale(), 1e-3f);
    float x = 0.0f;
    if (label && label->Rect().IsLaidOut()) {
        const float right = _text.empty() ? 0.0f : label->Layout().Bounds.Right();
        // Screen pixels to canvas units, plus a gap of 2: a label 20 px right of the field's edge,
        // with text ending at 100 px and a scale of 2, gives (20 + 100) / 2 + 2 = 62.
        x = (label->Rect().ScreenRect().X - Rect().ScreenRect().X + right) / scale + 2.0f;
    }
    // Both x anchors and the pivot go to the left edge so that x counts from there; the vertical
    // placement stays as set up.
    caretRect.AnchorMin = {0.0f, caretRect.AnchorMin.y};
    caretRect.AnchorMax = {0.0f, caretRect.AnchorMax.y};
    caretRect.Pivot = {0.0f, caretRect.Pivot.y};
    caretRect.AnchoredPosition.x = x;
}

} // namespace Engine::UI
