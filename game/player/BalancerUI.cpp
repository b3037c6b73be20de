/*
 * Turns a balance value into the x offset of a handle on a bar. Three bus events drive it between
 * OnEnable and OnDisable: activation measures and shows the bar, an update moves the handle, and
 * deactivation centres and hides it. Updates use the widths cached by Reset, so Reset has to run
 * before the first one.
 */
#include "game/player/BalancerUI.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "engine/ui/RectTransform.h"
#include "game/core/EventsManager.h"
#include "game/player/BalancerEvents.h"

namespace Game::Player {

void BalancerUI::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<BalancerUI>("BalancerUI")
        .Field("backWidth", &BalancerUI::BackWidth)
        .Field("handleWidth", &BalancerUI::HandleWidth)
        .Field("back", &BalancerUI::_back)
        .Field("handle", &BalancerUI::_handle);
}

void BalancerUI::Start()
{
    // Hidden until the rider balances on a rail.
    ShowBar(false);
    Reset();
}

void BalancerUI::OnEnable()
{
    auto& bus = Core::EventsManager::Instance();
    bus.Subscribe(BalancerEvents::Update, Core::MakeHandler<&BalancerUI::OnBalanceUpdate>(this));
    bus.Subscribe(BalancerEvents::Activated, Core::MakeHandler<&BalancerUI::OnActivated>(this));
    bus.Subscribe(BalancerEvents::Deactivated, Core::MakeHandler<&BalancerUI::OnDeactivated>(this));
}

// Mirrors OnEnable handler for handler. One left behind would keep calling into a component that
// is disabled or gone.
void BalancerUI::OnDisable()
{
    auto& bus = Core::EventsManager::Instance();
    bus.UnSubscribe(BalancerEvents::Update, Core::MakeHandler<&BalancerUI::OnBalanceUpdate>(this));
    bus.UnSubscribe(BalancerEvents::Activated, Core::MakeHandler<&BalancerUI::OnActivated>(this));
    bus.UnSubscribe(BalancerEvents::Deactivated, Core::MakeHandler<&BalancerUI::OnDeactivated>(this));
}

void BalancerUI::Reset()
{
    // The rectangles' own widths when the HUD gives them: their fixed sizes (anchored at one point).
    const Engine::UI::RectTransform* back = _back.Get();
    Engine::UI::RectTransform* handle = _handle.Get();
    _handleSize = handle != nullptr ? handle->SizeDelta.x : HandleWidth;
    _backWidth = back != nullptr ? back->SizeDelta.x : BackWidth;
    _handleX = 0.0f;
    if (handle != nullptr) {
        handle->AnchoredPosition.x = 0.0f;
    }
}

void BalancerUI::OnActivated()
{
    // Measured again for each slide, before the bar appears, so a HUD resized since the last one
    // is picked up.
    Reset();
    ShowBar(true);
}

void BalancerUI::OnDeactivated()
{
    Reset();
    ShowBar(false);
}

void BalancerUI::ShowBar(bool shown)
{
    // With no back rectangle this does nothing, and BarShown stays false.
    if (Engine::UI::RectTransform* back = _back.Get()) {
        back->GetGameObject().SetActive(shown);
    }
}

bool BalancerUI::BarShown() const
{
    const Engine::UI::RectTransform* back = _back.Get();
    return back != nullptr && back->GetGameObject().ActiveSelf();
}

float BalancerUI::HandlePosition(float balance, float backWidth, float handleSize)
{
    const float half = backWidth / 2.0f;
    // Travel is shortened by half a handle at each end: a 400 wide bar and a 40 wide handle give
    // 180 at balance 1, which puts the handle's edge at 200. For a handle no wider than the bar,
    // the clamp acts only on balances beyond +-1.
    return Engine::Math::Clamp((half - handleSize / 2.0f) * balance, -half, half);
}

void BalancerUI::OnBalanceUpdate(float balance)
{
    _handleX = HandlePosition(balance, _backWidth, _handleSize);
    if (Engine::UI::RectTransform* handle = _handle.Get()) {
        handle->AnchoredPosition.x = _handleX;
    }
}

} // namespace Game::Player
