/*
 * Describes the coin records to the type registry and hands out the shared settings at play time.
 * Instance() tries its cached handle, then an asset already in memory, then the resource path, and
 * remembers what it found. GetProps() then picks the record for a coin kind.
 */
#include "game/tricks/scoring/CoinSettings.h"

#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "game/tricks/DisplayNames.h"
#include "game/tricks/scoring/Sfx.h"

#include <stdexcept>
#include <string>

namespace Game::Tricks::Scoring {

Engine::Core::Handle<CoinSettings> CoinSettings::_instance;

void CoinProps::Register(Engine::Core::TypeRegistry& types)
{
    // Data files write _sfxId as a name such as "Coin1", so the effect names are registered along
    // with the record.
    RegisterSfxIdNames(types);
    types.Record<CoinProps>("CoinProps")
        .Field("_score", &CoinProps::_score)
        .Field("_sfxId", &CoinProps::_sfxId)
        .Colour("_uiColor", &CoinProps::_uiColor);
}

void CoinSettings::Register(Engine::Core::TypeRegistry& types)
{
    types.Enum<CoinType>("CoinType",
                         {{"Apple", CoinType::Apple}, {"Pumpkin", CoinType::Pumpkin}, {"Cheese", CoinType::Cheese}});
    CoinProps::Register(types);
    types.Asset<CoinSettings>("CoinSettings")
        .Field("_appleProps", &CoinSettings::_appleProps)
        .Field("_pumpkinProps", &CoinSettings::_pumpkinProps)
        .Field("_cheeseProps", &CoinSettings::_cheeseProps);
}

CoinSettings& CoinSettings::Instance()
{
    // Once the cached asset is destroyed the handle yields null, and the search below runs again.
    if (CoinSettings* cached = _instance.Get()) {
        return *cached;
    }
    CoinSettings* settings = Engine::Core::Resources::FindFirstLoaded<CoinSettings>();
    if (settings == nullptr) {
        settings = Engine::Core::Resources::Load<CoinSettings>(c_resourcePath);
    }
    if (settings == nullptr) {
        throw std::runtime_error(std::string("(CoinSettings) no coin settings at resource path \"") + c_resourcePath +
                                 "\"");
    }
    _instance = settings;
    return *settings;
}

const CoinProps& CoinSettings::GetProps(CoinType coinType) const
{
    switch (coinType) {
    case CoinType::Apple:
        return _appleProps;
    case CoinType::Pumpkin:
        return _pumpkinProps;
    case CoinType::Cheese:
        return _cheeseProps;
    }
    // Reached only by a value outside the three kinds, such as a bad integer cast.
    ThrowOutOfRange("coinType", static_cast<int>(coinType));
}

} // namespace Game::Tricks::Scoring
