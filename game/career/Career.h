#pragma once
// Game::Career::Career — the career scene's main component: the header with
// the player's coins and XP, the list of the configured levels (locked ones
// shown locked), the selected level's title, description and tasks, and the
// start button. The career state finds it when the scene has loaded, listens
// to OnLevelStart and, when it was given a view, opens that view.
//
// Levels: the first two are always open; a level at 50 % of its tasks opens
// the next (CareerProgress.h). The screen opens what the rules say is open
// when it starts (saving the profile when that changed anything) and selects
// the first open level the player has not finished, else the last open one.
//
// Keys (desktop, and the headless runs' input scripts): the arrows move
// through the list (the toolkit's focus; the selection follows it), Enter or
// Space starts the selected level. A locked level cannot be started; the
// start button then reads what opens it. OnLevelStart is raised once per
// visit, so a second press while the level loads does nothing.
//
// Without the game core (tests, tools) the screen works on a profile of its
// own; SetProfile gives it one.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/career/CareerConfig.h"
#include "game/model/PlayerModel.h"
#include "game/ui/KeyPresses.h"
#include "game/ui/OnLevelStartEvent.h"

#include <optional>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class Label;
class RectTransform;
class Selectable;
} // namespace Engine::UI
namespace Game::UI {
class HeaderUI;
class SimpleButton;
class UILocalizedLabel;
class IUIButton;
} // namespace Game::UI

namespace Game::Career {

class CareerLevelTask;
class CareerMapLevel;

class Career : public Engine::Core::Component {
public:
    /// The part of the career screen to show; _Unknown leaves the choice to the screen.
    enum class Views { _Unknown = 0, Start = 1, DailyReward = 2, Map = 3, LevelInfo = 4, Story = 5 };

    Career() = default;
    Career(const Career& other);

    static void Register(Engine::Core::TypeRegistry& types);

    /// Raised with the level's scene name when the player starts a level.
    UI::OnLevelStartEvent OnLevelStart;

    /// The map and the level information are one screen here: both show it.
    void SetView(Views view) { _view = view; }
    Views View() const { return _view; }

    // --- What the player does -----------------------------------------------------
    /// Selects the level at `index` of the configuration (locked ones too, to see them).
    void Select(std::size_t index);
    std::size_t Selected() const { return _selected; }
    /// Starts the selected level; false (and nothing raised) when it is locked or already started.
    bool StartSelected();

    const CareerConfig& Config() const { return _config; }
    /// Works on this profile instead of the game core's (tests).
    void SetProfile(Model::PlayerModel* profile) { _profileOverride = profile; }

    void Start() override;
    void Update() override;

private:
    Model::PlayerModel& Profile();
    void SaveProfile();
    void BuildList();
    void ShowLevel();
    void OnLevelClick(UI::IUIButton* button);
    void OnStartClick();

    Views _view = Views::_Unknown;
    CareerConfig _config;
    bool _loaded = false;
    std::size_t _selected = 0;
    /// The focus seen last frame: the selection follows the focus only when it moves.
    const Engine::UI::Selectable* _lastFocus = nullptr;
    bool _started = false;
    Model::PlayerModel* _profileOverride = nullptr;
    Model::PlayerModel _ownProfile;
    std::vector<Engine::Core::Handle<CareerMapLevel>> _rows;
    std::vector<Engine::Core::Handle<CareerLevelTask>> _taskRows;
    UI::KeyPresses _keys{SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE};

    Engine::Core::Handle<UI::HeaderUI> _header;
    Engine::Core::Handle<Engine::UI::RectTransform> _levelList;
    Engine::Core::Handle<CareerMapLevel> _levelTemplate;
    Engine::Core::Handle<Engine::UI::Label> _levelTitle;
    Engine::Core::Handle<Engine::UI::Label> _levelDescription;
    Engine::Core::Handle<Engine::UI::Label> _levelProgress;
    Engine::Core::Handle<Engine::UI::RectTransform> _taskList;
    Engine::Core::Handle<CareerLevelTask> _taskTemplate;
    Engine::Core::Handle<UI::SimpleButton> _startButton;
    Engine::Core::Handle<UI::UILocalizedLabel> _startCaption;
    Engine::Core::Handle<Engine::UI::Label> _lockedNote;
};

} // namespace Game::Career
