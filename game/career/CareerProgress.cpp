/*
 * Reads and advances a player's career against the configured order of levels, where a level's
 * index decides whether it starts open and which level it opens. ApplyResult sums up the newest
 * ride, lets TaskList::Build settle the tasks, then compares the progress before and after with
 * the reward marks to pay XP and items and open the next level. The queries IsUnlocked and
 * IsFinished leave the profile alone, and DefaultSelection and NextUnlocked build on them. Changes
 * stay in the profile passed in, so the caller has to save it.
 */
#include "game/career/CareerProgress.h"

#include "engine/core/data/DataError.h"
#include "engine/core/Resources.h"

#include <algorithm>
#include <cmath>

namespace Game::Career {

namespace {

/// Levels that are always open, counted from the first.
constexpr std::size_t c_alwaysOpen = 2;
/// A tenth of the ride's score becomes XP.
constexpr float c_scoreXpShare = 0.1f;

// The pointers to members let one loop in ApplyResult read the XP and the item of whichever level
// was ridden.
struct Mark {
    int Percent;
    int CareerLevel::*Xp;
    Model::AssetSubTypes CareerLevel::*Asset;
};
constexpr Mark c_marks[] = {
    {50, &CareerLevel::Reward50_Xp, &CareerLevel::Reward50_Asset},
    {75, &CareerLevel::Reward75_Xp, &CareerLevel::Reward75_Asset},
    {100, &CareerLevel::Reward100_Xp, &CareerLevel::Reward100_Asset},
};

/// Whether the progress passed a mark in this result: 50 and 75 count once
/// the progress is at or over them; 100 only when it lands on it exactly,
/// since a level whose letters are done too counts more than 100 %.
bool Reached(const Mark& mark, int before, int after)
{
    if (mark.Percent == 100) {
        return before < 100 && after == 100;
    }
    // Below before and at or over after makes a mark pass once: 40 to 80 passes 50 and 75
    // together, and 80 to 90 passes neither.
    return before < mark.Percent && after >= mark.Percent;
}

} // namespace

CareerConfig CareerProgress::LoadConfig()
{
    const std::string file = Engine::Core::Resources::FileOf("data/CareerConfig", ".json");
    std::string error;
    const std::optional<std::string> text = Engine::Core::Resources::ReadFile(file, &error);
    if (!text) {
        throw Engine::Core::DataError(Engine::Core::Resources::DisplayName(file), "", error);
    }
    return CareerConfig::Parse(*text, Engine::Core::Resources::DisplayName(file));
}

bool CareerProgress::EnableLevels(Model::PlayerModel& profile, const CareerConfig& config)
{
    bool changed = false;
    const std::size_t count = config.Levels.size();
    for (std::size_t i = 0; i < count; ++i) {
        Model::LevelStat* level = profile.Stats.Level(config.Levels[i].SceneName);
        if (level == nullptr) {
            continue;
        }
        if (i < c_alwaysOpen && !level->IsEnabled) {
            level->IsEnabled = true;
            changed = true;
        }
        // With five levels, index 2 at 60 % opens index 3, while 3 and 4 open nothing because i +
        // 2 < 5 fails for them.
        if (level->Progress >= 50 && i + 2 < count) {
            Model::LevelStat* next = profile.Stats.Level(config.Levels[i + 1].SceneName);
            if (next != nullptr && !next->IsEnabled) {
                next->IsEnabled = true;
                changed = true;
            }
        }
    }
    return changed;
}

bool CareerProgress::IsUnlocked(const Model::PlayerModel& profile, const CareerConfig& config, std::size_t index)
{
    if (index >= config.Levels.size()) {
        return false;
    }
    // The first two count as open by position alone, even when EnableLevels has not yet set their
    // flag; later ones need IsEnabled in the profile.
    if (index < c_alwaysOpen) {
        return true;
    }
    const Model::LevelStat* level = profile.Stats.FindLevel(config.Levels[index].SceneName);
    return level != nullptr && level->IsEnabled;
}

bool CareerProgress::IsFinished(const Model::PlayerModel& profile, const std::string& sceneName)
{
    // A recorded ride is not enough, since a ride left unfinished keeps TimeSec at 0; one ride
    // with a time settles it.
    const Model::LevelStat* level = profile.Stats.FindLevel(sceneName);
    return level != nullptr && std::any_of(level->Rides.begin(), level->Rides.end(),
                                           [](const Model::RideStat& ride) { return ride.TimeSec > 0.0f; });
}

// With levels 0 to 2 open and 0 and 1 finished the result is 2, and it stays 2 once that is
// finished too. An empty configuration gives 0, which is then no valid index.
std::size_t CareerProgress::DefaultSelection(const Model::PlayerModel& profile, const CareerConfig& config)
{
    std::size_t lastOpen = 0;
    for (std::size_t i = 0; i < config.Levels.size(); ++i) {
        if (!IsUnlocked(profile, config, i)) {
            continue;
        }
        if (!IsFinished(profile, config.Levels[i].SceneName)) {
            return i;
        }
        lastOpen = i;
    }
    return lastOpen;
}

std::optional<std::size_t> CareerProgress::IndexOf(const CareerConfig& config, const std::string& sceneName)
{
    for (std::size_t i = 0; i < config.Levels.size(); ++i) {
        if (config.Levels[i].SceneName == sceneName) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::string> CareerProgress::NextUnlocked(const Model::PlayerModel& profile, const CareerConfig& config,
                                                        const std::string& sceneName)
{
    const std::optional<std::size_t> index = IndexOf(config, sceneName);
    if (!index || *index + 1 >= config.Levels.size() || !IsUnlocked(profile, config, *index + 1)) {
        return std::nullopt;
    }
    return config.Levels[*index + 1].SceneName;
}

LevelResultSummary CareerProgress::ApplyResult(Model::PlayerModel& profile, const CareerConfig& config,
                                               const std::string& sceneName, const Level::Tasks& tasks)
{
    LevelResultSummary summary;
    summary.Events.push_back(sceneName + "_finish");
    Model::LevelStat& level = *profile.Stats.Level(sceneName);
    // Copied before TaskList::Build runs, because the marks below are judged by the change from
    // this value.
    summary.ProgressBefore = level.Progress;
    const std::optional<std::size_t> index = IndexOf(config, sceneName);
    const bool tutorial = index && *index == 0;

    bool tutorialCompletedNow = false;
    if (tutorial && !level.Rides.empty()) {
        // The tutorial is played as a run of rides; the report covers the rides
        // since the last completion before the final ride.
        const auto completed = std::count_if(level.Rides.begin(), level.Rides.end(),
                                             [](const Model::RideStat& ride) { return ride.IsCompleted; });
        std::size_t first = 0;
        if (completed > 1) {
            summary.NoXp = true;
            // Counts down from the ride before the last. With rides 1 and 4 of 0 to 4 completed,
            // it stops at 1 and sets first to 2, so rides 2 to 4 are merged.
            for (std::size_t i = level.Rides.size() - 1; i-- > 0;) {
                if (level.Rides[i].IsCompleted) {
                    first = i + 1;
                    break;
                }
            }
        }
        // Exactly one completed ride, and it must be the last, or a later ride would claim the
        // first completion's rewards again.
        tutorialCompletedNow = completed == 1 && level.Rides.back().IsCompleted;
        for (std::size_t i = first; i < level.Rides.size(); ++i) {
            const Model::RideStat& ride = level.Rides[i];
            summary.Ride.Coins.insert(summary.Ride.Coins.end(), ride.Coins.begin(), ride.Coins.end());
            summary.Ride.Tricks.insert(summary.Ride.Tricks.end(), ride.Tricks.begin(), ride.Tricks.end());
            summary.Ride.TimeSec += ride.TimeSec;
        }
        summary.HasRide = true;
    } else if (!level.Rides.empty()) {
        // The ride just finished; a ride left unfinished (TimeSec 0) is never the one to report.
        auto finished = std::find_if(level.Rides.rbegin(), level.Rides.rend(),
                                     [](const Model::RideStat& ride) { return ride.TimeSec > 0.0f; });
        summary.Ride = finished != level.Rides.rend() ? *finished : level.Rides.back();
        summary.HasRide = true;
    }

    summary.Tasks = TaskList::Build(level, tasks, tutorial, summary.NoXp, true);
    for (const Level::Task& task : summary.Tasks.Completed) {
        if (!task.IsCodeTask() || task.ID == TaskList::c_lettersTaskId) {
            summary.Events.push_back(sceneName + "_task_complete");
        }
    }
    summary.ProgressAfter = level.Progress;
    // A score of 1239 gives 123. This part is paid even when NoXp is set.
    summary.ScoreXp = static_cast<int>(std::trunc(static_cast<float>(summary.Ride.Score()) * c_scoreXpShare));

    if (index && !summary.NoXp) {
        const CareerLevel& configured = config.Levels[*index];
        bool openNext = false;
        for (const Mark& mark : c_marks) {
            // The first completion of the tutorial pays all three marks at once, whatever its
            // progress says.
            const bool paid = tutorial ? tutorialCompletedNow : Reached(mark, summary.ProgressBefore, level.Progress);
            if (!paid) {
                continue;
            }
            if (!tutorial) {
                summary.Events.push_back(sceneName + "_complete_" + std::to_string(mark.Percent));
            }
            summary.RewardXp += configured.*mark.Xp;
            const Model::AssetSubTypes asset = configured.*mark.Asset;
            // An item already owned is neither added twice nor reported, while the mark's XP is
            // still paid.
            if (asset != Model::AssetSubTypes::_Unknown &&
                std::find(profile.AssetsOwned.begin(), profile.AssetsOwned.end(), asset) == profile.AssetsOwned.end()) {
                profile.AssetsOwned.push_back(asset);
                summary.Assets.push_back(asset);
            }
            openNext = openNext || mark.Percent == 50;
        }
        // A level at 50 % or more opens the next one, also when an earlier
        // result reached the mark but its save was lost.
        openNext = openNext || (!tutorial && level.Progress >= 50);
        if (openNext && *index + 1 < config.Levels.size()) {
            Model::LevelStat& next = *profile.Stats.Level(config.Levels[*index + 1].SceneName);
            // Unlocked is reported only when the flag changes, so replaying a level does not
            // announce the same opening again.
            if (!next.IsEnabled) {
                next.IsEnabled = true;
                summary.Unlocked = next.SceneName;
            }
        }
    }
    // Comes last because TotalXp adds up the three parts filled in above. A second call for the
    // same ride would pay the score XP again.
    profile.Xp += summary.TotalXp();
    return summary;
}

} // namespace Game::Career
