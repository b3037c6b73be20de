/*
 * Finds an effect's name by using the id's numeric value as an array index, so the names must
 * stand in the order of those values.
 */
#include "game/services/SfxId.h"

#include <array>

namespace Game::Services {

std::string_view SfxIdName(SfxId id)
{
    static constexpr std::array<std::string_view, 11> names{
        "None",  "Click", "AirSpin", "GoodTrickFansApplause", "GoodTrick1", "GoodTrick2", "GoodTrick3", "FailedTrick1",
        "Coin1", "Coin2", "Coin3"};
    // Signed, so negative values fail the range check.
    const auto index = static_cast<int>(id);
    return index >= 0 && index < static_cast<int>(names.size()) ? names[static_cast<std::size_t>(index)]
                                                                : std::string_view();
}

} // namespace Game::Services
