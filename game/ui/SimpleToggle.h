#pragma once
// Game::UI::SimpleToggle — the toggle every screen uses: wraps the toolkit's
// Toggle on the same object (unless set). Every change of its value, by a
// tap or by setting Selected from code, plays the click sound (unless None)
// and calls every listener with the toggle.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Toggle.h"
#include "game/core/HandlerList.h"
#include "game/ui/IUIButton.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::UI {

class UITextHelper;

class SimpleToggle final : public Engine::Core::Component, public IUIToggle {
public:
    using Listener = Core::Handler<IUIToggle*>;

    SimpleToggle() = default;
    SimpleToggle(const SimpleToggle& other);

    static void Register(Engine::Core::TypeRegistry& types);

    void AddListener(const Listener& handler) { _onToggleCallback.Add(handler); }
    void RemoveListener(const Listener& handler) { _onToggleCallback.Remove(handler); }
    /// Sets the on state; a change raises the change (sound and listeners).
    void SetSelected(bool selected);
    Engine::UI::Toggle* Toggle() const { return _toggle.Get(); }
    void SetLabel(std::string text);
    void SetSpecialId(std::string id) { _specialId = std::move(id); }
    void SetData(std::any data) { _data = std::move(data); }

    // IUIToggle
    std::optional<std::string> Label() const override;
    const std::string& SpecialId() const override { return _specialId; }
    bool Selected() const override;
    Engine::UI::RectTransform* Rtransform() const override;
    SfxId ClickSfx() const override { return _clickSfx; }
    void SetClickSfx(SfxId sfx) override { _clickSfx = sfx; }
    const std::any& Data() const override { return _data; }
    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool Enabled() const override;
    void SetEnabled(bool enabled) override;

    void Awake() override;
    void OnDestroy() override;

private:
    void OnValueChanged(bool on);

    Engine::Core::Handle<Engine::UI::Toggle> _toggle;
    Engine::Core::Handle<UITextHelper> _label;
    std::string _specialId;
    SfxId _clickSfx = SfxId::Click;
    std::any _data;
    Core::HandlerList<IUIToggle*> _onToggleCallback;
    int _changeId = 0;
};

} // namespace Game::UI
