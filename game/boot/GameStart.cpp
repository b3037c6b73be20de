#include "game/boot/GameStart.h"

#include "engine/core/data/FileSystem.h"
#include "game/core/GameCore.h"
#include "game/core/states/LevelState.h"
#include "game/core/states/PreloadState.h"
#include "game/services/SoundManager.h"
#include "game/ui/UIManager.h"

namespace Game::Boot {

GameStart::GameStart(const GameStartOptions& options)
{
    using Engine::Core::FileSystem::Join;
    _notifications =
        std::make_unique<Engine::Services::LocalNotifications>(Join(options.DataFolder, c_notificationsFile));
    _analytics =
        std::make_unique<Engine::Services::LocalAnalytics>("analytics", Join(options.DataFolder, c_analyticsFile));
    _appAnalytics =
        std::make_unique<Engine::Services::LocalAnalytics>("appAnalytics", Join(options.DataFolder, c_analyticsFile));
    Core::GameCoreSetup setup;
    setup.DataFolder = options.DataFolder;
    setup.Notifications = _notifications.get();
    setup.Analytics = _analytics.get();
    setup.AppAnalytics = _appAnalytics.get();
    setup.SetGravity = options.SetGravity;
    setup.StartWithoutStates = options.DirectScene;
    setup.InitializeUI = [] { UI::UIManager::Instance().Initialize(); };
    setup.MakePreloadState = [level = options.FirstLevel](std::function<void()> onInitialized) {
        Core::States::PreloadState::NextState next;
        if (!level.empty()) {
            next = [level]() -> std::shared_ptr<Core::BaseGameState> {
                return std::make_shared<Core::States::LevelState>(level);
            };
        }
        return std::make_shared<Core::States::PreloadState>(std::move(onInitialized), std::move(next));
    };
    // The three initialisers in their order: the core (which enters the
    // pre-load state; that state waits for the sound manager below), the ad
    // manager's (no ad manager in this build: the advertising service is the
    // core's InitializeAds hook, left empty), then the sound manager's.
    Core::GameCore::Initialize(std::move(setup));
    // After the core, which has loaded the profile with the player's volumes.
    Services::SoundManager::Initialize(Core::GameCore::Instance()->Profile());
    // Trick and scoring code names its effects without knowing the manager.
    Tricks::Scoring::SetSfxPlayer(
        [](Tricks::Scoring::SfxId id) { Services::SoundManager::PlaySfxOnceEx(nullptr, id); });
}

GameStart::~GameStart() { Stop(); }

void GameStart::Update()
{
    if (_notifications) {
        _notifications->ShowDue();
    }
}

void GameStart::Stop()
{
    Tricks::Scoring::SetSfxPlayer(nullptr);
    Core::GameCore::Shutdown();
}

} // namespace Game::Boot
