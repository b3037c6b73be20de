/*
 * Starts a new daily-reward period at the given time, resetting its progress.
 */
#include "game/model/PlayerModel.h"

namespace Game::Model {

void PlayerModel::DailyRewardsBegin(const DateTime& now)
{
    DailyRewardsStart = now;
    DailyOpened = 0;
    DailyRewarded.clear();
}

} // namespace Game::Model
