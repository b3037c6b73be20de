/*
 * Counts the spins, flips and grabs completed in the current jump and reports them to the score
 * manager with their running counts. SetGrab() marks a grab as held, SetSpinFlipTrickComplete()
 * reports units made meanwhile, and CompleteGrab() reports the release. Reset() ends the jump and
 * clears the counts. The score manager may be null; counting then goes on without scoring.
 */
#include "game/tricks/scoring/TricksManager.h"

#include "engine/core/Log.h"
#include "game/tricks/scoring/ScoreManager.h"

#include <string>

namespace Game::Tricks::Scoring {

using Engine::Core::Log;

namespace {

constexpr std::string_view c_tag = "(tricksManager) ";

/// The grab of a button and a stick direction.
GrabTypes GrabOf(bool grabLeft, GrabCombination combo)
{
    switch (combo) {
    case GrabCombination::GrabStickLeft:
        return grabLeft ? GrabTypes::TheRocket : GrabTypes::Melon;
    case GrabCombination::GrabStickRight:
        return grabLeft ? GrabTypes::Crail : GrabTypes::Mute;
    case GrabCombination::GrabStickUp:
        return grabLeft ? GrabTypes::Squirrel : GrabTypes::NoiseGrab;
    case GrabCombination::GrabStickDown:
        return grabLeft ? GrabTypes::TailGrab : GrabTypes::SeatBelt;
    case GrabCombination::None:
        break;
    }
    // The stick in the middle, and any value the joystick never produces.
    return grabLeft ? GrabTypes::Indy : GrabTypes::Method;
}

} // namespace

TricksManager::TricksManager(ScoreManager* scoreManager, bool logFlipSpinStates, bool logTrickState)
    : _scoreManager(scoreManager), _logFlipSpinState(logFlipSpinStates), _logTricksState(logTrickState)
{
}

// Only a change is stored and logged, so setting the same state repeatedly does not fill the log.
void TricksManager::FlipState(SpinFlipState state)
{
    if (state == _flipState) {
        return;
    }
    _flipState = state;
    if (_logFlipSpinState) {
        Log::Info(std::string(c_tag) + "Flip: " + EnumName(state));
    }
}

void TricksManager::SpinState(SpinFlipState state)
{
    if (state == _spinState) {
        return;
    }
    _spinState = state;
    if (_logFlipSpinState) {
        Log::Info(std::string(c_tag) + "Spin: " + EnumName(state));
    }
}

// Replaces a grab already held without completing it, so the earlier one is neither counted nor
// reported. Nothing reaches the score manager until a unit or the release.
GrabTypes TricksManager::SetGrab(bool grabLeft, GrabCombination combo)
{
    _startGrab = true;
    _currentGrab = GrabOf(grabLeft, combo);
    if (_logTricksState) {
        Log::Info(std::string(c_tag) + "SetGrab(): " + EnumName(_currentGrab));
    }
    return _currentGrab;
}

void TricksManager::CompleteGrab()
{
    if (_currentGrab == GrabTypes::None) {
        return;
    }
    const GrabTypes grab = _currentGrab;
    // Counted before the report, so a first release arrives as 1. From then on this grab brings no
    // unit bonus in the same jump.
    const int count = ++_currentCompleteGrabs[Slot(grab)];
    if (_scoreManager != nullptr) {
        _scoreManager->TrickGrabUpdate(grab, count, true);
    }
    if (_logTricksState) {
        Log::Info(std::string(c_tag) + "CompleteGrab() " + EnumName(grab) + " count:" + std::to_string(count));
    }
    // With the grab cleared, a second call returns at the top and cannot score it twice.
    _currentGrab = GrabTypes::None;
    _startGrab = false;
}

void TricksManager::SetSpinFlipTrickComplete(TrickTypes state, std::string_view areaName)
{
    // A negative value turns into a huge unsigned one, so the single test below covers both ends
    // of the array.
    const auto kind = static_cast<std::size_t>(state);
    if (kind >= c_trickKinds) {
        return; // not a trick kind; the air component never reports one
    }
    const int count = ++_currentCompleteSpinFlipTricks[kind];
    // Zero means either no grab or one not yet completed; the grab type passed along tells them
    // apart. A second spin with a fresh Mute reports count 2 and grabCount 0, which earns 100.
    const int grabCount = _currentGrab == GrabTypes::None ? 0 : _currentCompleteGrabs[Slot(_currentGrab)];
    if (_scoreManager != nullptr) {
        _scoreManager->TrickAirUpdate(state, _currentGrab, count, grabCount, _startGrab, areaName);
    }
    if (_logTricksState) {
        Log::Info(std::string(c_tag) + " Trick " + EnumName(state) + " complete: turns:" + std::to_string(count));
    }
}

// Reports the outcome first, then clears the jump. A grab still held at this point is dropped
// without the points of a release.
void TricksManager::Reset(bool failed)
{
    if (_scoreManager != nullptr) {
        _scoreManager->TrickAirComplete(!failed);
    }
    _startGrab = false;
    _currentGrab = GrabTypes::None;
    _currentCompleteSpinFlipTricks.fill(0);
    _currentCompleteGrabs.fill(0);
}

void TricksManager::ResetSpinFlipStates()
{
    // Goes through the setters so that a real change is still logged.
    SpinState(SpinFlipState::Idle);
    FlipState(SpinFlipState::Idle);
}

int TricksManager::CompletedCount(TrickTypes trick) const
{
    const auto kind = static_cast<std::size_t>(trick);
    // An unknown kind counts as 0 instead of reading past the array.
    return kind < c_trickKinds ? _currentCompleteSpinFlipTricks[kind] : 0;
}

int TricksManager::CompletedCount(GrabTypes grab) const
{
    const std::size_t slot = Slot(grab);
    return slot < c_grabKinds ? _currentCompleteGrabs[slot] : 0;
}

} // namespace Game::Tricks::Scoring
