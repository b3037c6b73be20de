#include "game/tricks/scoring/Coin.h"

#include "engine/core/TypeRegistry.h"
#include "game/tricks/scoring/CoinSettings.h"
#include "game/tricks/scoring/ScoreManager.h"

namespace Game::Tricks::Scoring {

bool Coin::Handle(ScoreManager& scoreManager)
{
    if (_collected) {
        return false;
    }
    const CoinProps& props = CoinSettings::Instance().GetProps(CoinType);
    _collected = true;
    scoreManager.CoinCollect(CoinType, props);
    SfxPlayOnce(props.SfxId());
    return true;
}

void Coin::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<Coin>("Coin").Field("CoinType", &Coin::CoinType);
}

} // namespace Game::Tricks::Scoring
