#include "game/player/BalancerUI.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Scalar.h"
#include "game/core/EventsManager.h"
#include "game/player/BalancerEvents.h"

namespace Game::Player {

void BalancerUI::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<BalancerUI>("BalancerUI")
        .Field("backWidth", &BalancerUI::BackWidth)
        .Field("handleWidth", &BalancerUI::HandleWidth);
}

void BalancerUI::OnEnable()
{
    Core::EventsManager::Instance().Subscribe(BalancerEvents::Update,
                                              Core::MakeHandler<&BalancerUI::OnBalanceUpdate>(this));
}

void BalancerUI::OnDisable()
{
    Core::EventsManager::Instance().UnSubscribe(BalancerEvents::Update,
                                                Core::MakeHandler<&BalancerUI::OnBalanceUpdate>(this));
}

void BalancerUI::Reset()
{
    _handleSize = HandleWidth;
    _backWidth = BackWidth;
    _handleX = 0.0f;
}

float BalancerUI::HandlePosition(float balance, float backWidth, float handleSize)
{
    const float half = backWidth / 2.0f;
    return Engine::Math::Clamp((half - handleSize / 2.0f) * balance, -half, half);
}

void BalancerUI::OnBalanceUpdate(float balance) { _handleX = HandlePosition(balance, _backWidth, _handleSize); }

} // namespace Game::Player
