#pragma once
// CareerLevel — one level of the career: what the map, the level information
// view, the story and the level result read about it. Pictures and animation
// clips are asset paths; the screens resolve them. Plain data, read-only after
// loading; main thread.
#include "game/career/LevelTypes.h"
#include "game/model/AssetTypes.h"

#include <string>
#include <vector>

namespace Game::Career {

/// One line of a story slide, acted out by the bird.
struct StorySlideReplica {
    /// The line shown in the speech bubble.
    std::string Replica;
    /// Asset path of the clip the story character plays meanwhile.
    std::string Animation;
};

/// One picture of a level's story with at least one line.
struct StorySlide {
    /// Asset path of the background picture.
    std::string Background;
    std::vector<StorySlideReplica> Replicas;
};

struct CareerLevel {
    std::string Title;
    /// Kind and map slot.
    LevelTypes Type = LevelTypes::Education;
    /// The scene; also the key of the level's statistics and task set.
    std::string SceneName;
    std::string Description;
    /// Asset path of the cover picture.
    std::string Cover;
    /// Shown before the level is first opened; may be empty.
    std::vector<StorySlide> StorySlides;
    int Reward50_Xp = 0;
    /// Item given at 50 %; _Unknown for none.
    Model::AssetSubTypes Reward50_Asset = Model::AssetSubTypes::_Unknown;
    int Reward75_Xp = 0;
    Model::AssetSubTypes Reward75_Asset = Model::AssetSubTypes::_Unknown;
    int Reward100_Xp = 0;
    Model::AssetSubTypes Reward100_Asset = Model::AssetSubTypes::_Unknown;

    /// True for Tournament_1 ... Tournament_5, drawn differently on the map.
    bool IsTournament() const;
};

} // namespace Game::Career
