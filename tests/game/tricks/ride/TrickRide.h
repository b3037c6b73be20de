#pragma once
// A ride on the trick course with its score manager's events recorded: the
// harness of the whole-ride trick tests.
#include "RideScript.h"
#include "game/boot/RideSimulation.h"
#include "game/model/RideStat.h"
#include "game/tricks/components/ScoreManagerHost.h"
#include "game/tricks/scoring/ScoreManager.h"

#include <memory>
#include <string>
#include <vector>

namespace TrickRideTest {

using Game::Tricks::Scoring::ScoreManager;
using RideTest::Script;

class TrickRide {
public:
    /// Opens TestTricks at a spawner and plays the script from the first frame.
    TrickRide(const std::string& spawner, const Script& script);

    void Seconds(double seconds) { _sim.Seconds(seconds); }

    ScoreManager& Score() const { return *_score; }
    const Game::Model::RideStat& Ride() const { return _score->Ride(); }
    Game::Model::PlayerModel& Profile() const { return _host->Profile(); }
    Game::Boot::RideSimulation& Simulation() { return _sim; }

    /// The score manager's head-up display events, in order.
    const std::vector<std::string>& Events() const { return _events; }
    /// The trace's event lines of one kind ("trickCommitted", "crash", ...).
    std::vector<std::string> TraceEvents(const std::string& name) const;
    /// The recorded tricks' titles with their results, e.g. "Success 360".
    std::vector<std::string> Tricks() const;

private:
    void Changed() {}
    void Coin(Game::Tricks::Scoring::CoinProps) { _events.push_back("CoinCollected"); }
    void SwitchSuccess() { _events.push_back("SwitchSuccess"); }
    void TrickSuccess() { _events.push_back("TrickSuccess"); }
    void TrickFailed() { _events.push_back("TrickFailed"); }
    void RailsSuccess() { _events.push_back("RailsSuccess"); }
    void RailsFailed() { _events.push_back("RailsFailed"); }

    Game::Boot::RideSimulation _sim;
    Game::Tricks::Components::ScoreManagerHost* _host = nullptr;
    ScoreManager* _score = nullptr;
    std::vector<std::string> _events;
};

/// Key names for scripts.
constexpr SDL_Scancode c_forward = SDL_SCANCODE_W;
constexpr SDL_Scancode c_back = SDL_SCANCODE_S;
constexpr SDL_Scancode c_left = SDL_SCANCODE_A;
constexpr SDL_Scancode c_right = SDL_SCANCODE_D;
constexpr SDL_Scancode c_jump = SDL_SCANCODE_SPACE;
constexpr SDL_Scancode c_rail = SDL_SCANCODE_LSHIFT;
constexpr SDL_Scancode c_grab1 = SDL_SCANCODE_Q;
constexpr SDL_Scancode c_grab2 = SDL_SCANCODE_E;

} // namespace TrickRideTest
