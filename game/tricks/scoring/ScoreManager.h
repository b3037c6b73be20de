#pragma once
// Game::Tricks::Scoring::ScoreManager — scores one ride.
//
// The trick components report what the rider does (spin and flip units,
// grabs, rail slides, stance switches, coins, landings, crashes). From those
// reports the manager builds the trick in progress, keeps its current score
// (style multiplier applied), decides on the landing or at the end of a slide
// whether it succeeded, records it in the ride's statistics, picks a success
// or failure message and the success sounds, and raises the events the
// head-up display listens to. The ride's total is not kept here: it is the
// Score() of the ride's record, computed from the recorded tricks and coins.
//
// One per ride: the level creates it on entering or restarting a level, which
// appends a fresh RideStat to the profile; the rider controller, the tricks
// manager and the coins reach it through the service locator. The profile
// must outlive it (its levels and rides are deques, so the ride keeps its
// address while later records are added).
//
// Main thread only.
#include "engine/math/Random.h"
#include "game/core/HandlerList.h"
#include "game/model/PlayerModel.h"
#include "game/model/RideStat.h"
#include "game/player/RideHooks.h"
#include "game/tricks/TrickVocabulary.h"
#include "game/tricks/scoring/CoinSettings.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Game::Tricks::Scoring {

class ScoreManager final : public Player::IScoreHooks {
public:
    // --- Unit sizes and points ---------------------------------------------
    static constexpr int SpinAngle = 180;
    static constexpr int FlipAngle = 360;
    static constexpr int SwitchScore = 10;
    static constexpr int Spin180Score = 10;
    static constexpr int Flip360Score = 100;
    static constexpr int AnyGrabScore = 50;
    static constexpr int SpinGrab180Score = 100;
    static constexpr int FlipGrab360Score = 200;
    static constexpr int RailsCompleteScore = 200;
    /// A trick this long is dropped rather than recorded (a runaway combo).
    static constexpr std::size_t c_maxTrickElements = 150;

    /// Appends a new, empty ride to the level's record (created when missing).
    /// Throws std::invalid_argument("sceneName not defined") for an empty name.
    ScoreManager(Model::PlayerModel& model, std::string_view sceneName);
    ScoreManager(const ScoreManager&) = delete;
    ScoreManager& operator=(const ScoreManager&) = delete;

    // --- Reports -------------------------------------------------------------
    /// One spin or flip unit completed; count is the jump's running count of
    /// this kind, grabCount the completed count of the grab held (0: not yet).
    void TrickAirUpdate(TrickTypes type, GrabTypes grabType, int count, int grabCount, bool anyGrabPressed,
                        std::string_view areaName);
    /// A grab was released after being held; count is its count in this jump.
    void TrickGrabUpdate(GrabTypes type, int count, bool complete);
    /// The jump has ended: a landing (complete) or a crash.
    void TrickAirComplete(bool complete);
    /// The trick in progress failed (a killer volume, a crash with points).
    void TrickSetFailed() override;
    /// The stance was switched; commits everything collected so far.
    void TrickSwitchComplete() override;
    /// A slide step; only the first call of a slide counts.
    void TrickRailUpdate(RailSlidingTypes type, bool isFromFace, std::string_view railName);
    /// The rider left the rail; isComplete when the end of the rail was reached.
    void TrickRailComplete(bool isComplete);
    /// A coin was picked up: its points count at once, unmultiplied.
    void CoinCollect(CoinType type, const CoinProps& props);
    /// A failure message with the points lost, e.g. "FAIL -250".
    std::string GetMessageFailed();
    /// Nothing to release.
    void Dispose() {}

    // --- What the head-up display reads ---------------------------------------
    /// Points of the trick in progress plus coins since the last commit or failure.
    int CurrentScore() const { return _currentScore; }
    /// The ride's total: successful tricks plus coins.
    int TotalScore() const { return _statRide.Score(); }
    /// The last spin or flip unit, e.g. "Spin X3"; "" after a trick closes.
    const std::string& TrickGrabLabel() const { return _trickGrabLabel; }
    /// Replaces the unit label and logs it.
    void TrickGrabLabel(std::string value);
    /// The last grab or the slide, e.g. "Indy X2", "BS 50 50"; kept after a trick closes.
    const std::string& TrickLabel() const { return _trickLabel; }
    const std::string& SuccessMessage() const { return _successMessage; }
    const std::string& FailedMessage() const { return _failedMessage; }

    // --- What tools and tests read ------------------------------------------------
    /// The ride being recorded (inside the profile).
    const Model::RideStat& Ride() const { return _statRide; }
    /// The trick in progress, or null.
    const Model::TrickStat* CurrentTrick() const { return _statTrickCurrent ? &*_statTrickCurrent : nullptr; }
    /// Reseeds the choice among the failure messages (replays and tests).
    void SeedMessages(std::uint64_t seed) { _random.Seed(seed); }

    // --- Events, raised after the state has changed ------------------------------
    /// The current score or a label changed.
    Core::HandlerList<> OnChanged;
    /// A coin was picked up (never empty: it holds a handler that does nothing).
    Core::HandlerList<CoinProps> OnCoinCollected;
    Core::HandlerList<> OnSwitchSuccess;
    Core::HandlerList<> OnTrickSuccess;
    Core::HandlerList<> OnTrickFailed;
    Core::HandlerList<> OnRailsSuccess;
    Core::HandlerList<> OnRailsFailed;
    /// A new trick was opened (the ride trace marks where a trick begins).
    Core::HandlerList<> OnTrickStarted;
    /// A closed trick was appended to the ride (committed or failed).
    Core::HandlerList<const Model::TrickStat*> OnTrickRecorded;

private:
    static void IgnoreCoin(CoinProps) {}

    void IsTrickAirActive(bool value);
    void IsTrickRailCheck(bool value);
    void OpenTrick();
    /// Adds (int)(style multiplier x points) to the current score.
    void AddPoints(int points);
    void Commit();
    /// The ride trace's line for a trick that ends (before the reset).
    void TraceEnd(std::string_view event, const std::string& message) const;
    void Fail();
    void Reset();
    std::string GetMessageSuccess() const;
    void PlaySuccessSound() const;

    Model::PlayerModel& _model;
    Model::RideStat& _statRide;
    std::optional<Model::TrickStat> _statTrickCurrent;
    Model::AirElement* _statTrickAirElement = nullptr;
    int _currentScore = 0;
    std::string _trickGrabLabel;
    std::string _trickLabel;
    std::array<std::string_view, 3> _failMessages;
    std::array<std::string_view, 4> _successMessages;
    bool _isTrickAirActive = false;
    bool _isTrickRailCheck = false;
    std::string _successMessage;
    std::string _failedMessage;
    Engine::Math::Random _random;
};

} // namespace Game::Tricks::Scoring
