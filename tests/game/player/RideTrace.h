#pragma once
// Reading a ride's trace in the ride tests: step lines and event lines.
#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace RideTest {

class Trace {
public:
    explicit Trace(const std::vector<std::string>& lines);

    /// Event lines with this name, in order.
    std::vector<nlohmann::json> Events(const std::string& name) const;
    /// The first event with this name, if any.
    std::optional<nlohmann::json> First(const std::string& name) const;
    /// Step lines.
    const std::vector<nlohmann::json>& Steps() const { return _steps; }
    /// The first step at or after time t whose state text contains flag.
    std::optional<nlohmann::json> FirstStepWith(const std::string& flag, double fromTime = 0.0) const;
    /// The last step line.
    const nlohmann::json& Last() const { return _steps.back(); }

private:
    std::vector<nlohmann::json> _steps;
    std::vector<nlohmann::json> _events;
};

/// Whether a step's state text contains the flag name.
bool HasFlag(const nlohmann::json& step, const std::string& flag);

} // namespace RideTest
