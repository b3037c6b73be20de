/*
 * Wraps a toolkit button: Awake subscribes to its down, up and click events, and the handlers pass
 * them on to the icon, the click sound and the screen's callbacks. Holding works through a
 * routine: pointer down raises _isPressed and starts Hold, which reports true each frame until the
 * flag drops, then false once. _holding marks that routine as running, so a second is not started
 * beside it. OnDestroy removes the subscriptions, because their lambdas capture this object.
 */
#include "game/ui/SimpleButton.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/ui/UITextHelper.h"

namespace Game::UI {

// Copies the settings, the widget references and the payload. Callbacks, subscription ids and
// press flags are left out: the ids belong to the source's subscriptions, and the copy makes its
// own in Awake.
SimpleButton::SimpleButton(const SimpleButton& other)
    : Component(other),
      IUIButton(other),
      _button(other._button),
      _label(other._label),
      _specialId(other._specialId),
      _clickSfx(other._clickSfx),
      _alphaThreshouldHit(other._alphaThreshouldHit),
      _icon(other._icon),
      _data(other._data)
{
}

void SimpleButton::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<SimpleButton>("SimpleButton")
        .Field("button", &SimpleButton::_button)
        .Field("label", &SimpleButton::_label)
        .Field("specialId", &SimpleButton::_specialId)
        .Field("clickSfx", &SimpleButton::_clickSfx)
        .Field("alphaThreshouldHit", &SimpleButton::_alphaThreshouldHit)
        .Field("icon", &SimpleButton::_icon);
}

void SimpleButton::Awake()
{
    // A button set in the data is kept, otherwise the one on this object is used. With neither,
    // nothing is subscribed and Enabled reports false.
    if (!_button)
        _button = Engine::Core::Handle<Engine::UI::Button>(GetComponent<Engine::UI::Button>());
    Engine::UI::Button* button = _button.Get();
    if (!button)
        return;
    if (auto* image = dynamic_cast<Engine::UI::Image*>(button->TargetGraphic.Get()))
        image->AlphaHitThreshold = _alphaThreshouldHit;
    _downId = button->OnDown.Add([this](const Engine::Platform::PointerEvent& e) { OnPointerDown(e); });
    _upId = button->OnUp.Add([this](const Engine::Platform::PointerEvent& e) { OnPointerUp(e); });
    _clickId = button->OnClick.Add([this] { OnClick(); });
}

// Both flags must drop together: if _holding stayed true, the next press would raise _isPressed
// without starting Hold.
void SimpleButton::OnDisable()
{
    // Its routines stop with it; a press that was held ends here.
    _holding = false;
    _isPressed = false;
}

void SimpleButton::OnDestroy()
{
    // The handle is empty when the button went first, and then there is nothing to unsubscribe
    // from.
    if (Engine::UI::Button* button = _button.Get()) {
        button->OnDown.Remove(_downId);
        button->OnUp.Remove(_upId);
        button->OnClick.Remove(_clickId);
    }
    _callback.Clear();
    _clickCallback = {};
    _downPressCallback = {};
    _downUpCallback = {};
}

void SimpleButton::OnPointerDown(const Engine::Platform::PointerEvent& event)
{
    if (!Enabled())
        return;
    // The owner is tested right before the call, since it may have gone after the callback was
    // set.
    if (_downUpCallback && _downUpCallback.IsOwnerAlive())
        _downUpCallback(true);
    if (Engine::UI::Selectable* icon = _icon.Get())
        icon->OnPointerDown(event);
    if (_downPressCallback) {
        _isPressed = true;
        // When a release and a new press fall within one wait, Hold is still running and carries
        // on, so the two count as one hold.
        if (!_holding)
            StartRoutine(Hold());
    }
}

// Enabled is not asked here, so a button disabled during a press still reports the release and
// ends its hold.
void SimpleButton::OnPointerUp(const Engine::Platform::PointerEvent& event)
{
    if (_downUpCallback && _downUpCallback.IsOwnerAlive())
        _downUpCallback(false);
    if (Engine::UI::Selectable* icon = _icon.Get())
        icon->OnPointerUp(event);
    if (_downPressCallback && _isPressed)
        _isPressed = false;
}

void SimpleButton::OnClick()
{
    // The toolkit's button only clicks while interactable and not dragging.
    if (!Enabled())
        return;
    PlayClick(_clickSfx);
    // Also cleared here, so a click ends the hold whether or not the pointer-up handler has run
    // yet.
    _isPressed = false;
    // The callback list runs before the single click callback.
    _callback.Invoke(this);
    if (_clickCallback && _clickCallback.IsOwnerAlive())
        _clickCallback();
}

Engine::Core::Routine SimpleButton::Hold()
{
    _holding = true;
    for (;;) {
        if (!_isPressed) {
            if (_downPressCallback && _downPressCallback.IsOwnerAlive())
                _downPressCallback(false);
            _holding = false;
            co_return;
        }
        // A release during this wait still brings one more true, directly followed by the closing
        // false; released in the second wait, the calls are true, true, false.
        co_yield Engine::Core::WaitFrame();
        if (_downPressCallback && _downPressCallback.IsOwnerAlive())
            _downPressCallback(true);
    }
}

std::optional<std::string> SimpleButton::Label() const
{
    if (const UITextHelper* label = _label.Get())
        return label->Text();
    // Differs from an empty caption, which comes back as an empty string.
    return std::nullopt;
}

void SimpleButton::SetLabel(std::string text)
{
    if (UITextHelper* label = _label.Get())
        label->SetText(std::move(text));
}

Engine::UI::RectTransform* SimpleButton::Rtransform() const { return GetComponent<Engine::UI::RectTransform>(); }

bool SimpleButton::Enabled() const
{
    const Engine::UI::Button* button = _button.Get();
    return button && button->Interactable;
}

void SimpleButton::SetEnabled(bool enabled)
{
    if (Engine::UI::Button* button = _button.Get())
        button->Interactable = enabled;
}

bool SimpleButton::Visible() const { return GetGameObject().ActiveSelf(); }

// Switches the whole object, not just its graphic.
void SimpleButton::SetVisible(bool visible) { GetGameObject().SetActive(visible); }

} // namespace Game::UI
