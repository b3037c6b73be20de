#include "RideTrace.h"

namespace RideTest {

Trace::Trace(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines) {
        nlohmann::json value = nlohmann::json::parse(line);
        (value.contains("event") ? _events : _steps).push_back(std::move(value));
    }
}

std::vector<nlohmann::json> Trace::Events(const std::string& name) const
{
    std::vector<nlohmann::json> found;
    for (const auto& event : _events) {
        if (event["event"] == name) {
            found.push_back(event);
        }
    }
    return found;
}

std::optional<nlohmann::json> Trace::First(const std::string& name) const
{
    for (const auto& event : _events) {
        if (event["event"] == name) {
            return event;
        }
    }
    return std::nullopt;
}

bool HasFlag(const nlohmann::json& step, const std::string& flag)
{
    const std::string state = step["state"];
    std::size_t start = 0;
    while (start <= state.size()) {
        const std::size_t end = state.find(", ", start);
        const std::string name = state.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (name == flag) {
            return true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 2;
    }
    return false;
}

std::optional<nlohmann::json> Trace::FirstStepWith(const std::string& flag, double fromTime) const
{
    for (const auto& step : _steps) {
        if (step["t"].get<double>() >= fromTime && HasFlag(step, flag)) {
            return step;
        }
    }
    return std::nullopt;
}

} // namespace RideTest
