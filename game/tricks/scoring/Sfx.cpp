/*
 * Passes effect requests to one replaceable callback and registers the effect names for data
 * files. SetSfxPlayer() and SfxPlayOnce() share that callback through Player().
 */
#include "game/tricks/scoring/Sfx.h"

#include "engine/core/TypeRegistry.h"

#include <utility>

namespace Game::Tricks::Scoring {

namespace {
SfxPlayer& Player()
{
    // Built empty on first use, so it is ready even if called while other globals are still being
    // initialised.
    static SfxPlayer player;
    return player;
}
} // namespace

// The old player is moved out to the caller, who can set it again later.
SfxPlayer SetSfxPlayer(SfxPlayer player) { return std::exchange(Player(), std::move(player)); }

void SfxPlayOnce(SfxId id)
{
    // Calling an empty std::function throws std::bad_function_call, hence the test.
    if (id != SfxId::None && Player()) {
        Player()(id);
    }
}

void RegisterSfxIdNames(Engine::Core::TypeRegistry& types)
{
    types.Enum<SfxId>("SfxId", {{"None", SfxId::None},
                                {"Click", SfxId::Click},
                                {"AirSpin", SfxId::AirSpin},
                                {"GoodTrickFansApplause", SfxId::GoodTrickFansApplause},
                                {"GoodTrick1", SfxId::GoodTrick1},
                                {"GoodTrick2", SfxId::GoodTrick2},
                                {"GoodTrick3", SfxId::GoodTrick3},
                                {"FailedTrick1", SfxId::FailedTrick1},
                                {"Coin1", SfxId::Coin1},
                                {"Coin2", SfxId::Coin2},
                                {"Coin3", SfxId::Coin3}});
}

} // namespace Game::Tricks::Scoring
