#pragma once
// Game::Core::States::LevelResultState — the result scene ("LevelResult") of
// a finished level: loads it behind the loading screen, finds its
// LevelResult, gives it the level's scene name (which shows that ride's
// result), listens to OnCareer (→ CareerState, Map) and OnLevelStart
// (→ LevelState for that scene) and starts the result music. Leaving it
// stops listening.
//
// Main thread.
#include "engine/core/Handle.h"
#include "game/career/LevelResult.h"
#include "game/core/states/StateRoutine.h"

#include <memory>
#include <string>

namespace Game::Core::States {

class LevelResultState final : public StateRoutine {
public:
    explicit LevelResultState(std::string sceneName) : levelName(std::move(sceneName)) {}

    std::string ToString() const override { return "LevelResultState"; }
    void OnEnter() override;
    void OnExit() override;

    const std::string& LevelName() const { return levelName; }
    /// The result screen, once the scene has loaded (null before).
    Career::LevelResult* Result() const { return levelResult.Get(); }

private:
    static Engine::Core::Routine Enter(std::shared_ptr<LevelResultState> self);
    void OnCareer();
    void OnLevelStart(std::string sceneName);

    Engine::Core::Handle<Career::LevelResult> levelResult;
    std::string levelName;
};

} // namespace Game::Core::States
