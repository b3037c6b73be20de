#pragma once
// Task — one task of a level, as stored in the level's task set.
//
// A task whose ID begins with "#" is completed by game code (the tutorial's
// steps, the letters task "#glacemut"); its condition is never evaluated.
// Plain data; main thread.
#include <string>

namespace Game::Level {

struct Task {
    /// Unique within the level.
    std::string ID;
    /// First part of the display name (shown in black).
    std::string NameWhat;
    /// Second part of the display name (shown in red).
    std::string NameHow;
    /// XP paid on completion.
    int Xp = 0;
    /// The condition in the task language.
    std::string Condition;

    /// True for tasks that game code completes instead of the condition.
    bool IsCodeTask() const { return !ID.empty() && ID.front() == '#'; }
    /// "[ID] NameWhat NameHow", for log lines.
    std::string ToString() const { return "[" + ID + "] " + NameWhat + " " + NameHow; }
};

} // namespace Game::Level
