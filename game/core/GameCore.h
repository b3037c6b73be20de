#pragma once
// Game::Core::GameCore — the one object that lives for the whole game: it
// owns the player's profile, the ServiceLocator of per-level managers and the
// game state machine, schedules the come-back reminder and sends analytics.
// Every other part of the game reaches it through Instance().
//
// Initialize runs once at start-up, before the first scene loads, with the
// services and start-up steps of the layers above (the UI manager, the first
// state) passed in, since those live in modules that themselves use the core.
// The core is "initialised" once the pre-load state is left; routines that
// need it (the level's rider spawn) wait with WaitForInitialize().
//
// The profile is loaded once through ProfileStore (an unreadable file is kept
// aside and the backup used, see ProfileStore.h) and saved with ProfileSave
// after every change that matters; a failed save keeps the file on disk as it
// was and is logged, and the caller learns of it from the result.
//
// Main thread only.
#include "engine/core/Routine.h"
#include "engine/math/Types.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"
#include "game/core/GameFSM.h"
#include "game/core/ServiceLocator.h"
#include "game/model/PlayerModel.h"
#include "game/model/ProfileStore.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace Game::Core {

/// What Initialize needs from the platform and from the layers above the core.
struct GameCoreSetup {
    /// The persistent data folder; the profile is folder/profile.json.
    std::filesystem::path DataFolder;
    /// How the profile store logs and timestamps (tests pass their own).
    Model::ProfileStore::Options ProfileOptions;
    Engine::Services::INotificationService* Notifications = nullptr;
    /// The first analytics service (plain events, level-up and tutorial events).
    Engine::Services::IAnalyticsService* Analytics = nullptr;
    /// The second analytics service (application events).
    Engine::Services::IAnalyticsService* AppAnalytics = nullptr;
    /// Step 5: starts the advertising service (none: no ads in this build).
    std::function<void()> InitializeAds;
    /// Step 8: sets the physics world's gravity (none: no physics, as in tool runs).
    std::function<void(const Engine::Math::Vec3&)> SetGravity;
    /// Step 7: initialises the UI manager.
    std::function<void()> InitializeUI;
    /// A scene opened directly (the command line's --scene): no state is
    /// entered, and the core counts as initialised at once, so that the scene's
    /// level spawns its rider. The game's normal start leaves this false.
    bool StartWithoutStates = false;
    /// Step 11: the pre-load state, given the callback that marks the core initialised.
    std::function<std::shared_ptr<BaseGameState>(std::function<void()> onInitialized)> MakePreloadState;
};

class GameCore {
public:
    static constexpr const char* c_notif_comBack_channel_id = "glacemut_come_back";
    static constexpr const char* c_notif_dailyRewards_channel_id = "glacemut_daily_rewards";
    /// First-service names of the standard events.
    static constexpr const char* c_eventLevelUp = "level_up";
    static constexpr const char* c_eventTutorialBegin = "tutorial_begin";
    static constexpr const char* c_eventTutorialComplete = "tutorial_complete";
    /// Second-service names of the standard events.
    static constexpr const char* c_eventLevelAchieved = "level_achieved";

    ~GameCore();
    GameCore(const GameCore&) = delete;
    GameCore& operator=(const GameCore&) = delete;

    // --- Start-up ------------------------------------------------------------------
    /// Creates the instance and runs the start-up steps in order; a second call does nothing.
    static void Initialize(GameCoreSetup setup);
    /// The single instance; null before Initialize.
    static GameCore* Instance();
    /// A wait that completes in the first frame in which the core is initialised.
    static Engine::Core::WaitUntil WaitForInitialize();
    /// Ends the instance (the application quits; tests start afresh).
    static void Shutdown();

    // --- Services ------------------------------------------------------------------------
    GameFSM& FSM() { return *_fsm; }
    Model::PlayerModel& Profile() { return _profile; }
    bool IsInitialized() const { return _initialized; }
    /// Writes the whole profile; false (and logged) when it could not be written.
    bool ProfileSave();
    /// folder/profile.json
    std::filesystem::path ProfilePath() const { return _store.ProfilePath(); }
    /// Where the loaded profile came from.
    Model::ProfileStore::Sources ProfileSource() const { return _profileSource; }

    void LogEvent(std::string name);
    void LogEvent_LevelUp(const std::string& sceneName);
    void LogEvent_TutorialComplete();

    /// The manager of type T from the locator; throws ManagerNotRegisteredError.
    template <class T>
    std::shared_ptr<T> Get()
    {
        return _serviceLocator.Get<T>();
    }
    ServiceLocator& Locator() { return _serviceLocator; }

    /// Called when the application gains or loses focus.
    void OnApplicationFocus(bool hasFocus);

private:
    explicit GameCore(GameCoreSetup setup);
    void Run();
    void ProfileLoad();
    void ComeBackNotificationInit();
    void SetInitialized();

    GameCoreSetup _setup;
    Model::ProfileStore _store;
    Model::PlayerModel _profile;
    Model::ProfileStore::Sources _profileSource = Model::ProfileStore::Sources::NewNoFile;
    ServiceLocator _serviceLocator;
    std::unique_ptr<GameFSM> _fsm;
    bool _initialized = false;
};

} // namespace Game::Core
