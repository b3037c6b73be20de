#include "engine/services/Analytics.h"

#include "engine/core/Log.h"
#include "engine/platform/WallClock.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace Engine::Services {

LocalAnalytics::LocalAnalytics(std::string service, std::string filePath)
    : _service(std::move(service)), _filePath(std::move(filePath))
{
}

void LocalAnalytics::Initialize()
{
    if (!_initialized) {
        _initialized = true;
        Core::Log::Debug("(analytics) " + _service + " writes to " + _filePath);
    }
}

void LocalAnalytics::SendEvent(std::string_view name)
{
    nlohmann::ordered_json line;
    line["time"] = date::format("%FT%TZ", std::chrono::floor<std::chrono::milliseconds>(Platform::WallClock::UtcNow()));
    line["service"] = _service;
    line["event"] = std::string(name);
    // Appending keeps what earlier runs wrote; an event is one short line, so
    // a crash can lose at most the line being written.
    std::ofstream file(_filePath, std::ios::app | std::ios::binary);
    file << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    if (!file && !_failureLogged) {
        _failureLogged = true;
        Core::Log::Warning("(analytics) cannot write " + _filePath + "; events are dropped");
    }
}

} // namespace Engine::Services
