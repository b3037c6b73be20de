#pragma once
// Game::Model::LevelStat and PlayerStat — the per-level records and their root.
//
// PlayerStat (one, in the profile) holds a LevelStat per level scene, created
// on first use by Level(). Levels and rides live in deques: the score manager
// keeps a reference to the ride it fills while new rides and levels are
// appended, and a deque keeps existing elements in place on append, where a
// vector would move them. Main thread.
#include "game/model/RideStat.h"

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Game::Model {

class LevelStat {
public:
    /// Number of letters in a level ("GLACEMUT").
    static constexpr int LettersTotal = 8;

    /// The level's scene name; the key of the record.
    std::optional<std::string> SceneName;
    /// The level is unlocked on the career map.
    bool IsEnabled = false;
    /// One entry per ride started in this level, oldest first.
    std::deque<RideStat> Rides;
    /// Identifiers of the level's tasks done, in the order they were done.
    std::vector<std::string> TasksDone;
    /// Letters collected in this level, each once.
    std::vector<std::string> Letters;
    /// Percentage of the level's tasks done, 0 ... 100.
    int Progress = 0;
    /// The level's story was shown.
    bool IsStoryViewed = false;

    /// Sum of the scores of all rides.
    int Score() const;
};

class PlayerStat {
public:
    /// The level records in order of creation.
    std::deque<LevelStat> Levels;

    /// Sum of the scores of all levels.
    int Score() const;
    /// Number of tasks done over all levels.
    int TasksDone() const;
    /// The record of this scene, appended when missing; null for an empty name.
    LevelStat* Level(std::string_view sceneName);
    /// The record of this scene if there is one, without creating it.
    const LevelStat* FindLevel(std::string_view sceneName) const;
};

} // namespace Game::Model
