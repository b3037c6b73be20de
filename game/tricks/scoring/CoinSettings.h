#pragma once
// Game::Tricks::Scoring::CoinSettings — what each kind of coin is worth.
//
// Three kinds of coins lie along a level's slopes; each gives fixed points,
// plays its own pick-up sound and colours the head-up display's coin notice.
// All three are defined once, in the data asset "CoinSettings"
// (assets/CoinSettings.json), read through the type registry:
//
//   {"type": "CoinSettings",
//    "_appleProps":   {"_score": 10, "_sfxId": "Coin1", "_uiColor": "#E0402AFF"},
//    "_pumpkinProps": {...}, "_cheeseProps": {...}}
//
// Main thread only.
#include "engine/core/Asset.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "game/model/CoinStat.h"
#include "game/tricks/scoring/Sfx.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Tricks::Scoring {

using Model::CoinType;

/// The points, sound and colour of one kind of coin; read-only in play.
class CoinProps {
public:
    CoinProps() = default;
    CoinProps(int score, SfxId sfxId, Engine::Math::Vec4 uiColor) : _score(score), _sfxId(sfxId), _uiColor(uiColor) {}

    /// Points the coin gives.
    int Score() const { return _score; }
    /// The effect played on pick-up.
    Game::Tricks::Scoring::SfxId SfxId() const { return _sfxId; }
    /// Colour (r, g, b, a) of the head-up display's coin notice.
    const Engine::Math::Vec4& UiColor() const { return _uiColor; }

    static void Register(Engine::Core::TypeRegistry& types);

private:
    int _score = 0;
    Game::Tricks::Scoring::SfxId _sfxId = SfxId::None;
    Engine::Math::Vec4 _uiColor{1.0f, 1.0f, 1.0f, 1.0f};
};

class CoinSettings : public Engine::Core::Asset {
public:
    /// The resource path of the game's one instance.
    static constexpr const char* c_resourcePath = "CoinSettings";

    /// The first loaded CoinSettings, else the one at c_resourcePath; cached
    /// until it is destroyed. Throws std::runtime_error when there is none.
    static CoinSettings& Instance();

    /// The properties of a kind; throws std::out_of_range naming "coinType" otherwise.
    const CoinProps& GetProps(CoinType coinType) const;

    /// Registers CoinProps, SfxId, CoinType and CoinSettings.
    static void Register(Engine::Core::TypeRegistry& types);

    // Filled by the loader; tests may build one directly.
    CoinProps _appleProps;
    CoinProps _pumpkinProps;
    CoinProps _cheeseProps;

private:
    static Engine::Core::Handle<CoinSettings> _instance;
};

} // namespace Game::Tricks::Scoring
