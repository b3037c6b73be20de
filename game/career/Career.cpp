/*
 * Drives the level selection screen: it loads the level configuration, clones a row per level and
 * keeps the detail panel in step with one selected index. Start prepares profile, header and rows,
 * then makes the first selection. Row clicks, focus moves seen in Update and that first selection
 * all go through Select, which marks the rows, moves the focus and has ShowLevel rebuild the
 * panel. The start button and the keys meet in StartSelected, which checks the lock and raises
 * OnLevelStart. Widget handles are tested before use, so a scene that leaves one unset just lacks
 * that part.
 */
#include "game/career/Career.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UISystem.h"
#include "game/career/CareerLevelTask.h"
#include "game/career/CareerMapLevel.h"
#include "game/career/CareerProgress.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/services/DataTexts.h"
#include "game/services/LocalizationManager.h"
#include "game/ui/HeaderUI.h"
#include "game/ui/SimpleButton.h"
#include "game/ui/UILocalizedLabel.h"

#include <any>

namespace Game::Career {

void Career::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<Career>("Career")
        .Field("header", &Career::_header)
        .Field("levelList", &Career::_levelList)
        .Field("levelTemplate", &Career::_levelTemplate)
        .Field("levelTitle", &Career::_levelTitle)
        .Field("levelDescription", &Career::_levelDescription)
        .Field("levelProgress", &Career::_levelProgress)
        .Field("taskList", &Career::_taskList)
        .Field("taskTemplate", &Career::_taskTemplate)
        .Field("startButton", &Career::_startButton)
        .Field("startCaption", &Career::_startCaption)
        .Field("lockedNote", &Career::_lockedNote);
}

// Copies the view and the widget handles and nothing else of this class. Configuration, rows,
// selection, profile override, the started flag and OnLevelStart's listeners begin at their
// defaults, so a copy has to run its own Start and be subscribed to separately.
Career::Career(const Career& other)
    : Engine::Core::Component(other),
      _view(other._view),
      _header(other._header),
      _levelList(other._levelList),
      _levelTemplate(other._levelTemplate),
      _levelTitle(other._levelTitle),
      _levelDescription(other._levelDescription),
      _levelProgress(other._levelProgress),
      _taskList(other._taskList),
      _taskTemplate(other._taskTemplate),
      _startButton(other._startButton),
      _startCaption(other._startCaption),
      _lockedNote(other._lockedNote)
{
}

// The override wins over the game core, and the screen's own profile is the last resort. The
// choice is made anew on each call, so SetProfile has to come before Start for the unlocking and
// the rows to use that profile.
Model::PlayerModel& Career::Profile()
{
    if (_profileOverride != nullptr) {
        return *_profileOverride;
    }
    if (Core::GameCore* core = Core::GameCore::Instance()) {
        return core->Profile();
    }
    return _ownProfile;
}

void Career::SaveProfile()
{
    // An overriding profile belongs to the caller and is not saved here; without a game core there
    // is nothing to save through, so the call does nothing.
    if (_profileOverride == nullptr) {
        if (Core::GameCore* core = Core::GameCore::Instance()) {
            core->ProfileSave();
        }
    }
}

void Career::Start()
{
    // When loading throws, _config stays empty and _loaded false. The screen still comes up:
    // BuildList makes no rows, Select rejects every index, so ShowLevel never indexes the empty
    // list, and StartSelected refuses.
    try {
        _config = CareerProgress::LoadConfig();
        _loaded = true;
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(std::string("(career) ") + error.what());
    }
    // Has to run before BuildList, because each row takes its locked state once, in Init, and is
    // not refreshed afterwards.
    if (CareerProgress::EnableLevels(Profile(), _config)) {
        SaveProfile();
    }
    if (UI::HeaderUI* header = _header.Get()) {
        header->SetState(UI::HeaderUIStates::MenuScreen);
        header->UpdateXp();
    }
    if (UI::SimpleButton* start = _startButton.Get()) {
        start->SetCallback(Core::MakeHandler<&Career::OnStartClick>(this));
    }
    // The rows must exist before the first Select, which highlights and focuses one of them.
    BuildList();
    Select(CareerProgress::DefaultSelection(Profile(), _config));
}

void Career::BuildList()
{
    CareerMapLevel* rowTemplate = _levelTemplate.Get();
    Engine::UI::RectTransform* list = _levelList.Get();
    if (rowTemplate == nullptr || list == nullptr) {
        return;
    }
    // The template lives in the scene as an ordinary object, so it is hidden here and each clone
    // is switched on again below.
    rowTemplate->GetGameObject().SetActive(false);
    const Model::PlayerModel& profile = Profile();
    for (std::size_t i = 0; i < _config.Levels.size(); ++i) {
        const CareerLevel& level = _config.Levels[i];
        Engine::Core::GameObject& object = GetWorld().Instantiate(rowTemplate->GetGameObject(), &list->GetTransform());
        object.SetName(level.SceneName);
        object.SetActive(true);
        CareerMapLevel* row = object.GetComponent<CareerMapLevel>();
        // A level without recorded statistics gives null here and shows 0 percent.
        const Model::LevelStat* stat = profile.Stats.FindLevel(level.SceneName);
        row->Init(i, Services::LevelTitle(level.SceneName, level.Title),
                  CareerProgress::IsUnlocked(profile, _config, i), stat ? stat->Progress : 0);
        if (UI::SimpleButton* button = row->Button()) {
            // The index is stored as std::size_t, and OnLevelClick casts to exactly that type;
            // storing another integer type would make clicks do nothing.
            button->SetData(i);
            button->AddListener(Core::MakeHandler<&Career::OnLevelClick>(this));
        }
        _rows.emplace_back(row);
    }
}

// An index past the end leaves the selection as it was. Locked levels are accepted; the lock
// matters only when starting.
void Career::Select(std::size_t index)
{
    if (index >= _config.Levels.size()) {
        return;
    }
    _selected = index;
    for (const auto& handle : _rows) {
        if (CareerMapLevel* row = handle.Get()) {
            row->SetSelected(row->Index() == index);
            // The keys go on from the level chosen, however it was chosen (a tap, the arrows, code).
            Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
            if (row->Index() == index && ui != nullptr && row->Button() != nullptr) {
                ui->SetFocus(row->Button()->Button());
                // Remembering the focus set here keeps the next Update from taking it for a move
                // by the player.
                _lastFocus = row->Button()->Button();
            }
        }
    }
    ShowLevel();
}

// Redraws the whole detail panel for _selected, which must be a valid index; Select checks that
// before calling.
void Career::ShowLevel()
{
    const CareerLevel& level = _config.Levels[_selected];
    Model::PlayerModel& profile = Profile();
    const bool unlocked = CareerProgress::IsUnlocked(profile, _config, _selected);
    if (Engine::UI::Label* title = _levelTitle.Get()) {
        title->SetText(Services::LevelTitle(level.SceneName, level.Title));
    }
    if (Engine::UI::Label* description = _levelDescription.Get()) {
        description->SetText(Services::LevelDescription(level.SceneName, level.Description));
    }

    // The tasks as recorded; only the result screen evaluates them.
    for (const auto& handle : _taskRows) {
        // A row that has already gone gives a null handle and is skipped. Clearing the list
        // afterwards keeps dead handles from piling up with each selection.
        if (CareerLevelTask* row = handle.Get()) {
            GetWorld().Destroy(row->GetGameObject());
        }
    }
    _taskRows.clear();
    Model::LevelStat& stat = *profile.Stats.Level(level.SceneName);
    TaskListResult tasks;
    // If the task set cannot be read, the list stays empty and the rest of the panel is still
    // filled in.
    try {
        tasks = TaskList::Build(stat, TaskList::LoadTasks(level.SceneName), _selected == 0, false, false);
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(std::string("(career) ") + error.what());
    }
    if (Engine::UI::Label* progress = _levelProgress.Get()) {
        progress->SetText(std::to_string(stat.Progress) + "%");
    }
    CareerLevelTask* taskTemplate = _taskTemplate.Get();
    Engine::UI::RectTransform* taskList = _taskList.Get();
    if (taskTemplate != nullptr && taskList != nullptr) {
        taskTemplate->GetGameObject().SetActive(false);
        for (const TaskRow& task : tasks.Rows) {
            Engine::Core::GameObject& object =
                GetWorld().Instantiate(taskTemplate->GetGameObject(), &taskList->GetTransform());
            object.SetActive(true);
            CareerLevelTask* row = object.GetComponent<CareerLevelTask>();
            TaskRow shown = task;
            // With the flag cleared, a finished task is drawn in the plain done colour instead of
            // the one for a task finished just now.
            shown.NewlyDone = false;
            row->Init(shown, level.SceneName, true);
            _taskRows.emplace_back(row);
        }
    }

    if (UI::SimpleButton* start = _startButton.Get()) {
        start->SetEnabled(unlocked);
    }
    if (UI::UILocalizedLabel* caption = _startCaption.Get()) {
        caption->SetKey(unlocked ? "play" : "locked");
    }
    if (Engine::UI::Label* note = _lockedNote.Get()) {
        note->GetGameObject().SetActive(!unlocked);
        // The hint names the level before the selected one, so index 0 has none to name and its
        // text is left alone. With _selected at 2, the title of Levels[1] goes into the hint.
        if (!unlocked && _selected > 0) {
            std::string text = Services::LocalizationManager::Instance().Text("career_locked_hint");
            // Replaces the first placeholder, three characters long; a translation without one is
            // shown unchanged.
            if (const std::size_t at = text.find("{0}"); at != std::string::npos) {
                const CareerLevel& previous = _config.Levels[_selected - 1];
                text.replace(at, 3, Services::LevelTitle(previous.SceneName, previous.Title));
            }
            note->SetText(text);
        }
    }
}

void Career::OnLevelClick(UI::IUIButton* button)
{
    // The pointer form of any_cast gives null for a button carrying other data, so such a click is
    // ignored instead of throwing.
    if (const std::size_t* index = std::any_cast<std::size_t>(&button->Data())) {
        Engine::Core::Log::Info("(Career.Map) Click " + _config.Levels[*index].SceneName);
        Select(*index);
    }
}

void Career::OnStartClick() { StartSelected(); }

bool Career::StartSelected()
{
    if (_started || !_loaded || _selected >= _config.Levels.size()) {
        return false;
    }
    const CareerLevel& level = _config.Levels[_selected];
    // The keys call this method directly and bypass the disabled start button, so the lock is
    // checked again here.
    if (!CareerProgress::IsUnlocked(Profile(), _config, _selected)) {
        Engine::Core::Log::Info("(career) " + level.SceneName + " is locked");
        return false;
    }
    // Set before the event is raised, so a listener that calls back into StartSelected gets false.
    // Nothing in this class resets it, even when no one listens.
    _started = true;
    if (Core::GameCore* core = Core::GameCore::Instance(); core != nullptr && _profileOverride == nullptr) {
        core->LogEvent(level.SceneName + "_start");
    }
    if (OnLevelStart.Empty()) {
        // A career scene opened on its own (`--scene Career`): no game state to load the level.
        Engine::Core::Log::Warning("(career) no game state listens: " + level.SceneName + " is not loaded");
    }
    OnLevelStart.Invoke(level.SceneName);
    return true;
}

// The focus is handled before the keys, so if it has moved by the time Enter is seen, the newly
// focused level is the one started.
void Career::Update()
{
    _keys.Update();
    // The toolkit moves the focus with the arrows; the selection follows it.
    if (Engine::UI::UISystem* ui = Engine::UI::UISystem::Current()) {
        const Engine::UI::Selectable* focused = ui->Focused();
        // Focus on something other than a row, such as the start button, is remembered but matches
        // no row, so the selection stays. Returning to the row already selected does not rebuild
        // the panel.
        if (focused != nullptr && focused != _lastFocus) {
            _lastFocus = focused;
            for (const auto& handle : _rows) {
                CareerMapLevel* row = handle.Get();
                if (row != nullptr && row->Button() != nullptr && row->Button()->Button() == focused &&
                    row->Index() != _selected) {
                    Select(row->Index());
                }
            }
        }
    }
    if (_keys.WentDown(SDL_SCANCODE_RETURN) || _keys.WentDown(SDL_SCANCODE_KP_ENTER) ||
        _keys.WentDown(SDL_SCANCODE_SPACE)) {
        StartSelected();
    }
}

} // namespace Game::Career
