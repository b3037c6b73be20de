#pragma once
// Game::Career::CareerProgress — the career's rules of progression over the
// player's profile, shared by the career screen and the level result:
//   - the first two configured levels are always open (the tutorial and the
//     first real level); EnableLevels also repairs an unlock a lost save
//     missed (a level at 50 % or more opens the next one, except for the last
//     two levels, which only a level result opens);
//   - a level's result (ApplyResult) records the tasks it completes, pays the
//     ride's XP (task XP plus a tenth of the ride's score) and the level's
//     50 / 75 / 100 % rewards when its progress first reaches each mark, and
//     opens the next level when the progress reaches 50 %; the tutorial pays
//     its rewards and opens the next level on its first completion only.
// The functions change the profile they are given and say what they did;
// the caller saves and logs. Main thread.
#include "game/career/CareerConfig.h"
#include "game/career/TaskList.h"
#include "game/model/PlayerModel.h"

#include <optional>
#include <string>
#include <vector>

namespace Game::Career {

/// What a level result did to the profile, for the screen to show.
struct LevelResultSummary {
    /// The ride reported: the level's last finished ride (the tutorial's rides since its last completion, merged).
    Model::RideStat Ride;
    bool HasRide = false;
    /// The tutorial was completed before: its tasks and rewards pay nothing now.
    bool NoXp = false;
    TaskListResult Tasks;
    int ProgressBefore = 0;
    int ProgressAfter = 0;
    /// A tenth of the ride's score, truncated.
    int ScoreXp = 0;
    /// XP of the progress rewards paid now.
    int RewardXp = 0;
    /// Outfit items given now.
    std::vector<Model::AssetSubTypes> Assets;
    /// The level opened now, if any.
    std::optional<std::string> Unlocked;
    /// Analytics events to log, in order.
    std::vector<std::string> Events;

    /// Everything added to the profile's XP.
    int TotalXp() const { return Tasks.Xp + ScoreXp + RewardXp; }
};

struct CareerProgress {
    /// The shipped configuration (assets/data/CareerConfig.json); throws DataError naming the file.
    static CareerConfig LoadConfig();

    /// Opens the levels the rules say are open; true when anything changed (save then).
    static bool EnableLevels(Model::PlayerModel& profile, const CareerConfig& config);
    /// Whether the level at `index` of the configuration can be started.
    static bool IsUnlocked(const Model::PlayerModel& profile, const CareerConfig& config, std::size_t index);
    /// Whether the level has a ride that reached the finish.
    static bool IsFinished(const Model::PlayerModel& profile, const std::string& sceneName);
    /// The level the career selects at first: the first open level not yet
    /// finished, else the last open one.
    static std::size_t DefaultSelection(const Model::PlayerModel& profile, const CareerConfig& config);
    /// Index of a scene in the configuration, or none.
    static std::optional<std::size_t> IndexOf(const CareerConfig& config, const std::string& sceneName);
    /// The level after `sceneName` when it is configured and open.
    static std::optional<std::string> NextUnlocked(const Model::PlayerModel& profile, const CareerConfig& config,
                                                   const std::string& sceneName);

    /// The level result of `sceneName` over the profile (see above).
    static LevelResultSummary ApplyResult(Model::PlayerModel& profile, const CareerConfig& config,
                                          const std::string& sceneName, const Level::Tasks& tasks);
};

} // namespace Game::Career
