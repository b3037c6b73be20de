#pragma once
// Game::Career::LevelResult — the result scene's main component: the ride's
// score, time and coins, the tasks done, and the buttons to ride again or go
// back to the career. The level-result state sets SceneName (which shows the
// result of that level) and listens to OnCareer and OnLevelStart.
//
// Main thread only.
#include "engine/core/Component.h"
#include "game/core/HandlerList.h"
#include "game/ui/OnLevelStartEvent.h"

#include <string>

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Career {

class LevelResult : public Engine::Core::Component {
public:
    static void Register(Engine::Core::TypeRegistry& types);

    /// Raised when the player goes back to the career.
    Core::HandlerList<> OnCareer;
    /// Raised with a scene name when the player rides a level (again).
    UI::OnLevelStartEvent OnLevelStart;

    /// Stores the finished level's scene name and shows its result.
    void SetSceneName(const std::string& sceneName) { _sceneName = sceneName; }
    const std::string& SceneName() const { return _sceneName; }

private:
    std::string _sceneName;
};

} // namespace Game::Career
