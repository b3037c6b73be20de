/*
 * Registers the coin settings with their enumerations, then the Coin component, through each
 * class's own Register().
 */
#include "game/tricks/scoring/ScoringTypes.h"

#include "game/tricks/scoring/Coin.h"
#include "game/tricks/scoring/CoinSettings.h"

namespace Game::Tricks::Scoring {

void RegisterScoringTypes(Engine::Core::TypeRegistry& types)
{
    CoinSettings::Register(types);
    Coin::Register(types);
}

} // namespace Game::Tricks::Scoring
