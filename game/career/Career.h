#pragma once
// Game::Career::Career — the career scene's main component: the map of
// levels, the level information with its start button and the player's
// summary. The career state finds it when the scene has loaded, listens to
// OnLevelStart and, when it was given a view, opens that view.
//
// Main thread only.
#include "engine/core/Component.h"
#include "game/ui/OnLevelStartEvent.h"

namespace Engine::Core {
class TypeRegistry;
}

namespace Game::Career {

class Career : public Engine::Core::Component {
public:
    /// The part of the career screen to show; _Unknown leaves the choice to the screen.
    enum class Views { _Unknown = 0, Start = 1, DailyReward = 2, Map = 3, LevelInfo = 4, Story = 5 };

    static void Register(Engine::Core::TypeRegistry& types);

    /// Raised with the level's scene name when the player starts a level.
    UI::OnLevelStartEvent OnLevelStart;

    void SetView(Views view) { _view = view; }
    Views View() const { return _view; }

private:
    Views _view = Views::_Unknown;
};

} // namespace Game::Career
