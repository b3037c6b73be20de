/*
 * Turns the rider's reports into one open trick and a running score, then closes that trick as a
 * success or a failure. Air, grab, switch and rail reports open a trick when none is open, append
 * or extend an element and add points through AddPoints(). Commit() and Fail() both set the
 * result, build the message and trace the end before calling Reset(), because Reset() moves the
 * trick into the ride and zeroes the score they read. _statTrickAirElement merely points at an
 * element the trick owns, so it is valid only while the air part is active.
 */
#include "game/tricks/scoring/ScoreManager.h"

#include "engine/core/Log.h"
#include "game/model/ScoreMath.h"
#include "game/player/RideTrace.h"
#include "game/tricks/DisplayNames.h"

#include <stdexcept>

namespace Game::Tricks::Scoring {

using Engine::Core::Log;

namespace {

constexpr std::string_view c_tag = "(scoreManager) ";

// Called from the initialiser list because _statRide is a reference and has to be bound there. If
// it throws, no manager comes into being.
Model::RideStat& NewRide(Model::PlayerModel& model, std::string_view sceneName)
{
    Model::LevelStat* level = model.Stats.Level(sceneName);
    if (level == nullptr) {
        throw std::invalid_argument("sceneName not defined");
    }
    return level->Rides.emplace_back();
}

// Used for the trace only, so an unlisted kind yields "Unknown" instead of an exception as in
// CoinSettings::GetProps().
const char* CoinName(CoinType type)
{
    switch (type) {
    case CoinType::Apple:
        return "Apple";
    case CoinType::Pumpkin:
        return "Pumpkin";
    case CoinType::Cheese:
        return "Cheese";
    }
    return "Unknown";
}

/// "" for a first unit, "X{count}" from the second on.
std::string GetMultiplier(int count) { return count < 2 ? std::string() : "X" + std::to_string(count); }

/// "{0}" in a message replaced by the number.
std::string WithPoints(std::string_view message, int points)
{
    std::string text(message);
    // Only the first placeholder is replaced, and a message without one comes back unchanged. With
    // 120 points, "Well done! +{0} pts!" becomes "Well done! +120 pts!".
    const std::size_t at = text.find("{0}");
    if (at != std::string::npos) {
        text.replace(at, 3, std::to_string(points));
    }
    return text;
}

} // namespace

ScoreManager::ScoreManager(Model::PlayerModel& model, std::string_view sceneName)
    : _model(model),
      _statRide(NewRide(model, sceneName)),
      _failMessages{"FAIL", "Ohhh\u2026 Are you ok?", "Oooops!"},
      _successMessages{"Well done! +{0} pts!", "Good bird! +{0} pts!", "Wow! Cool! +{0} pts!",
                       "It\u2019s awesome! +{0} pts!"}
{
    OnCoinCollected.Add(Core::MakeHandler<&ScoreManager::IgnoreCoin>());
}

void ScoreManager::TrickGrabLabel(std::string value)
{
    Log::Info(std::string(c_tag) + "TrickGrabLabel => " + value);
    _trickGrabLabel = std::move(value);
}

// --- Opening ----------------------------------------------------------------

void ScoreManager::OpenTrick()
{
    // emplace() would discard a trick already open, so both callers check that there is none
    // first.
    _statTrickCurrent.emplace();
    _statTrickCurrent->ScoreMultiplyForStyle = _model.ScoreMultiplier;
    Player::RideTrace::Event("trickStarted");
    OnTrickStarted.Invoke();
}

// Acts only when the value changes. After a call with true, a trick is open and
// _statTrickAirElement is set, which the air and grab reports rely on. A call with false forgets
// the pointer but leaves the element in the trick.
void ScoreManager::IsTrickAirActive(bool value)
{
    if (value == _isTrickAirActive) {
        return;
    }
    _isTrickAirActive = value;
    if (!value) {
        _statTrickAirElement = nullptr;
        return;
    }
    if (!_statTrickCurrent) {
        OpenTrick();
    }
    auto element = std::make_unique<Model::AirElement>();
    // The raw pointer is taken before ownership moves into the list; moving the unique_ptr does
    // not move the element itself.
    _statTrickAirElement = element.get();
    _statTrickCurrent->Elements.push_back(std::move(element));
    // A jump's air part takes the outfit multiplier of its own moment.
    _statTrickCurrent->ScoreMultiplyForStyle = _model.ScoreMultiplier;
    Log::Info("(stat) AirElement created in IsTrickAirActive");
}

// Setting the flag opens a trick only when none is open, so a slide entered from a jump joins the
// jump's trick. Clearing it leaves the trick open for Commit() or Fail() to close.
void ScoreManager::IsTrickRailCheck(bool value)
{
    if (value == _isTrickRailCheck) {
        return;
    }
    _isTrickRailCheck = value;
    if (value && !_statTrickCurrent) {
        OpenTrick();
    }
}

void ScoreManager::AddPoints(int points)
{
    // The product is truncated on each call, not once per trick: at a multiplier of 1.25, two
    // spins of 10 points add 12 and 12, giving 24 and not 25.
    const float multiplier = _statTrickCurrent ? _statTrickCurrent->ScoreMultiplyForStyle : 1.0f;
    _currentScore = Model::AddSaturated(_currentScore, Model::TruncateToInt(multiplier * static_cast<float>(points)));
}

// --- Air ----------------------------------------------------------------------

void ScoreManager::TrickAirUpdate(TrickTypes type, GrabTypes grabType, int count, int grabCount, bool anyGrabPressed,
                                  std::string_view areaName)
{
    // Only spins and flips score here; any other kind ends the air part and clears the unit label.
    const bool flip = type == TrickTypes::FrontFlip || type == TrickTypes::BackFlip;
    if (type != TrickTypes::Spin && !flip) {
        IsTrickAirActive(false);
        _trickGrabLabel.clear();
        OnChanged.Invoke();
        return;
    }
    // Has to precede the element accesses below, since it provides the element when the air part
    // is just starting.
    IsTrickAirActive(true);
    _trickGrabLabel = std::string(TrickTypeExtensions::GetDisplayName(type)) + " " + GetMultiplier(count);

    // An element holds one kind of trick, so a change of kind starts another, while one whose
    // Trick is None is filled in. Spin, Spin, BackFlip leaves two elements, the first with Turns
    // 2.
    if (_statTrickAirElement->Trick != TrickTypes::None && _statTrickAirElement->Trick != type) {
        auto element = std::make_unique<Model::AirElement>();
        _statTrickAirElement = element.get();
        _statTrickCurrent->Elements.push_back(std::move(element));
        Log::Info("(stat) AirElement created at TrickAirUpdate");
    }
    Model::AirElement& element = *_statTrickAirElement;
    element.Trick = type;
    // The count is already a running total for the jump, so it is assigned, not added.
    element.Turns = count;
    // Without an area name the element keeps the place an earlier unit gave it.
    if (!areaName.empty()) {
        element.Place = std::string(areaName);
    }

    // A grab held but not yet completed in this jump makes the unit worth more.
    const bool grabHeld = grabType != GrabTypes::None && grabCount <= 0;
    if (grabHeld) {
        _trickLabel = std::string(GrabExtensions::GetDisplayName(grabType)) + " " + GetMultiplier(count);
        element.Grabs.push_back(grabType);
    }
    // The bonus lasts until the held grab has been completed once in the jump: a BackFlip with a
    // fresh Indy gives 200, and with Indy held again after a release it gives 100.
    const bool grabBonus = anyGrabPressed && grabCount <= 0;
    int points = 0;
    if (type == TrickTypes::Spin) {
        points = grabBonus ? SpinGrab180Score : Spin180Score;
    } else {
        points = grabBonus ? FlipGrab360Score : Flip360Score;
    }
    // The element stores the plain points; the style multiplier enters only the running score,
    // through AddPoints().
    element.Score = Model::AddSaturated(element.Score, points);
    AddPoints(points);
    OnChanged.Invoke();
}

// Adds a flat AnyGrabScore for the release, on top of what units gained while the grab was held.
// The complete flag is only logged and does not affect the points.
void ScoreManager::TrickGrabUpdate(GrabTypes type, int count, bool complete)
{
    Log::Info(std::string(c_tag) + "TrickGrabUpdate(" + EnumName(type) + ", count=" + std::to_string(count) +
              ", complete=" + (complete ? "True" : "False") + ")");
    if (!_isTrickAirActive) {
        // A released "no grab" outside any air part has nothing to attach to;
        // recording it would need an element the jump never began.
        if (type == GrabTypes::None) {
            return;
        }
        IsTrickAirActive(true);
    }
    _trickLabel = std::string(GrabExtensions::GetDisplayName(type)) + " " + GetMultiplier(count);
    _statTrickAirElement->Grabs.push_back(type);
    _statTrickAirElement->Score = Model::AddSaturated(_statTrickAirElement->Score, AnyGrabScore);
    AddPoints(AnyGrabScore);
    OnChanged.Invoke();
}

// During a slide the report is ignored, so the end of the slide decides for jump and slide
// together: a spin of 10 and a rail of 200 close as 210. Coins also make the score non-zero, so
// landing with coins alone still commits, with a message but no recorded trick.
void ScoreManager::TrickAirComplete(bool complete)
{
    if (_isTrickRailCheck || _currentScore == 0) {
        return;
    }
    if (!complete) {
        TrickSetFailed();
        return;
    }
    Commit();
    OnTrickSuccess.Invoke();
}

// Unlike TrickAirComplete(), this fails at once, even during a slide or with no points. Reset()
// clears the rail flag, so a later TrickRailComplete() for that slide does nothing.
void ScoreManager::TrickSetFailed()
{
    Log::Info(std::string(c_tag) + "TrickSetFailed");
    Fail();
    OnTrickFailed.Invoke();
}

// --- Switch -----------------------------------------------------------------

void ScoreManager::TrickSwitchComplete()
{
    if (_isTrickRailCheck) {
        return;
    }
    Log::Info(std::string(c_tag) + "TrickSwitchComplete");
    // A switch on the ground thus records an empty air element before it.
    IsTrickAirActive(true);
    auto element = std::make_unique<Model::SwitchElement>();
    element->Score = SwitchScore;
    _statTrickCurrent->Elements.push_back(std::move(element));
    Log::Info("(stat) SwitchElement created");
    AddPoints(SwitchScore);
    // Closes the whole open trick, not just the switch: a spin of 10 followed by a switch commits
    // 20 at multiplier 1.
    Commit();
    OnSwitchSuccess.Invoke();
}

// --- Rails --------------------------------------------------------------------

void ScoreManager::TrickRailUpdate(RailSlidingTypes type, bool isFromFace, std::string_view railName)
{
    if (_isTrickRailCheck) {
        return;
    }
    // Comes before the points and the element, because it opens the trick that supplies the
    // multiplier and holds the element. At multiplier 1.5 the current score gains 300 while the
    // element keeps 200.
    IsTrickRailCheck(true);
    _trickLabel = RailSlidingTypeExtensions::GetDisplayName(type, isFromFace);
    AddPoints(RailsCompleteScore);
    auto element = std::make_unique<Model::SlidingElement>();
    element->Sliding = type;
    element->IsFromFace = isFromFace;
    element->Score = RailsCompleteScore;
    element->Place = std::string(railName);
    _statTrickCurrent->Elements.push_back(std::move(element));
    Log::Info("(stat) SlidingElement created");
    OnChanged.Invoke();
}

// Closes a slide once; without a slide in progress it does nothing, so a repeated call cannot
// commit twice.
void ScoreManager::TrickRailComplete(bool isComplete)
{
    if (!_isTrickRailCheck) {
        return;
    }
    IsTrickRailCheck(false);
    if (isComplete) {
        Commit();
        OnRailsSuccess.Invoke();
        return;
    }
    Fail();
    OnRailsFailed.Invoke();
}

// --- Coins --------------------------------------------------------------------

void ScoreManager::CoinCollect(CoinType type, const CoinProps& props)
{
    // The points go to two places. A failure zeroes the current score, but the entry in Coins
    // stays, so the ride's total keeps the coin.
    _currentScore = Model::AddSaturated(_currentScore, props.Score());
    _statRide.Coins.push_back(Model::CoinStat{type, props.Score()});
    if (Player::RideTrace::Enabled()) {
        Player::RideTrace::Event("coin", Player::TraceLine()
                                             .Text("type", CoinName(type))
                                             .Number("score", props.Score())
                                             .Number("current", _currentScore));
    }
    OnCoinCollected.Invoke(props);
}

// --- Closing ------------------------------------------------------------------

void ScoreManager::Commit()
{
    PlaySuccessSound();
    _successMessage = GetMessageSuccess();
    if (_statTrickCurrent) {
        // Reset() records only tricks with a known result, so this has to be set before it runs.
        _statTrickCurrent->Result = TrickResults::Success;
    }
    TraceEnd("trickCommitted", _successMessage);
    Reset();
}

void ScoreManager::TraceEnd(std::string_view event, const std::string& message) const
{
    // Leaves early so that no title is built when tracing is off.
    if (!Player::RideTrace::Enabled()) {
        return;
    }
    Player::TraceLine line;
    line.Number("score", _currentScore).Text("message", message);
    // A commit of coins alone has no trick, and its line carries just the score and the message.
    if (_statTrickCurrent && !_statTrickCurrent->Elements.empty()) {
        line.Text("title", _statTrickCurrent->Title())
            .Number("elements", static_cast<double>(_statTrickCurrent->Elements.size()));
    }
    Player::RideTrace::Event(event, line);
}

void ScoreManager::Fail()
{
    // Taken before the reset, so the message shows the points that were lost.
    _failedMessage = GetMessageFailed();
    if (_statTrickCurrent) {
        _statTrickCurrent->Result = TrickResults::Failed;
    }
    TraceEnd("trickFailed", _failedMessage);
    Reset();
    SfxPlayOnce(SfxId::FailedTrick1);
}

// Closes the trick and returns to the idle state. A trick without elements or without a result is
// dropped silently. Listeners are told last, so they already see a score of 0 and no open trick.
void ScoreManager::Reset()
{
    const Model::TrickStat* recorded = nullptr;
    if (_statTrickCurrent && !_statTrickCurrent->Elements.empty() &&
        _statTrickCurrent->Result != TrickResults::_Unknown) {
        const std::size_t count = _statTrickCurrent->Elements.size();
        // 149 elements are still recorded; at 150 the trick is logged and dropped, and its points
        // never reach the ride's total.
        if (count >= c_maxTrickElements) {
            Log::Error(std::string(c_tag) + "statTrick.Elements.Count = " + std::to_string(count));
        } else {
            Log::Info("(scoreManager) add trick " + _statTrickCurrent->ToString());
            // The text is logged before this move empties the trick; the pointer for listeners is
            // then taken from the ride's own copy.
            _statRide.Tricks.push_back(std::move(*_statTrickCurrent));
            recorded = &_statRide.Tricks.back();
        }
    }
    _statTrickCurrent.reset();
    _trickGrabLabel.clear();
    // Also nulls _statTrickAirElement, whose element now belongs to the ride or has been
    // destroyed.
    IsTrickAirActive(false);
    _isTrickRailCheck = false;
    _currentScore = 0;
    if (recorded != nullptr) {
        OnTrickRecorded.Invoke(recorded);
    }
}

std::string ScoreManager::GetMessageSuccess() const
{
    // The limits are inclusive: 299 takes the first message, 300 the second, 500 the third and
    // 1000 the last.
    const int s = _currentScore;
    std::size_t index = 0;
    if (s >= 1000) {
        index = 3;
    } else if (s >= 500) {
        index = 2;
    } else if (s >= 300) {
        index = 1;
    }
    return WithPoints(_successMessages[index], s);
}

std::string ScoreManager::GetMessageFailed()
{
    // Drawing advances _random, so the method is not const, and the same seed repeats the same
    // series of messages.
    const auto index = static_cast<std::size_t>(_random.Range(0, static_cast<int>(_failMessages.size())));
    // Negated in 64 bits: the int minimum has no positive counterpart.
    return std::string(_failMessages[index]) + " " + std::to_string(-static_cast<long long>(_currentScore));
}

void ScoreManager::PlaySuccessSound() const
{
    const int s = _currentScore;
    if (s >= 700) {
        SfxPlayOnce(SfxId::GoodTrickFansApplause);
        SfxPlayOnce(SfxId::GoodTrick3);
    }
    if (s >= 500) {
        SfxPlayOnce(SfxId::GoodTrickFansApplause);
        SfxPlayOnce(SfxId::GoodTrick1);
    } else if (s >= 300) {
        SfxPlayOnce(SfxId::GoodTrick2);
    } else if (s >= 100) {
        // Below 100 there is no sound; a lone switch at multiplier 1 gives 10 and stays silent.
        SfxPlayOnce(SfxId::GoodTrick1);
    }
}

} // namespace Game::Tricks::Scoring
