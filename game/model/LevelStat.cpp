/*
 * Derives totals from the stored rides and levels on each call, so no cached sum can go stale, and
 * finds or creates level records by scene name with a linear search.
 */
#include "game/model/LevelStat.h"

#include "game/model/ScoreMath.h"

namespace Game::Model {

int LevelStat::Score() const
{
    int score = 0;
    for (const auto& ride : Rides) {
        score = AddSaturated(score, ride.Score());
    }
    return score;
}

int PlayerStat::Score() const
{
    int score = 0;
    for (const auto& level : Levels) {
        score = AddSaturated(score, level.Score());
    }
    return score;
}

int PlayerStat::TasksDone() const
{
    int count = 0;
    for (const auto& level : Levels) {
        count += static_cast<int>(level.TasksDone.size());
    }
    return count;
}

const LevelStat* PlayerStat::FindLevel(std::string_view sceneName) const
{
    // An empty name never matches, even a record whose SceneName is empty; Level likewise creates
    // nothing for it.
    if (sceneName.empty()) {
        return nullptr;
    }
    for (const auto& level : Levels) {
        if (level.SceneName.has_value() && *level.SceneName == sceneName) {
            return &level;
        }
    }
    return nullptr;
}

LevelStat* PlayerStat::Level(std::string_view sceneName)
{
    if (sceneName.empty()) {
        return nullptr;
    }
    if (const LevelStat* found = FindLevel(sceneName)) {
        // Casting const away is allowed because this method is non-const, so the record belongs to
        // a modifiable Levels.
        return const_cast<LevelStat*>(found);
    }
    LevelStat& created = Levels.emplace_back();
    created.SceneName = std::string(sceneName);
    return &created;
}

} // namespace Game::Model
