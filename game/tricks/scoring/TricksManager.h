#pragma once
// Game::Tricks::Scoring::TricksManager — the bookkeeping of one jump.
//
// Holds the state of the spin and of the flip in progress, the grab being
// held, and how many spin units, flip units and grabs were completed since
// take-off. The air-trick component reports raw events (grab pressed, grab
// released, unit completed, jump over); this turns them into counts and hands
// them on to the score manager, which scores and records them.
//
// A plain object owned by the rider controller, created on first use with the
// level's score manager (which may be absent: then nothing is scored). Main
// thread only.
#include "game/player/RideHooks.h"
#include "game/tricks/TrickVocabulary.h"

#include <array>
#include <string_view>

namespace Game::Tricks::Scoring {

class ScoreManager;

class TricksManager final : public Player::ITricksState {
public:
    TricksManager(ScoreManager* scoreManager, bool logFlipSpinStates, bool logTrickState);

    // --- States ---------------------------------------------------------------
    SpinFlipState FlipState() const { return _flipState; }
    /// Stores a different state (logged as "Flip: {state}" when asked).
    void FlipState(SpinFlipState state);
    SpinFlipState SpinState() const { return _spinState; }
    /// Stores a different state (logged as "Spin: {state}" when asked).
    void SpinState(SpinFlipState state);
    /// A grab has been started and not yet completed.
    bool StartGrab() const { return _startGrab; }
    /// The grab being held; None when none is.
    GrabTypes CurrentGrab() const { return _currentGrab; }

    // --- Reports from the air-trick component ------------------------------------
    /// A grab button was just pressed; returns the grab chosen from button and stick.
    GrabTypes SetGrab(bool grabLeft, GrabCombination combo);
    /// The held grab was released; counts and scores it.
    void CompleteGrab();
    /// One unit of a spin or flip was completed in the area named.
    void SetSpinFlipTrickComplete(TrickTypes state, std::string_view areaName);
    /// The jump ended: a landing (failed false) or a crash; clears the counts.
    void Reset(bool failed);
    /// Nothing to release.
    void Dispose() {}
    /// Both states back to Idle (the rider controller's reset).
    void ResetSpinFlipStates() override;

    // --- Counts of this jump ---------------------------------------------------------
    /// Completed units of a trick kind (half turns for Spin, turns for flips).
    int CompletedCount(TrickTypes trick) const;
    /// Completed grabs of a kind.
    int CompletedCount(GrabTypes grab) const;

private:
    // Counts live in fixed arrays indexed by the enumeration value: the jump's
    // bookkeeping runs every physics step and must not allocate.
    static constexpr std::size_t c_trickKinds = 6;
    static constexpr std::size_t c_grabKinds = 11; // None (-1) ... Crail (9)

    static std::size_t Slot(GrabTypes grab) { return static_cast<std::size_t>(static_cast<int>(grab) + 1); }

    SpinFlipState _flipState = SpinFlipState::Idle;
    SpinFlipState _spinState = SpinFlipState::Idle;
    ScoreManager* _scoreManager = nullptr;
    std::array<int, c_trickKinds> _currentCompleteSpinFlipTricks{};
    std::array<int, c_grabKinds> _currentCompleteGrabs{};
    bool _logFlipSpinState = false;
    bool _logTricksState = false;
    GrabTypes _currentGrab = GrabTypes::None;
    bool _startGrab = false;
};

} // namespace Game::Tricks::Scoring
