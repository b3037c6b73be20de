#pragma once
// Game::Model::TrickStat — one recorded trick of a ride.
//
// Everything the rider does from the first move of a combo until it is
// committed or fails. The score manager builds one while the trick is in
// progress and appends it to the ride only when it ends. Owns its elements;
// copying a trick copies them. Main thread.
#include "game/model/TrickElements.h"

#include <memory>
#include <string>
#include <vector>

namespace Game::Model {

class TrickStat {
public:
    TrickStat() = default;
    TrickStat(const TrickStat& other);
    TrickStat& operator=(const TrickStat& other);
    TrickStat(TrickStat&&) noexcept = default;
    TrickStat& operator=(TrickStat&&) noexcept = default;
    ~TrickStat() = default;

    /// The parts of the trick in the order they began (stored as "aElements").
    std::vector<std::unique_ptr<TrickElement>> Elements;
    /// Success when committed, Failed when failed; _Unknown while in progress.
    Tricks::TrickResults Result = Tricks::TrickResults::_Unknown;
    /// The outfit multiplier when the trick (or its latest air part) began.
    float ScoreMultiplyForStyle = 1.0f;

    // --- Computed ----------------------------------------------------------
    /// Sum over the elements of multiplier x points, each product truncated.
    int Score() const;
    /// The element titles joined with " to ".
    std::string Title() const;
    /// Appends Title() to `out`.
    void AppendTitle(std::string& out) const;
    /// Whether any element is of this kind.
    bool HasElement(TrickElementType type) const;
    /// "({Result}) {Title} by {count} elements: " and the elements' text forms.
    std::string ToString() const;
};

} // namespace Game::Model
