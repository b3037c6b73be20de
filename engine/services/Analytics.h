#pragma once
// Engine::Services — analytics: named events sent to an analytics service.
//
// The game talks to IAnalyticsService only. The desktop (and every build
// without a network service) uses LocalAnalytics, which appends one JSON
// object per event to a file in the storage folder; nothing is sent anywhere.
// A line is {"time":"<UTC ISO 8601>","service":"<name>","event":"<name>"}.
// A file that cannot be written costs the events, never the game: the first
// failure is logged once.
//
// Main thread.
#include <string>
#include <string_view>

namespace Engine::Services {

class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    /// Starts the service; events sent before are kept too.
    virtual void Initialize() = 0;
    /// Sends one named event without value or parameters.
    virtual void SendEvent(std::string_view name) = 0;
};

class LocalAnalytics final : public IAnalyticsService {
public:
    /// Events of `service` are appended to `filePath`.
    LocalAnalytics(std::string service, std::string filePath);

    void Initialize() override;
    void SendEvent(std::string_view name) override;

    /// The file the events go to.
    const std::string& FilePath() const { return _filePath; }

private:
    std::string _service;
    std::string _filePath;
    bool _initialized = false;
    bool _failureLogged = false;
};

} // namespace Engine::Services
