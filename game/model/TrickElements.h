#pragma once
// Game::Model trick elements — the parts a recorded trick is made of.
//
// A trick (TrickStat) is a list of elements in the order they began: air
// stretches, rail slides and stance switches. The score manager builds them
// during a ride; the profile file stores them inside "aElements", where only
// the "Type" member tells the kinds apart. Plain data, main thread.
#include "game/tricks/TrickVocabulary.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Game::Model {

/// The kind of a trick element as stored in its "Type" member.
enum class TrickElementType : int { _Unknown = 0, Air = 1, Sliding = 2, Switch = 3 };

/// Base of the element kinds: base points and where the element happened.
class TrickElement {
public:
    virtual ~TrickElement() = default;

    /// Base points of this element before the style multiplier.
    int Score = 0;
    /// Name of the area the element happened in; absent when none.
    std::optional<std::string> Place;

    /// The stored kind; _Unknown for the base, which the game never records.
    virtual TrickElementType Type() const { return TrickElementType::_Unknown; }
    /// The shown name of this element (appended, so trick titles need no temporaries).
    virtual void AppendTitle(std::string& out) const;
    /// The shown name of this element.
    std::string Title() const;
    /// A text form for logs.
    virtual std::string ToString() const;
    /// A deep copy of the concrete kind.
    virtual std::unique_ptr<TrickElement> Clone() const;

protected:
    TrickElement() = default;
    TrickElement(const TrickElement&) = default;
    TrickElement& operator=(const TrickElement&) = default;
    friend std::unique_ptr<TrickElement> MakeBaseTrickElement();
};

/// One stretch of one airborne trick kind within a jump.
class AirElement final : public TrickElement {
public:
    /// Spin, FrontFlip or BackFlip; None while no rotation was recorded.
    Tricks::TrickTypes Trick = Tricks::TrickTypes::None;
    /// Units completed so far in the jump: half turns for Spin, full turns for flips.
    int Turns = 0;
    /// Grabs performed during this element, in order; may repeat.
    std::vector<Tricks::GrabTypes> Grabs;

    TrickElementType Type() const override { return TrickElementType::Air; }
    void AppendTitle(std::string& out) const override;
    std::string ToString() const override;
    std::unique_ptr<TrickElement> Clone() const override;
};

/// One rail slide.
class SlidingElement final : public TrickElement {
public:
    /// The slide; one of the five real slides in recorded data.
    Tricks::RailSlidingTypes Sliding = Tricks::RailSlidingTypes::None;
    /// The rider approached the rail front side.
    bool IsFromFace = false;

    TrickElementType Type() const override { return TrickElementType::Sliding; }
    void AppendTitle(std::string& out) const override;
    std::string ToString() const override;
    std::unique_ptr<TrickElement> Clone() const override;
};

/// A stance switch.
class SwitchElement final : public TrickElement {
public:
    TrickElementType Type() const override { return TrickElementType::Switch; }
    void AppendTitle(std::string& out) const override;
    std::string ToString() const override;
    std::unique_ptr<TrickElement> Clone() const override;
};

/// A base element, for tests and tools that must show how one behaves.
std::unique_ptr<TrickElement> MakeBaseTrickElement();

} // namespace Game::Model
