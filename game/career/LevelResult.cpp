/*
 * Turns a finished level into the result screen. Setting the scene name applies the result to the
 * profile once, then fills the labels and task rows from the summary; without a name the first
 * update falls back to a preview that pays nothing. Buttons and keys end in the same three
 * actions, which share one flag so that a visit raises a single event. The profile is looked up
 * afresh on each use, so an override must be set before the scene name.
 */
#include "game/career/LevelResult.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/career/CareerLevelTask.h"
#include "game/core/GameCore.h"
#include "game/core/Handler.h"
#include "game/services/DataTexts.h"
#include "game/services/LocalizationManager.h"
#include "game/services/utils/TimeUtils.h"
#include "game/ui/HeaderUI.h"
#include "game/ui/SimpleButton.h"

namespace Game::Career {

void LevelResult::Register(Engine::Core::TypeRegistry& types)
{
    types.Component<LevelResult>("LevelResult")
        .Field("header", &LevelResult::_header)
        .Field("levelTitle", &LevelResult::_levelTitle)
        .Field("scoreLabel", &LevelResult::_scoreLabel)
        .Field("timeLabel", &LevelResult::_timeLabel)
        .Field("coinsLabel", &LevelResult::_coinsLabel)
        .Field("xpLabel", &LevelResult::_xpLabel)
        .Field("unlockedLabel", &LevelResult::_unlockedLabel)
        .Field("taskList", &LevelResult::_taskList)
        .Field("taskTemplate", &LevelResult::_taskTemplate)
        .Field("nextButton", &LevelResult::_nextButton)
        .Field("restartButton", &LevelResult::_restartButton)
        .Field("careerButton", &LevelResult::_careerButton);
}

// Copies only the references wired in the scene. The summary, the task rows, the leave flag, the
// event listeners and the profile override start fresh, so a copy can show and pay its own result.
LevelResult::LevelResult(const LevelResult& other)
    : Engine::Core::Component(other),
      _header(other._header),
      _levelTitle(other._levelTitle),
      _scoreLabel(other._scoreLabel),
      _timeLabel(other._timeLabel),
      _coinsLabel(other._coinsLabel),
      _xpLabel(other._xpLabel),
      _unlockedLabel(other._unlockedLabel),
      _taskList(other._taskList),
      _taskTemplate(other._taskTemplate),
      _nextButton(other._nextButton),
      _restartButton(other._restartButton),
      _careerButton(other._careerButton)
{
}

// Const methods such as NextScene need a writable profile too, which is why the fallback member is
// mutable.
Model::PlayerModel& LevelResult::Profile() const
{
    if (_profileOverride != nullptr) {
        return *_profileOverride;
    }
    if (Core::GameCore* core = Core::GameCore::Instance()) {
        return core->Profile();
    }
    return _ownProfile;
}

void LevelResult::Start()
{
    if (UI::SimpleButton* button = _nextButton.Get()) {
        button->SetCallback(Core::MakeHandler<&LevelResult::OnNextClick>(this));
    }
    if (UI::SimpleButton* button = _restartButton.Get()) {
        button->SetCallback(Core::MakeHandler<&LevelResult::OnRestartClick>(this));
    }
    if (UI::SimpleButton* button = _careerButton.Get()) {
        button->SetCallback(Core::MakeHandler<&LevelResult::OnCareerClick>(this));
    }
    if (UI::HeaderUI* header = _header.Get()) {
        header->SetState(UI::HeaderUIStates::GameOverScreen);
        header->UpdateXp();
    }
}

void LevelResult::SetSceneName(const std::string& sceneName)
{
    _sceneName = sceneName;
    Init();
}

void LevelResult::Init()
{
    // The flag is set only after a successful load, so a failed one is logged and the result
    // continues with the configuration as it stands.
    if (!_configLoaded) {
        try {
            _config = CareerProgress::LoadConfig();
            _configLoaded = true;
        } catch (const std::exception& error) {
            Engine::Core::Log::Error(std::string("(LevelResult.Init) ") + error.what());
        }
    }
    if (_summary) {
        return; // once per visit: a second call must not pay again
    }
    Model::PlayerModel& profile = Profile();
    Level::Tasks tasks;
    try {
        // If loading throws, `tasks` stays empty and the result is still applied, just without
        // task definitions.
        tasks = TaskList::LoadTasks(_sceneName);
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(std::string("(LevelResult.Init) ") + error.what());
    }
    // Storing the summary is what closes the guard above, and everything shown below is read from
    // it, not computed again.
    _summary = CareerProgress::ApplyResult(profile, _config, _sceneName, tasks);
    // With an override profile `core` stays null, so no events are logged and nothing is saved
    // through the game core.
    Core::GameCore* core = _profileOverride == nullptr ? Core::GameCore::Instance() : nullptr;
    if (core != nullptr) {
        for (const std::string& event : _summary->Events) {
            core->LogEvent(event);
        }
        if (_summary->Unlocked) {
            core->LogEvent_LevelUp(*_summary->Unlocked);
        }
        // Saving comes after ApplyResult so that the tasks, XP and unlock it recorded are part of
        // what is written.
        core->ProfileSave();
    }
    if (!_summary->HasRide) {
        Engine::Core::Log::Warning("(LevelResult) " + _sceneName + " has no ride to show");
    }
    Show(_summary->Ride, _summary->Tasks.Rows, _summary->TotalXp(), !_summary->NoXp);
    if (Engine::UI::Label* unlocked = _unlockedLabel.Get()) {
        unlocked->GetGameObject().SetActive(_summary->Unlocked.has_value());
        if (_summary->Unlocked) {
            std::string text = Services::LocalizationManager::Instance().Text("result_unlocked");
            const std::optional<std::size_t> index = CareerProgress::IndexOf(_config, *_summary->Unlocked);
            // The placeholder is three characters long, hence the 3 in the replace. If the text
            // has no "{0}", or the unlocked level isn't in the configuration, the text is shown
            // unchanged.
            if (const std::size_t at = text.find("{0}"); at != std::string::npos && index) {
                const CareerLevel& opened = _config.Levels[*index];
                text.replace(at, 3, Services::LevelTitle(opened.SceneName, opened.Title));
            }
            unlocked->SetText(text);
        }
    }
    if (UI::HeaderUI* header = _header.Get()) {
        // Start may already have drawn the XP before the result was applied, so the header is
        // refreshed here.
        header->UpdateXp();
    }
}

void LevelResult::ShowPreview()
{
    // The scene opened on its own: the last configured level with a finished
    // ride, shown as recorded.
    try {
        _config = CareerProgress::LoadConfig();
        _configLoaded = true;
    } catch (const std::exception& error) {
        Engine::Core::Log::Error(std::string("(LevelResult.Init) ") + error.what());
        return;
    }
    Model::PlayerModel& profile = Profile();
    // Counts down with an unsigned index: the test reads `i` before the decrement, so three levels
    // are visited as 2, 1, 0 and an empty list ends at once without wrapping.
    for (std::size_t i = _config.Levels.size(); i-- > 0;) {
        const std::string& scene = _config.Levels[i].SceneName;
        Model::LevelStat* level = profile.Stats.Level(scene);
        if (level == nullptr || !CareerProgress::IsFinished(profile, scene)) {
            continue;
        }
        // Naming the scene lets the ride buttons work in a preview as well. When no level
        // qualifies the name stays empty, and RideNext and Restart do nothing.
        _sceneName = scene;
        const Model::RideStat* ride = nullptr;
        for (const Model::RideStat& candidate : level->Rides) {
            if (candidate.TimeSec > 0.0f) {
                // No break here: later rides overwrite earlier ones, so with times 40, 0 and 35
                // the third ride is chosen.
                ride = &candidate;
            }
        }
        // Build works on a copy, which keeps changes it makes to the level's record out of the
        // profile.
        Model::LevelStat copy = *level;
        TaskListResult tasks;
        try {
            tasks = TaskList::Build(copy, TaskList::LoadTasks(scene), i == 0, false, false);
        } catch (const std::exception& error) {
            Engine::Core::Log::Error(std::string("(LevelResult.Init) ") + error.what());
        }
        Show(*ride, tasks.Rows, 0, true);
        return;
    }
}

void LevelResult::Show(const Model::RideStat& ride, const std::vector<TaskRow>& rows, int xp, bool showXp)
{
    _shown = true;
    if (Engine::UI::Label* title = _levelTitle.Get()) {
        const std::optional<std::size_t> index = CareerProgress::IndexOf(_config, _sceneName);
        title->SetText(index ? Services::LevelTitle(_sceneName, _config.Levels[*index].Title) : _sceneName);
    }
    if (Engine::UI::Label* score = _scoreLabel.Get()) {
        score->SetText(std::to_string(ride.Score()));
    }
    if (Engine::UI::Label* time = _timeLabel.Get()) {
        // The cast drops fractions: 83.9 seconds is shown as 83.
        time->SetText(Services::Utils::TimeUtils::SecondsToDurationTime(static_cast<long long>(ride.TimeSec), true));
    }
    if (Engine::UI::Label* coins = _coinsLabel.Get()) {
        coins->SetText(std::to_string(ride.CoinsCount()));
    }
    if (Engine::UI::Label* label = _xpLabel.Get()) {
        label->SetText("+" + std::to_string(xp));
    }
    // Rows from an earlier call are destroyed first, otherwise the list would hold both sets. A
    // handle that no longer resolves is skipped.
    for (const auto& handle : _taskRows) {
        if (CareerLevelTask* row = handle.Get()) {
            GetWorld().Destroy(row->GetGameObject());
        }
    }
    _taskRows.clear();
    CareerLevelTask* taskTemplate = _taskTemplate.Get();
    Engine::UI::RectTransform* list = _taskList.Get();
    if (taskTemplate != nullptr && list != nullptr) {
        // The template is only a pattern and must not appear as a row itself; as its copies are
        // made from a switched-off object, each is activated below.
        taskTemplate->GetGameObject().SetActive(false);
        for (const TaskRow& task : rows) {
            Engine::Core::GameObject& object =
                GetWorld().Instantiate(taskTemplate->GetGameObject(), &list->GetTransform());
            object.SetActive(true);
            CareerLevelTask* row = object.GetComponent<CareerLevelTask>();
            row->Init(task, _sceneName, showXp);
            _taskRows.emplace_back(row);
        }
    }
    // Asked after the result has been applied, so a level unlocked by this very ride already
    // counts.
    const bool hasNext = !_sceneName.empty() && CareerProgress::NextUnlocked(Profile(), _config, _sceneName);
    if (UI::SimpleButton* next = _nextButton.Get()) {
        next->SetVisible(hasNext);
    }
    if (Engine::UI::UISystem* ui = Engine::UI::UISystem::Current()) {
        // Focus lands on the button that does what Enter does: next level when one is open,
        // otherwise restart.
        UI::SimpleButton* primary = hasNext ? _nextButton.Get() : _restartButton.Get();
        if (primary != nullptr && primary->Button() != nullptr) {
            ui->SetFocus(primary->Button());
        }
    }
}

// Falls back to the current scene, so Enter still starts a ride when no next level is open.
std::string LevelResult::NextScene() const
{
    if (std::optional<std::string> next = CareerProgress::NextUnlocked(Profile(), _config, _sceneName)) {
        return *next;
    }
    return _sceneName;
}

void LevelResult::RideNext()
{
    if (_left || _sceneName.empty()) {
        return;
    }
    // Set before the event is raised, so a listener that calls back into this screen, or a click
    // and a key press in the same frame, can't raise a second one.
    _left = true;
    OnLevelStart.Invoke(NextScene());
}

void LevelResult::Restart()
{
    if (_left || _sceneName.empty()) {
        return;
    }
    _left = true;
    OnLevelStart.Invoke(_sceneName);
}

void LevelResult::GoToCareer()
{
    // Unlike the ride actions this needs no scene name, so the player can leave even when there
    // was nothing to show.
    if (_left) {
        return;
    }
    _left = true;
    OnCareer.Invoke();
}

void LevelResult::OnNextClick() { RideNext(); }
void LevelResult::OnRestartClick() { Restart(); }
void LevelResult::OnCareerClick() { GoToCareer(); }

void LevelResult::Update()
{
    // Runs at most once: `_shown` is set even if the preview found nothing or failed to load,
    // which avoids a retry every frame.
    if (!_shown && _sceneName.empty()) {
        ShowPreview();
        _shown = true;
    }
    _keys.Update();
    Engine::UI::UISystem* ui = Engine::UI::UISystem::Current();
    // One action per frame, by priority: back wins over Enter, and Enter over R.
    if (ui != nullptr && ui->WasBackPressed()) {
        GoToCareer();
    } else if (_keys.WentDown(SDL_SCANCODE_RETURN) || _keys.WentDown(SDL_SCANCODE_KP_ENTER)) {
        RideNext();
    } else if (_keys.WentDown(SDL_SCANCODE_R)) {
        Restart();
    }
}

} // namespace Game::Career
