#include "game/boot/GameStart.h"

#include "engine/core/data/FileSystem.h"
#include "game/core/GameCore.h"

namespace Game::Boot {

GameStart::GameStart(const GameStartOptions& options)
{
    using Engine::Core::FileSystem::Join;
    _notifications =
        std::make_unique<Engine::Services::LocalNotifications>(Join(options.DataFolder, c_notificationsFile));
    _analytics = std::make_unique<Engine::Services::LocalAnalytics>("analytics",
                                                                    Join(options.DataFolder, c_analyticsFile));
    _appAnalytics = std::make_unique<Engine::Services::LocalAnalytics>("appAnalytics",
                                                                       Join(options.DataFolder, c_analyticsFile));
    Core::GameCoreSetup setup;
    setup.DataFolder = options.DataFolder;
    setup.Notifications = _notifications.get();
    setup.Analytics = _analytics.get();
    setup.AppAnalytics = _appAnalytics.get();
    setup.SetGravity = options.SetGravity;
    setup.StartWithoutStates = options.DirectScene;
    Core::GameCore::Initialize(std::move(setup));
}

GameStart::~GameStart() { Stop(); }

void GameStart::Update()
{
    if (_notifications) {
        _notifications->ShowDue();
    }
}

void GameStart::Stop() { Core::GameCore::Shutdown(); }

} // namespace Game::Boot
