#pragma once
// Engine::UI::InputField — a one-line text input (the player's name): a tap
// focuses it, which asks the OS for text entry (the on-screen keyboard on a
// phone) and shows a blinking caret after the text; typed text is appended
// up to characterLimit characters, Backspace removes the last character,
// Enter (or a tap elsewhere) ends the edit. The placeholder label shows
// while the text is empty.
//
// OnValueChanged after every change, OnEndEdit when the edit ends. Main thread only.
#include "engine/ui/Selectable.h"

#include <string>

namespace Engine::UI {

class Image;
class Label;

class InputField final : public Selectable {
public:
    Core::Handle<Label> TextLabel;
    Core::Handle<Label> Placeholder;
    Core::Handle<Image> Caret;
    /// Characters (code points) at most; 0: no limit.
    int CharacterLimit = 0;
    UiEvent<const std::string&> OnValueChanged;
    UiEvent<const std::string&> OnEndEdit;

    static void Register(Core::TypeRegistry& types);

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    bool IsEditing() const { return _editing; }
    void BeginEdit();
    void EndEdit();

    void OnPointerClick(const Platform::PointerEvent& event) override;
    void OnSubmit() override;
    void Awake() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void Type(std::string_view typed);
    void Refresh();

    std::string _text;
    bool _editing = false;
    bool _backspaceHeld = false;
    bool _enterHeld = false;
    float _blink = 0.0f;
};

/// Counts the code points of UTF-8 text (continuation bytes are not counted).
std::size_t CodePointCount(std::string_view text);

} // namespace Engine::UI
