/*
 * Runs the tutorial's steps one ride at a time. Start picks the first task not yet in TasksDone
 * and starts InfoRoutine, which fills and shows the introduction panel and then pauses; the
 * panel's button lifts the pause. The FinishLevel event leads to OnFinish, which judges the ride
 * into TaskCurrentIsSuccess and shows the panel again, and the next press either restarts the
 * level or ends the tutorial. That optional is the state the methods share: while it is empty the
 * ride is not judged yet, and it decides what the same button does.
 */
#include "game/career/Education.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/career/TaskList.h"
#include "game/core/EventsManager.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/level/Level.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerEvents.h"
#include "game/player/RideInput.h"
#include "game/player/Snowboard.h"
#include "game/services/LocalizationManager.h"
#include "game/services/SoundManager.h"
#include "game/ui/HeaderUI.h"
#include "game/ui/HeaderUIEvents.h"
#include "game/ui/SimpleButton.h"
#include "game/ui/UILocalizedLabel.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace Game::Career {

namespace {
/// Each way of a highlight's movement and colour pulse.
constexpr float c_highlightSeconds = 1.0f;
/// The pause before the panel and before the ride is held.
constexpr double c_panelDelay = 0.1;
} // namespace

// Points the step at the objects of the copy; otherwise a placed tutorial would show and animate
// the controls of its template.
void EducationTask::Remap(const Engine::Core::CloneMap& copies)
{
    for (auto& object : gameObjectsToShow) {
        object = copies.Remap(object);
    }
    for (EducationHighlight& highlight : highlights) {
        highlight.icon = copies.Remap(highlight.icon);
    }
}

// Goes from the inside out: the enum, the highlight that uses it, then the step that holds
// highlights. Scene files spell these names, so renaming one breaks the files that use it.
void EducationTask::Register(Engine::Core::TypeRegistry& types)
{
    types.Enum<AnimationType>("AnimationType", {{"None", AnimationType::None},
                                                {"Up", AnimationType::Up},
                                                {"Down", AnimationType::Down},
                                                {"Left", AnimationType::Left},
                                                {"Right", AnimationType::Right}});
    types.Record<EducationHighlight>("EducationHighlight")
        .Field("icon", &EducationHighlight::icon)
        .Field("animation", &EducationHighlight::animation);
    types.Record<EducationTask>("EducationTask")
        .Field("infoTitle", &EducationTask::infoTitle)
        .Field("infoDescription", &EducationTask::infoDescription)
        .Field("gameTooltip", &EducationTask::gameTooltip)
        .Field("gameObjectsToShow", &EducationTask::gameObjectsToShow)
        .Field("highlights", &EducationTask::highlights);
}

// The strings are the names used in scene data and may differ from the members, as header does
// from _header. What Start and the ride work out, such as tasks and jumpCount, is left out.
void Education::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<Education>("Education")
        .Field("header", &Education::_header)
        .Field("joystick", &Education::_joystick)
        .Field("info", &Education::info)
        .Field("infoTitle", &Education::infoTitle)
        .Field("infoDescription", &Education::infoDescription)
        .Field("infoButton", &Education::infoButton)
        .Field("infoButtonCaption", &Education::infoButtonCaption)
        .Field("gameTooltip", &Education::gameTooltip)
        .Field("hints", &Education::hints)
        .Field("highlightGroup", &Education::_highlightGroup)
        .Field("highlightColor", &Education::highlightColor)
        .Field("gameObjects", &Education::gameObjects)
        .Field("taskGetFinish", &Education::taskGetFinish)
        .Field("taskAirTrick", &Education::taskAirTrick)
        .Field("taskTrampoline", &Education::taskTrampoline)
        .Field("taskSpin", &Education::taskSpin)
        .Field("taskFlip", &Education::taskFlip)
        .Field("taskGrabs", &Education::taskGrabs)
        .Field("taskFrontFlipGrab", &Education::taskFrontFlipGrab)
        .Field("taskSliding", &Education::taskSliding);
}

void RegisterEducationTypes(Engine::Core::TypeRegistry& types)
{
    EducationTask::Register(types);
    Education::Register(types);
}

// A copy (a placed template) keeps the editor data; the ride's state starts afresh.
Education::Education(const Education& other)
    : Engine::Core::Component(other),
      _header(other._header),
      _joystick(other._joystick),
      info(other.info),
      infoTitle(other.infoTitle),
      infoDescription(other.infoDescription),
      infoButton(other.infoButton),
      infoButtonCaption(other.infoButtonCaption),
      gameTooltip(other.gameTooltip),
      hints(other.hints),
      _highlightGroup(other._highlightGroup),
      highlightColor(other.highlightColor),
      gameObjects(other.gameObjects),
      taskGetFinish(other.taskGetFinish),
      taskAirTrick(other.taskAirTrick),
      taskTrampoline(other.taskTrampoline),
      taskSpin(other.taskSpin),
      taskFlip(other.taskFlip),
      taskGrabs(other.taskGrabs),
      taskFrontFlipGrab(other.taskFrontFlipGrab),
      taskSliding(other.taskSliding)
{
}

// A step added to the class belongs in this list as well as in Register, the copy constructor and
// the table in Presentation.
void Education::RemapReferences(const Engine::Core::CloneMap& copies)
{
    for (EducationTask* task : {&taskGetFinish, &taskAirTrick, &taskTrampoline, &taskSpin, &taskFlip, &taskGrabs,
                                &taskFrontFlipGrab, &taskSliding}) {
        task->Remap(copies);
    }
}

// Has to come before Start, which takes the scene name from here when a profile is set. The
// profile is only pointed at, so it must outlive this component.
void Education::SetProfile(Model::PlayerModel* profile, std::string sceneName, std::function<void()> save)
{
    _profileOverride = profile;
    _sceneOverride = std::move(sceneName);
    _saveOverride = std::move(save);
}

Model::PlayerModel& Education::Profile()
{
    if (_profileOverride != nullptr) {
        return *_profileOverride;
    }
    Core::GameCore* core = Core::GameCore::Instance();
    if (core == nullptr) {
        throw std::logic_error("(Education) no game core and no profile");
    }
    return core->Profile();
}

void Education::SaveProfile()
{
    // A given profile without a save function is not stored at all, since saving the core would
    // write a different profile.
    if (_saveOverride) {
        _saveOverride();
    } else if (Core::GameCore* core = Core::GameCore::Instance(); core != nullptr && _profileOverride == nullptr) {
        core->ProfileSave();
    }
}

Model::LevelStat* Education::LevelStat() { return Profile().Stats.Level(_sceneName); }

Player::PlayerController* Education::Player()
{
    const Level::Level* level = GetWorld().FindObjectOfType<Level::Level>();
    return level != nullptr ? level->GetPlayer() : nullptr;
}

bool Education::IsPanelShown() const
{
    const Engine::Core::GameObject* panel = info.Get();
    return panel != nullptr && panel->ActiveSelf();
}

void Education::Start()
{
    Core::EventsManager::Instance().Subscribe(Player::PlayerEvents::FinishLevel,
                                              Core::MakeHandler<&Education::OnFinish>(this));
    _subscribed = true;
    // The HUD of the level is a template of its own: find its parts when they were not wired.
    if (!_header) {
        if (UI::HeaderUI* header = GetWorld().FindObjectOfType<UI::HeaderUI>(true)) {
            _header = Engine::Core::Handle<UI::HeaderUI>(*header);
        }
    }
    if (!_joystick) {
        if (Player::JoystickUI* joystick = GetWorld().FindObjectOfType<Player::JoystickUI>(true)) {
            _joystick = Engine::Core::Handle<Player::JoystickUI>(*joystick);
        }
    }

    if (Player::RideInput* input = GetWorld().FindObjectOfType<Player::RideInput>(true)) {
        _rideInput = Engine::Core::Handle<Player::RideInput>(*input);
    }
    _sceneName = _profileOverride != nullptr ? _sceneOverride : GetWorld().Scenes().ActiveSceneName();
    try {
        // When the list cannot be loaded, no step is chosen: the level is ridden without a panel,
        // and OnFinish ends the tutorial.
        tasks = TaskList::LoadTasks(_sceneName).List;
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(std::string("(Education) ") + error.what());
    }
    const Model::LevelStat* stat = LevelStat();
    _taskCurrent = nullptr;
    TaskCurrentIsSuccess.reset();
    // Takes the first step in list order that is not done: with A, B and C listed and A done, B is
    // taught. Without a level record it is the first of all.
    for (const Level::Task& task : tasks) {
        if (stat == nullptr ||
            std::find(stat->TasksDone.begin(), stat->TasksDone.end(), task.ID) == stat->TasksDone.end()) {
            // Points into tasks; changing the list later would leave this dangling and break the
            // position worked out in OnInfoButton.
            _taskCurrent = &task;
            break;
        }
    }

    if (UI::SimpleButton* button = infoButton.Get()) {
        button->SetCallback(Core::MakeHandler<&Education::OnInfoButton>(this));
    }
    SetPanel("", "", "continue");
    ShowPanel(false);
    ShowReminder(false);
    // Hidden ahead of the early return below, so they stay off when no step is left; InfoRoutine
    // switches on what the current step lists.
    for (const auto& object : gameObjects) {
        if (Engine::Core::GameObject* shown = object.Get()) {
            shown->SetActive(false);
        }
    }
    if (_taskCurrent == nullptr) {
        Engine::Core::Log::Warning("(Education) every step of " + _sceneName + " is done");
        return;
    }
    Engine::Core::Log::Info("(Education) step " + _taskCurrent->ToString());
    StartRoutine(InfoRoutine());
}

// The position from EducationSteps::Index selects the entry, so both orders must change together
// or a step shows another's texts. OnFinish asks IsKnown first, and InfoRoutine catches the
// exception.
const EducationTask* Education::Presentation(const std::string& id)
{
    // In the order of EducationSteps' table.
    const std::array<const EducationTask*, 8> presentations = {&taskGetFinish,     &taskAirTrick, &taskTrampoline,
                                                               &taskSpin,          &taskFlip,     &taskGrabs,
                                                               &taskFrontFlipGrab, &taskSliding};
    return presentations[EducationSteps::Index(id)];
}

Engine::Core::Routine Education::InfoRoutine()
{
    co_yield Engine::Core::WaitSeconds{c_panelDelay};
    const std::string id = _taskCurrent->ID;
    const EducationTask* task = nullptr;
    try {
        task = Presentation(id);
    } catch (const std::exception& error) {
        // The task set holds a step this build cannot teach: say so, and let the player ride it as a plain run.
        Engine::Core::Log::Error(std::string("(Education) ") + error.what());
        co_return;
    }
    SetPanel(task->infoTitle, task->infoDescription, "continue");
    ShowPanel(true);
    // Filled in while its parent is still hidden; OnInfoButton reveals it when the ride begins.
    if (Engine::UI::Label* tooltip = gameTooltip.Get()) {
        tooltip->SetText(Services::LocalizationManager::Instance().Text(task->gameTooltip));
    }
    // Cleared before the step's own objects and icons are switched on, or those that are among the
    // hints would vanish again.
    if (Engine::Core::GameObject* group = hints.Get()) {
        const Engine::Core::Transform& parent = group->GetTransform();
        for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
            parent.GetChild(i).GetGameObject().SetActive(false);
        }
    }
    for (const auto& object : task->gameObjectsToShow) {
        if (Engine::Core::GameObject* shown = object.Get()) {
            shown->SetActive(true);
        }
    }
    for (const EducationHighlight& highlight : task->highlights) {
        Highlight(highlight);
    }
    // Counted once, however many controls the step points at: a counter per highlight would count one jump
    // several times and pass "jump twice" after a single jump.
    if (id == "#AirTrick") {
        AttachJumpCounter();
    }
    co_yield Engine::Core::WaitSeconds{c_panelDelay};
    // The player may have closed the panel or reached the finish during the wait. Pausing then
    // would lock the joystick with no introduction left whose button releases it.
    if (!TaskCurrentIsSuccess.has_value() && IsPanelShown()) {
        Pause(true);
    }
}

void Education::Highlight(const EducationHighlight& highlight)
{
    Engine::UI::Image* icon = highlight.icon.Get();
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // None means no highlight at all: the icon is not even switched on.
    if (icon == nullptr || ui == nullptr || highlight.animation == AnimationType::None) {
        return;
    }
    icon->GetGameObject().SetActive(true);
    if (auto* rect = icon->GetGameObject().GetComponent<Engine::UI::RectTransform>()) {
        const Engine::Math::Vec2 from = rect->AnchoredPosition;
        // Half the icon's size is the distance: an icon 80 high at y 100 moves up to 140 and back,
        // one second each way.
        const Engine::Math::Vec2 size = rect->SizeDelta * 0.5f;
        Engine::Math::Vec2 to = from;
        switch (highlight.animation) {
        case AnimationType::Up:
            to.y += size.y;
            break;
        case AnimationType::Down:
            to.y -= size.y;
            break;
        case AnimationType::Left:
            to.x -= size.x;
            break;
        case AnimationType::Right:
            to.x += size.x;
            break;
        case AnimationType::None:
            break;
        }
        ui->GetTweens().Move(*rect, to, c_highlightSeconds).SetLoops(-1, true);
    }
    ui->GetTweens().Colour(*icon, highlightColor, c_highlightSeconds).SetLoops(-1, true);
}

void Education::AttachJumpCounter()
{
    // A set handle means the counter is attached; a second handler would count each jump twice.
    if (_jumpSource) {
        return;
    }
    if (Player::PlayerController* player = Player()) {
        player->GroundSM().StateChanged.Add(Core::MakeHandler<&Education::OnGroundStateChanged>(this));
        _jumpSource = Engine::Core::Handle<Player::PlayerController>(*player);
    } else {
        Engine::Core::Log::Warning("(Education) no rider to count the jumps of");
    }
}

void Education::OnGroundStateChanged(Player::PlayerGroundStates state)
{
    if (state == Player::PlayerGroundStates::Jumped) {
        ++jumpCount;
    }
}

void Education::Pause(bool paused)
{
    // Remembered so that OnDestroy can lift the pause when the level goes away while the panel is
    // up.
    _paused = paused;
    if (Services::SoundManager* sound = Services::SoundManager::Instance()) {
        sound->Pause(paused);
    }
    if (Player::JoystickUI* joystick = _joystick.Get()) {
        joystick->LockHorizontal = paused;
        joystick->LockVertical = paused;
    }
}

void Education::SetPanel(const std::string& titleKey, const std::string& textKey, const char* buttonKey)
{
    const Services::LocalizationManager& texts = Services::LocalizationManager::Instance();
    if (Engine::UI::Label* title = infoTitle.Get()) {
        // An empty key clears the label without a lookup, which Start uses to blank the panel.
        title->SetText(titleKey.empty() ? std::string() : texts.Text(titleKey));
    }
    if (Engine::UI::Label* text = infoDescription.Get()) {
        text->SetText(textKey.empty() ? std::string() : texts.Text(textKey));
    }
    if (UI::UILocalizedLabel* caption = infoButtonCaption.Get()) {
        caption->SetKey(buttonKey);
    }
}

void Education::ShowPanel(bool shown)
{
    if (Engine::Core::GameObject* panel = info.Get()) {
        panel->SetActive(shown);
    }
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    UI::SimpleButton* button = infoButton.Get();
    if (shown && ui != nullptr && button != nullptr) {
        ui->SetFocus(button->Button());
    }
}

void Education::ShowReminder(bool shown)
{
    if (Engine::UI::Label* tooltip = gameTooltip.Get()) {
        // Switches the parent and not the label, so that whatever frames the text comes and goes
        // with it.
        if (Engine::Core::Transform* parent = tooltip->GetTransform().Parent()) {
            parent->GetGameObject().SetActive(shown);
        }
    }
}

void Education::Update()
{
    _keys.Update();
    // Keys act only while the panel is up, so Space or Enter during the ride does not answer it.
    if (IsPanelShown() && (_keys.WentDown(SDL_SCANCODE_RETURN) || _keys.WentDown(SDL_SCANCODE_KP_ENTER) ||
                           _keys.WentDown(SDL_SCANCODE_SPACE))) {
        _keys.Consume();
        OnInfoButton();
    }
    if (Engine::UI::CanvasGroup* group = _highlightGroup.Get()) {
        const Player::RideInput* input = _rideInput.Get();
        // The || chain as a whole is the condition: with the panel closed, the highlights
        // disappear only when a RideInput exists and shows no touch controls.
        group->SetAlpha(IsPanelShown() || input == nullptr || input->TouchControlsVisible() ? 1.0f : 0.0f);
    }
    // Once seen, it stays true: the board has normally left the trampoline by the time OnFinish
    // judges the ride.
    if (_taskCurrent != nullptr && _taskCurrent->ID == "#Trampoline" && !isOnTrampoline) {
        if (Player::PlayerController* player = Player()) {
            if (const Player::Snowboard* board = player->GetSnowboard(); board != nullptr && board->IsOnTrampoline()) {
                isOnTrampoline = true;
            }
        }
    }
}

// Can run many times for one ride, so a repeat must do no harm: it refreshes the time and the
// verdict, while the log line is written once and the panel opened only if hidden.
void Education::OnFinish()
{
    if (_taskCurrent == nullptr) {
        // Nothing left to teach (a profile that skipped the career's reset): end like a finished tutorial
        // rather than leave the player at the finish.
        if (!TaskCurrentIsSuccess.has_value()) {
            TaskCurrentIsSuccess = true;
            Core::EventsManager::Instance().Publish(Player::PlayerEvents::FinishEducation);
        }
        return;
    }
    ShowReminder(false);
    Model::LevelStat* stat = LevelStat();
    static const Model::RideStat noRide;
    Model::RideStat* ride = stat != nullptr && !stat->Rides.empty() ? &stat->Rides.back() : nullptr;
    if (ride != nullptr) {
        const UI::HeaderUI* header = _header.Get();
        // Written before the ride is judged, and into the profile itself: CareerProgress takes a
        // time above 0 as the sign of a finished ride. Without a header it is set to 0.
        ride->TimeSec = header != nullptr ? static_cast<float>(header->TimerSeconds) : 0.0f;
    }
    try {
        TaskCurrentIsSuccess =
            EducationSteps::IsPassed(_taskCurrent->ID, ride != nullptr ? *ride : noRide, {jumpCount, isOnTrampoline});
    } catch (const std::exception& error) {
        // Once: the rider repeats the finish on every physics step.
        if (!TaskCurrentIsSuccess.has_value()) {
            Engine::Core::Log::Error(std::string("(Education) ") + error.what());
        }
        TaskCurrentIsSuccess = false;
    }
    const bool passed = *TaskCurrentIsSuccess;
    if (!_reported) {
        _reported = true;
        Engine::Core::Log::Info("(Education) step " + _taskCurrent->ID + (passed ? " passed" : " failed"));
    }
    // For an unknown step the title stays as it was; the text and the button are still set below.
    const EducationTask* task = EducationSteps::IsKnown(_taskCurrent->ID) ? Presentation(_taskCurrent->ID) : nullptr;
    const Services::LocalizationManager& texts = Services::LocalizationManager::Instance();
    if (Engine::UI::Label* title = infoTitle.Get(); title != nullptr && task != nullptr) {
        title->SetText(texts.Text(task->infoTitle));
    }
    if (Engine::UI::Label* text = infoDescription.Get()) {
        text->SetText(texts.Text(passed ? "education_successful" : "education_failed"));
    }
    if (UI::UILocalizedLabel* caption = infoButtonCaption.Get()) {
        caption->SetKey(passed ? "continue" : "try_again");
    }
    // Opening it again on each repeat would keep pulling the focus back to the button.
    if (!IsPanelShown()) {
        ShowPanel(true);
    }
}

// Called by the button and by the keys in Update; an empty TaskCurrentIsSuccess tells the
// introduction from the answer to a judged ride.
void Education::OnInfoButton()
{
    if (_taskCurrent == nullptr) {
        return;
    }
    if (!TaskCurrentIsSuccess.has_value()) {
        // The introduction read: the ride begins.
        if (!IsPanelShown()) {
            return;
        }
        ShowPanel(false);
        ShowReminder(true);
        // Also right when InfoRoutine has not paused yet: with the panel hidden it no longer will.
        Pause(false);
        return;
    }
    // One answer per ride: a second press while the level reloads would restart or end it twice.
    if (_answered) {
        return;
    }
    // Set before an event goes out, so a press made while its handlers run is turned away as well.
    _answered = true;
    Core::EventsManager& bus = Core::EventsManager::Instance();
    // Nothing is recorded for a failed ride, so after the restart Start picks the same step.
    if (!*TaskCurrentIsSuccess) {
        bus.Publish(UI::HeaderUIEvents::OnRestart);
        return;
    }
    Model::LevelStat* stat = LevelStat();
    if (stat != nullptr &&
        std::find(stat->TasksDone.begin(), stat->TasksDone.end(), _taskCurrent->ID) == stat->TasksDone.end()) {
        stat->TasksDone.push_back(_taskCurrent->ID);
    }
    // The distance between the two pointers is the index: the third step gives 2 and is logged as
    // tutorial_task_3.
    const std::size_t position = static_cast<std::size_t>(_taskCurrent - tasks.data());
    Core::GameCore* core = _profileOverride == nullptr ? Core::GameCore::Instance() : nullptr;
    if (core != nullptr) {
        core->LogEvent("tutorial_task_" + std::to_string(position + 1));
    }
    // Only the last step in the list completes the tutorial. Marking the ride comes before the
    // save and before FinishEducation, because ApplyResult looks for IsCompleted to recognise the
    // first completion.
    if (position + 1 == tasks.size()) {
        if (stat != nullptr && !stat->Rides.empty()) {
            stat->Rides.back().IsCompleted = true;
        }
        // Saved before the result opens: the tutorial's completion must not wait for a later save.
        SaveProfile();
        if (core != nullptr) {
            core->LogEvent_TutorialComplete();
        }
        bus.Publish(Player::PlayerEvents::FinishEducation);
    } else {
        // The restarted level finds this id in TasksDone and moves on to the next step.
        bus.Publish(UI::HeaderUIEvents::OnRestart);
    }
}

void Education::OnDestroy()
{
    if (_subscribed) {
        Core::EventsManager::Instance().UnSubscribe(Player::PlayerEvents::FinishLevel,
                                                    Core::MakeHandler<&Education::OnFinish>(this));
        _subscribed = false;
    }
    // The handler refers to this component, so leaving it on a rider that lives on would call into
    // a destroyed object.
    if (Player::PlayerController* player = _jumpSource.Get()) {
        player->GroundSM().StateChanged.Remove(Core::MakeHandler<&Education::OnGroundStateChanged>(this));
    }
    // The sound manager is shared, so without this the sound would stay paused after the tutorial
    // has gone.
    if (_paused) {
        Pause(false);
    }
}

} // namespace Game::Career
