/*
 * Starts a simulated ride in TestTricks, finds the scene's score manager and hooks the recording
 * handlers to it before the script is handed over, so events are kept from the start of play. Time
 * then passes through Seconds. Tricks reads the ride's statistics and TraceEvents filters the
 * simulation's text trace, so both show only what has been simulated so far.
 */
#include "TrickRide.h"

#include "engine/core/World.h"
#include "game/core/Handler.h"

#include <gtest/gtest.h>

namespace TrickRideTest {

using Game::Core::MakeHandler;

namespace {

Game::Boot::RideSimulationOptions Options(const std::string& spawner)
{
    Game::Boot::RideSimulationOptions options;
    options.Scene = "TestTricks";
    options.StartSpawner = spawner;
    return options;
}

} // namespace

TrickRide::TrickRide(const std::string& spawner, const Script& script) : _sim(Options(spawner))
{
    _host = _sim.World().FindObjectOfType<Game::Tricks::Components::ScoreManagerHost>();
    if (_host == nullptr || _host->Score() == nullptr) {
        throw std::runtime_error("TestTricks has no score manager host");
    }
    _score = _host->Score();
    _score->SeedMessages(1);
    // The handlers are bound to this object's address, so it has to stay in place for as long as
    // the score manager can raise events.
    _score->OnCoinCollected.Add(MakeHandler<&TrickRide::Coin>(this));
    _score->OnSwitchSuccess.Add(MakeHandler<&TrickRide::SwitchSuccess>(this));
    _score->OnTrickSuccess.Add(MakeHandler<&TrickRide::TrickSuccess>(this));
    _score->OnTrickFailed.Add(MakeHandler<&TrickRide::TrickFailed>(this));
    _score->OnRailsSuccess.Add(MakeHandler<&TrickRide::RailsSuccess>(this));
    _score->OnRailsFailed.Add(MakeHandler<&TrickRide::RailsFailed>(this));
    _sim.Play(script.Build());
}

std::vector<std::string> TrickRide::TraceEvents(const std::string& name) const
{
    std::vector<std::string> lines;
    // The quotes around the name make the match exact: "rail" does not pick up "railOn" lines.
    const std::string key = "\"event\":\"" + name + "\"";
    for (const std::string& line : _sim.Trace()) {
        if (line.find(key) != std::string::npos) {
            lines.push_back(line);
        }
    }
    return lines;
}

std::vector<std::string> TrickRide::Tricks() const
{
    std::vector<std::string> tricks;
    for (const auto& trick : Ride().Tricks) {
        // Any result but Success reads as Failed.
        tricks.push_back(std::string(trick.Result == Game::Tricks::TrickResults::Success ? "Success " : "Failed ") +
                         trick.Title());
    }
    return tricks;
}

} // namespace TrickRideTest
