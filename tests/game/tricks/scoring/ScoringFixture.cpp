/*
 * Builds a fresh score manager and tricks manager for each test and records what they give off:
 * event names in the recorder, sound names in Sounds, log lines in the capture. The recorder
 * listens to the same score manager that the tricks manager reports to, so events caused through
 * either one land in one ordered list.
 */
#include "ScoringFixture.h"

#include "game/core/Handler.h"

namespace ScoringTest {

using Game::Core::MakeHandler;

EventRecorder::EventRecorder(ScoreManager& score)
{
    score.OnChanged.Add(MakeHandler<&EventRecorder::Changed>(this));
    score.OnCoinCollected.Add(MakeHandler<&EventRecorder::Coin>(this));
    score.OnSwitchSuccess.Add(MakeHandler<&EventRecorder::SwitchSuccess>(this));
    score.OnTrickSuccess.Add(MakeHandler<&EventRecorder::TrickSuccess>(this));
    score.OnTrickFailed.Add(MakeHandler<&EventRecorder::TrickFailed>(this));
    score.OnRailsSuccess.Add(MakeHandler<&EventRecorder::RailsSuccess>(this));
    score.OnRailsFailed.Add(MakeHandler<&EventRecorder::RailsFailed>(this));
    score.OnTrickStarted.Add(MakeHandler<&EventRecorder::Started>(this));
    score.OnTrickRecorded.Add(MakeHandler<&EventRecorder::Recorded>(this));
}

void ScoringFixture::SetUp()
{
    Engine::Core::Log::SetStderrEnabled(false);
    _log = std::make_unique<Engine::Core::LogCapture>();
    SetSfxPlayer([this](SfxId id) { Sounds.push_back(EnumName(id)); });
    // The score manager comes first because the other two are built on it.
    _score = std::make_unique<ScoreManager>(_model, "TestTricks");
    _tricks = std::make_unique<TricksManager>(_score.get(), false, true);
    _events = std::make_unique<EventRecorder>(*_score);
}

void ScoringFixture::TearDown()
{
    // The player's lambda holds this fixture's pointer, so it must go before the fixture does.
    SetSfxPlayer(nullptr);
    _log.reset();
    Engine::Core::Log::SetStderrEnabled(true);
}

std::vector<std::string> ScoringFixture::Outcomes() const
{
    std::vector<std::string> outcomes;
    for (const std::string& event : _events->Events) {
        // Recorded "Changed", "Started", "Changed" comes back as just "Started".
        if (event != "Changed") {
            outcomes.push_back(event);
        }
    }
    return outcomes;
}

} // namespace ScoringTest
