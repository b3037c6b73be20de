/*
 * Brings the game up in a fixed order, then keeps the profile, managers, state machine and event
 * reporting reachable through one global instance. Initialize stores the instance and hands over
 * to Run, which loads the profile, renews the reminder, starts the optional services and enters
 * the first state. Readiness is flagged by SetInitialized, called directly for a scene opened by
 * itself or later through the callback given to the pre-load state. The services are borrowed
 * pointers that may be null, so they are tested before use and must outlive the instance.
 */
#include "game/core/GameCore.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/platform/WallClock.h"
#include "game/core/GameConstants.h"

#include <algorithm>

namespace Game::Core {
namespace {

using Engine::Core::Log;

std::unique_ptr<GameCore> g_instance;

// Hands the application's focus changes to the core; lives on a persistent
// object so that it sees them in every scene.
class GameCoreFocusWatcher final : public Engine::Core::Component {
public:
    void OnApplicationFocus(bool hasFocus) override
    {
        // The watcher sits on a persistent object of the World, so focus changes can still arrive
        // after Shutdown has cleared the instance.
        if (GameCore* core = GameCore::Instance()) {
            core->OnApplicationFocus(hasFocus);
        }
    }
};

const char* SourceText(Model::ProfileStore::Sources source)
{
    switch (source) {
    case Model::ProfileStore::Sources::File:
        return "loaded";
    case Model::ProfileStore::Sources::Backup:
        return "loaded from the backup";
    case Model::ProfileStore::Sources::NewNoFile:
        return "new (no file)";
    case Model::ProfileStore::Sources::NewEmptyFile:
        return "new (the file was empty)";
    case Model::ProfileStore::Sources::NewAfterFault:
        return "new (no readable file)";
    }
    return "?";
}

} // namespace

GameCore::GameCore(GameCoreSetup setup) : _setup(std::move(setup)), _store(_setup.DataFolder, _setup.ProfileOptions) {}

GameCore::~GameCore()
{
    // Managers are disposed while the state machine still exists; the default member order would
    // destroy the machine first. Instance() already returns null here, because reset clears the
    // pointer before deleting the object.
    _serviceLocator.Dispose();
    _fsm.reset();
}

GameCore* GameCore::Instance() { return g_instance.get(); }

void GameCore::Shutdown() { g_instance.reset(); }

void GameCore::Initialize(GameCoreSetup setup)
{
    if (g_instance) {
        return;
    }
    // The instance is published before Run so that start-up steps can reach it through Instance(),
    // and so that the pre-load callback finds it even if called at once. The constructor is
    // private, which rules out make_unique.
    g_instance.reset(new GameCore(std::move(setup)));
    g_instance->Run();
}

Engine::Core::WaitUntil GameCore::WaitForInitialize()
{
    return Engine::Core::WaitUntil([] { return g_instance && g_instance->_initialized; });
}

void GameCore::Run()
{
    if (_setup.Notifications) {
        _setup.Notifications->ClearDisplayed();
    }
    if (Engine::Core::World::HasInstance()) {
        Engine::Core::World& world = Engine::Core::World::Instance();
        Engine::Core::GameObject& host = world.CreateGameObject("GameCore");
        host.AddComponent<GameCoreFocusWatcher>();
        world.DontDestroyOnLoad(host);
    }
    // The profile has to come first: the reminder step reads the stored notification id from it
    // and saves it again.
    ProfileLoad();
    ComeBackNotificationInit();
    if (_setup.InitializeAds) {
        _setup.InitializeAds();
    }
    if (_setup.Analytics) {
        _setup.Analytics->Initialize();
    }
    if (_setup.AppAnalytics) {
        _setup.AppAnalytics->Initialize();
    }
    if (_setup.InitializeUI) {
        _setup.InitializeUI();
    }
    const GameConstants& constants = GameConstants::Instance();
    if (_setup.SetGravity) {
        _setup.SetGravity(constants.Gravity);
    }
    if (Engine::Core::World::HasInstance()) {
        Engine::Core::Time::SetTargetFrameRate(constants.FrameRate);
    }
    // FSM() dereferences this pointer, so none of the steps above may call it.
    _fsm = std::make_unique<GameFSM>(_serviceLocator);
    if (_setup.StartWithoutStates) {
        Log::Info("(gameCore) scene opened directly: no game state");
        SetInitialized();
        return;
    }
    if (!constants.IsUseFSM || !_setup.MakePreloadState) {
        return;
    }
    // The callback looks the instance up again instead of capturing this, so a call after Shutdown
    // does nothing.
    _fsm->SetState(_setup.MakePreloadState([] {
        if (g_instance) {
            g_instance->SetInitialized();
        }
    }));
}

void GameCore::ProfileLoad()
{
    Model::ProfileStore::LoadResult loaded = _store.Load();
    _profile = std::move(loaded.Profile);
    _profileSource = loaded.Source;
    Log::Info(std::string("(gameCore) profile ") + SourceText(_profileSource));
    Log::Debug("(gameCore) profile file " + _store.ProfilePath().string());
}

bool GameCore::ProfileSave()
{
    // The whole profile is written from memory, which stays as it is when the write fails, so a
    // later call can try again.
    const Model::FileStatus status = _store.Save(_profile);
    if (!status) {
        Log::Error("(gameCore) profile not saved: " + status.Error);
        return false;
    }
    return true;
}

void GameCore::ComeBackNotificationInit()
{
    if (!Engine::Platform::Platform::RunsOnAndroid() || _setup.Notifications == nullptr) {
        return;
    }
    Engine::Services::INotificationService& notifications = *_setup.Notifications;
    // Zero means that no reminder has been scheduled yet. Cancelling the previous one keeps
    // repeated starts from piling up reminders.
    if (_profile.ComeBackNotification != 0) {
        notifications.Cancel(_profile.ComeBackNotification);
    }
    notifications.RegisterChannel({c_notif_comBack_channel_id, "Come back", "Little bird want to ride from slopes!",
                                   Engine::Services::NotificationImportance::Default});
    namespace WallClock = Engine::Platform::WallClock;
    Engine::Services::Notification reminder;
    reminder.Channel = c_notif_comBack_channel_id;
    reminder.Title = "Come back";
    reminder.Text = "Little bird want to ride from slopes!";
    reminder.SmallIcon = "icon_0";
    reminder.LargeIcon = "icon_1";
    // Local time, so that a daylight-saving change in between keeps the hour.
    reminder.FireTime = WallClock::ToUtc(WallClock::LocalNow() + std::chrono::days(8) - std::chrono::hours(1));
    const int id = notifications.Schedule(reminder);
    Log::Info("(gameCore) Scheduled comeBack notification " + std::to_string(id));
    // Saved at once, since the next start can cancel this reminder only if its id reached the
    // disk.
    _profile.ComeBackNotification = id;
    ProfileSave();
}

void GameCore::SetInitialized()
{
    Log::Info("(gameCore) GameRoot initialized");
    _initialized = true;
}

void GameCore::OnApplicationFocus(bool hasFocus)
{
    if (hasFocus && _setup.Notifications) {
        _setup.Notifications->ClearDisplayed();
    }
}

void GameCore::LogEvent(std::string name)
{
    // The name is taken by value and changed in place, so "unblock_level_a-b" goes out to both
    // services as "unblock_level_a_b".
    std::replace(name.begin(), name.end(), '-', '_');
    if (_setup.Analytics) {
        _setup.Analytics->SendEvent(name);
    }
    if (_setup.AppAnalytics) {
        _setup.AppAnalytics->SendEvent(name);
    }
}

void GameCore::LogEvent_LevelUp(const std::string& sceneName)
{
    // Two events per service: the one naming the scene is the same for both, while the standard
    // one that follows has a different name in each.
    LogEvent("unblock_level_" + sceneName);
    if (_setup.Analytics) {
        _setup.Analytics->SendEvent(c_eventLevelUp);
    }
    if (_setup.AppAnalytics) {
        _setup.AppAnalytics->SendEvent(c_eventLevelAchieved);
    }
}

void GameCore::LogEvent_TutorialComplete()
{
    if (_setup.Analytics) {
        _setup.Analytics->SendEvent(c_eventTutorialComplete);
    }
    if (_setup.AppAnalytics) {
        _setup.AppAnalytics->SendEvent(c_eventTutorialComplete);
    }
}

} // namespace Game::Core
