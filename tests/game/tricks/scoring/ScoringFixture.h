#pragma once
// A ride being scored, with every event, effect and log line recorded.
#include "engine/core/Log.h"
#include "game/model/PlayerModel.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/tricks/scoring/TricksManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ScoringTest {

using namespace Game::Tricks;
using namespace Game::Tricks::Scoring;

/// Listens to all of a score manager's events and writes their names in order.
class EventRecorder {
public:
    explicit EventRecorder(ScoreManager& score);

    std::vector<std::string> Events;
    std::vector<int> CoinScores;

private:
    void Changed() { Events.push_back("Changed"); }
    void Coin(CoinProps props)
    {
        Events.push_back("CoinCollected");
        CoinScores.push_back(props.Score());
    }
    void SwitchSuccess() { Events.push_back("SwitchSuccess"); }
    void TrickSuccess() { Events.push_back("TrickSuccess"); }
    void TrickFailed() { Events.push_back("TrickFailed"); }
    void RailsSuccess() { Events.push_back("RailsSuccess"); }
    void RailsFailed() { Events.push_back("RailsFailed"); }
    void Started() { Events.push_back("Started"); }
    void Recorded(const Game::Model::TrickStat* trick) { Events.push_back("Recorded " + trick->Title()); }
};

class ScoringFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The effects played since the start, by name.
    std::vector<std::string> Sounds;

    Game::Model::PlayerModel _model;
    std::unique_ptr<ScoreManager> _score;
    std::unique_ptr<TricksManager> _tricks;
    std::unique_ptr<EventRecorder> _events;
    std::unique_ptr<Engine::Core::LogCapture> _log;

    const Game::Model::RideStat& Ride() const { return _score->Ride(); }
    /// Only the head-up display events, without the change notices.
    std::vector<std::string> Outcomes() const;
};

} // namespace ScoringTest
