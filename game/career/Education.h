#pragma once
// Game::Career::Education — the tutorial, on the tutorial level's HUD
// (prefabs/EducationHud, placed by the course builder on a course marked
// "tutorial"). The tutorial is a series of short rides, one per step: each
// ride opens with the information panel (sounds paused, joystick locked),
// the player presses "Continue" and rides with a reminder on screen, and the
// finish shows whether the step passed. A passed step is recorded in the
// level's TasksDone and the level restarts with the next step (through
// HeaderUIEvents::OnRestart); a failed one restarts with the same step; the
// last one marks the ride completed, saves the profile and publishes
// PlayerEvents::FinishEducation, on which the level state shows the result.
//
// The steps are the level's tasks whose IDs begin with "#", in task-set
// order; the current step is the first not yet in TasksDone. What each step
// checks is in EducationSteps.h.
//
// The rider publishes FinishLevel on every physics step after the finish, so
// the result is recomputed and the stopwatch copied into the ride until the
// button is pressed: the stored time includes the time on the result panel.
//
// Keys: Enter or Space presses the panel's button while it is shown.
// Without the game core (tests) the component works on SetProfile's profile.
//
// Main thread only.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Types.h"
#include "game/career/EducationSteps.h"
#include "game/career/EducationTask.h"
#include "game/level/Task.h"
#include "game/player/PlayerGroundStates.h"
#include "game/ui/KeyPresses.h"

#include <functional>
#include <string>
#include <optional>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Engine::UI {
class CanvasGroup;
class Label;
} // namespace Engine::UI
namespace Game::Model {
class LevelStat;
class PlayerModel;
} // namespace Game::Model
namespace Game::Player {
class JoystickUI;
class PlayerController;
class RideInput;
} // namespace Game::Player
namespace Game::UI {
class HeaderUI;
class SimpleButton;
class UILocalizedLabel;
} // namespace Game::UI

namespace Game::Career {

class Education final : public Engine::Core::Component {
public:
    Education() = default;
    Education(const Education& other);

    static void Register(Engine::Core::TypeRegistry& types);

    /// Empty until the ride has finished, then the step's result.
    std::optional<bool> TaskCurrentIsSuccess;

    /// The step of this ride, or null when every step is done.
    const Level::Task* TaskCurrent() const { return _taskCurrent; }
    int JumpCount() const { return jumpCount; }
    bool IsOnTrampoline() const { return isOnTrampoline; }
    /// Whether the information panel is shown.
    bool IsPanelShown() const;

    /// Works on this profile and level instead of the game core's and the active scene's, with `save` for the
    /// profile save (tests); call before the component starts.
    void SetProfile(Model::PlayerModel* profile, std::string sceneName, std::function<void()> save = {});
    /// The information button (the panel's button, Enter or Space).
    void OnInfoButton();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemapReferences(const Engine::Core::CloneMap& copies) override;

private:
    Engine::Core::Routine InfoRoutine();
    void OnFinish();
    void OnGroundStateChanged(Player::PlayerGroundStates state);
    void AttachJumpCounter();
    void Highlight(const EducationHighlight& highlight);
    const EducationTask* Presentation(const std::string& id);
    void SetPanel(const std::string& titleKey, const std::string& textKey, const char* buttonKey);
    void ShowPanel(bool shown);
    void ShowReminder(bool shown);
    void Pause(bool paused);
    Model::PlayerModel& Profile();
    Model::LevelStat* LevelStat();
    Player::PlayerController* Player();
    void SaveProfile();

    // --- Scene ------------------------------------------------------------------
    Engine::Core::Handle<UI::HeaderUI> _header;
    Engine::Core::Handle<Player::JoystickUI> _joystick;
    Engine::Core::Handle<Engine::Core::GameObject> info;
    Engine::Core::Handle<Engine::UI::Label> infoTitle;
    Engine::Core::Handle<Engine::UI::Label> infoDescription;
    Engine::Core::Handle<UI::SimpleButton> infoButton;
    Engine::Core::Handle<UI::UILocalizedLabel> infoButtonCaption;
    Engine::Core::Handle<Engine::UI::Label> gameTooltip;
    Engine::Core::Handle<Engine::Core::GameObject> hints;
    /// The highlights' fade group: shown with the panel, else as the ride's touch controls are.
    Engine::Core::Handle<Engine::UI::CanvasGroup> _highlightGroup;
    Engine::Core::Handle<Player::RideInput> _rideInput;
    Engine::Math::Vec4 highlightColor{1.0f, 0.78f, 0.2f, 1.0f};
    std::vector<Engine::Core::Handle<Engine::Core::GameObject>> gameObjects;
    EducationTask taskGetFinish;
    EducationTask taskAirTrick;
    EducationTask taskTrampoline;
    EducationTask taskSpin;
    EducationTask taskFlip;
    EducationTask taskGrabs;
    EducationTask taskFrontFlipGrab;
    EducationTask taskSliding;

    // --- The ride -----------------------------------------------------------------
    std::string _sceneName;
    std::vector<Level::Task> tasks;
    const Level::Task* _taskCurrent = nullptr;
    int jumpCount = 0;
    bool isOnTrampoline = false;
    bool _paused = false;
    bool _answered = false;
    bool _reported = false;
    bool _subscribed = false;
    Engine::Core::Handle<Player::PlayerController> _jumpSource;
    UI::KeyPresses _keys{SDL_SCANCODE_RETURN, SDL_SCANCODE_KP_ENTER, SDL_SCANCODE_SPACE};
    Model::PlayerModel* _profileOverride = nullptr;
    std::string _sceneOverride;
    std::function<void()> _saveOverride;
};

/// Registers the tutorial's types (Education, its records and AnimationType).
void RegisterEducationTypes(Engine::Core::TypeRegistry& types);

} // namespace Game::Career
