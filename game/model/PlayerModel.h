#pragma once
// Game::Model::PlayerModel — the player profile, root of profile.json.
//
// Everything the game remembers between runs. The game core owns the one
// instance for the life of the application; other parts change it in place
// and then ask the core to save it (ProfileStore). Construction gives every
// child record and list, so a profile never lacks one; a brand-new player's
// values come from NewProfile() (ProfileDefaults.h). Main thread.
#include "game/model/AssetTypes.h"
#include "game/model/DateTime.h"
#include "game/model/LevelStat.h"
#include "game/model/PlayerSkills.h"
#include "game/model/PlayerVolumes.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Model {

class PlayerModel {
public:
    /// Player name; absent until set.
    std::optional<std::string> Name;
    /// Experience points to spend.
    int Xp = 0;
    /// Sound volumes.
    Models::PlayerSettings Settings;
    /// Statistics of every level and ride.
    PlayerStat Stats;
    /// Skill levels.
    PlayerSkills Skills;
    /// Outfit items owned, in the order acquired.
    std::vector<AssetSubTypes> AssetsOwned;
    /// Outfit items worn, at most one per slot.
    std::vector<AssetSubTypes> AssetsDressed;
    /// Local date-time the current daily-reward cycle began; absent before the first.
    std::optional<DateTime> DailyRewardsStart;
    /// Reset when a daily-reward cycle begins; not otherwise used.
    int DailyOpened = 0;
    /// Local dates (00:00) on which a daily reward was collected this cycle.
    std::vector<DateTime> DailyRewarded;
    /// Ids of the scheduled daily-reward reminders.
    std::vector<int> DailyRewardNotifications;
    /// Id of the scheduled come-back reminder, 0 when none.
    int ComeBackNotification = 0;
    /// Trick-score multiplier of the worn outfit; 1 = no bonus.
    float ScoreMultiplier = 1.0f;

    /// Sum of all ride scores of all levels.
    int ScoreTotal() const { return Stats.Score(); }
    /// Starts a daily-reward cycle at `now` (local).
    void DailyRewardsBegin(const DateTime& now);
};

} // namespace Game::Model
