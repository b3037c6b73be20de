#pragma once
// Game::Boot::GameStart — starts the game layer once the engine is up (the
// world, physics and storage folder exist) and before the first scene loads:
// the local platform services (notifications, analytics), GameCore with
// its start-up steps, then the sound manager. Stop() ends it before the world is torn down.
//
// Owned by the executable for the whole run. Main thread.
#include "engine/math/Types.h"
#include "engine/services/Analytics.h"
#include "engine/services/Notifications.h"

#include <functional>
#include <memory>
#include <string>

namespace Game::Boot {

struct GameStartOptions {
    /// The persistent data folder (profile, schedule, analytics).
    std::string DataFolder;
    /// Sets the physics world's gravity.
    std::function<void(const Engine::Math::Vec3&)> SetGravity;
    /// True when the command line opened a scene itself (no game states).
    bool DirectScene = false;
    /// The level to go straight into after the pre-load (the command line's
    /// --level); empty: the career, as the game starts.
    std::string FirstLevel;
};

class GameStart {
public:
    static constexpr const char* c_notificationsFile = "notifications.json";
    static constexpr const char* c_analyticsFile = "analytics.jsonl";

    /// Starts the services and GameCore; throws on data that cannot be loaded (GameConstants).
    explicit GameStart(const GameStartOptions& options);
    /// Stop()s.
    ~GameStart();
    GameStart(const GameStart&) = delete;
    GameStart& operator=(const GameStart&) = delete;

    /// Shows the reminders that have come due (once per frame is plenty).
    void Update();
    /// Ends GameCore; the services stay until destruction.
    void Stop();

private:
    std::unique_ptr<Engine::Services::LocalNotifications> _notifications;
    std::unique_ptr<Engine::Services::LocalAnalytics> _analytics;
    std::unique_ptr<Engine::Services::LocalAnalytics> _appAnalytics;
};

} // namespace Game::Boot
