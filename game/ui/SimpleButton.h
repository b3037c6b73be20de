#pragma once
// Game::UI::SimpleButton — the button every screen uses: wraps the toolkit's
// Button on the same object (unless set) with one calling style:
//   - click listeners that receive the button (AddListener, the same handler
//     may be added twice, RemoveListener takes one out) and one single click
//     callback (SetCallback), called in that order after the click sound;
//   - a press/release callback (SetDownUpCallback): true on press, false on
//     release; a release reaches it even when the button is disabled;
//   - a hold callback (SetDownPressCallback): while the button is held it gets
//     true once per frame from the frame after the press; after the release,
//     true once more and then false once (the rail button's input);
//   - a caption through a UITextHelper, an icon selectable that shows the
//     pressed look with it, and an opacity threshold for touches.
// A press on a disabled button is ignored; a click on it plays nothing and
// calls nothing. Destroying the button drops every listener.
//
// Main thread only; events arrive in the frame's input phase.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/platform/InputTypes.h"
#include "engine/ui/Selectable.h"
#include "game/core/HandlerList.h"
#include "game/ui/IUIButton.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::UI {

class UITextHelper;

class SimpleButton final : public Engine::Core::Component, public IUIButton {
public:
    using Listener = Core::Handler<IUIButton*>;

    SimpleButton() = default;
    /// A copy (a template's instance) has the settings, not the listeners.
    SimpleButton(const SimpleButton& other);

    static void Register(Engine::Core::TypeRegistry& types);

    void AddListener(const Listener& handler) { _callback.Add(handler); }
    void RemoveListener(const Listener& handler) { _callback.Remove(handler); }
    void SetCallback(Core::Handler<> action) { _clickCallback = action; }
    void SetDownPressCallback(Core::Handler<bool> handler) { _downPressCallback = handler; }
    void SetDownUpCallback(Core::Handler<bool> handler) { _downUpCallback = handler; }

    Engine::UI::Button* Button() const { return _button.Get(); }
    void SetLabel(std::string text);
    void SetSpecialId(std::string id) { _specialId = std::move(id); }
    void SetData(std::any data) { _data = std::move(data); }
    bool IsPressed() const { return _isPressed; }

    // IUIButton
    std::optional<std::string> Label() const override;
    const std::string& SpecialId() const override { return _specialId; }
    Engine::UI::RectTransform* Rtransform() const override;
    SfxId ClickSfx() const override { return _clickSfx; }
    void SetClickSfx(SfxId sfx) override { _clickSfx = sfx; }
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;
    bool Visible() const override;
    void SetVisible(bool visible) override;
    const std::any& Data() const override { return _data; }

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPointerDown(const Engine::Platform::PointerEvent& event);
    void OnPointerUp(const Engine::Platform::PointerEvent& event);
    void OnClick();
    Engine::Core::Routine Hold();

    Engine::Core::Handle<Engine::UI::Button> _button;
    Engine::Core::Handle<UITextHelper> _label;
    std::string _specialId;
    SfxId _clickSfx = SfxId::Click;
    float _alphaThreshouldHit = 0.0f;
    Engine::Core::Handle<Engine::UI::Selectable> _icon;
    std::any _data;

    Core::HandlerList<IUIButton*> _callback;
    Core::Handler<> _clickCallback;
    Core::Handler<bool> _downPressCallback;
    Core::Handler<bool> _downUpCallback;
    bool _isPressed = false;
    bool _holding = false;
    int _downId = 0;
    int _upId = 0;
    int _clickId = 0;
};

} // namespace Game::UI
