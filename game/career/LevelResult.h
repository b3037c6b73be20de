#pragma once
// Game::Career::LevelResult — the result scene's main component: the ride's
// score, time and coins, the tasks of the level with the ones done now
// marked, the XP earned, and the buttons to ride the next level, ride again
// or go back to the career. The level-result state sets SceneName (which
// shows the result of that level) and listens to OnCareer and OnLevelStart.
//
// SetSceneName runs the result once per visit (CareerProgress::ApplyResult):
// it evaluates the level's open tasks over its finished rides, records the
// ones done now, pays the XP, opens the next level when the progress reached
// 50 %, and saves the profile through the game core. A scene opened without a
// name (`--scene LevelResult`) shows the last finished ride of the career
// without recording or paying anything.
//
// Keys: Enter rides the next level when it is open, else the same level
// again; R rides the same level again; Escape / the back key goes back to the
// career. One of OnCareer / OnLevelStart is raised per visit.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/career/CareerConfig.h"
#include "game/career/CareerProgress.h"
#include "game/core/HandlerList.h"
#include "game/model/PlayerModel.h"
#include "game/ui/KeyPresses.h"
#include "game/ui/OnLevelStartEvent.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI
namespace Game::UI {
class HeaderUI;
class SimpleButton;
} // namespace Game::UI

namespace Game::Career {

class CareerLevelTask;

class LevelResult : public Engine::Core::Component {
public:
    LevelResult() = default;
    LevelResult(const LevelResult& other);

    static void Register(Engine::Core::TypeRegistry& types);

    /// Raised when the player goes back to the career.
    Core::HandlerList<> OnCareer;
    /// Raised with a scene name when the player rides a level (again).
    UI::OnLevelStartEvent OnLevelStart;

    /// Stores the finished level's scene name and shows its result.
    void SetSceneName(const std::string& sceneName);
    const std::string& SceneName() const { return _sceneName; }

    /// What the result did (empty before SetSceneName).
    const std::optional<LevelResultSummary>& Summary() const { return _summary; }
    /// The level Enter rides: the next one when it is open, else this one.
    std::string NextScene() const;

    // --- What the player does -----------------------------------------------------
    void RideNext();
    void Restart();
    void GoToCareer();

    /// Works on this profile instead of the game core's (tests).
    void SetProfile(Model::PlayerModel* profile) { _profileOverride = profile; }

    void Start() override;
    void Update() override;

private:
    /// The profile worked on: the override, else the game core's, else the screen's own.
    Model::PlayerModel& Profile() const;
    void Init();
    void ShowPreview();
    void Show(const Model::RideStat& ride, const std::vector<TaskRow>& rows, int xp, bool showXp);
    void OnNextClick();
    void OnRestartClick();
    void OnCareerClick();

    std::string _sceneName;
    CareerConfig _config;
    bool _configLoaded = false;
    std::optional<LevelResultSummary> _summary;
    bool _left = false;
    bool _shown = false;
    Model::PlayerModel* _profileOverride = nullptr;
    mutable Model::PlayerModel _ownProfile;
    std::vector<Engine::Core::Handle<CareerLevelTask>> _taskRows;
    UI::KeyPresses _keys{SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_R};

    Engine::Core::Handle<UI::HeaderUI> _header;
    Engine::Core::Handle<Engine::UI::Label> _levelTitle;
    Engine::Core::Handle<Engine::UI::Label> _scoreLabel;
    Engine::Core::Handle<Engine::UI::Label> _timeLabel;
    Engine::Core::Handle<Engine::UI::Label> _coinsLabel;
    Engine::Core::Handle<Engine::UI::Label> _xpLabel;
    Engine::Core::Handle<Engine::UI::Label> _unlockedLabel;
    Engine::Core::Handle<Engine::UI::RectTransform> _taskList;
    Engine::Core::Handle<CareerLevelTask> _taskTemplate;
    Engine::Core::Handle<UI::SimpleButton> _nextButton;
    Engine::Core::Handle<UI::SimpleButton> _restartButton;
    Engine::Core::Handle<UI::SimpleButton> _careerButton;
};

} // namespace Game::Career
