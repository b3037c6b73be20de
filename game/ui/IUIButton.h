#pragma once
// Game::UI::IUIButton and IUIToggle — how screens see their buttons and
// toggles: a caption, a free identifier and payload for the screen's own use,
// the click sound, and whether the widget takes input and shows.
//
// Main thread only.
#include "game/ui/UiSound.h"

#include <any>
#include <optional>
#include <string>

namespace Engine::UI {
class RectTransform;
}

namespace Game::UI {

class IUIButton {
public:
    virtual ~IUIButton() = default;
    /// The caption's text; none when the button has no caption.
    virtual std::optional<std::string> Label() const = 0;
    virtual const std::string& SpecialId() const = 0;
    virtual Engine::UI::RectTransform* Rtransform() const = 0;
    virtual SfxId ClickSfx() const = 0;
    virtual void SetClickSfx(SfxId sfx) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual const std::any& Data() const = 0;
};

class IUIToggle {
public:
    virtual ~IUIToggle() = default;
    virtual std::optional<std::string> Label() const = 0;
    virtual const std::string& SpecialId() const = 0;
    virtual bool Selected() const = 0;
    virtual Engine::UI::RectTransform* Rtransform() const = 0;
    virtual SfxId ClickSfx() const = 0;
    virtual void SetClickSfx(SfxId sfx) = 0;
    virtual const std::any& Data() const = 0;
    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

} // namespace Game::UI
