#pragma once
// A list of float intervals tested together: "is the angle in any of them".
// Used for the spin angles that count as a failed landing. Immutable after
// loading; read from the main thread.
#include "game/player/MinMaxFloat.h"

#include <vector>

namespace Game::Player {

class MinMaxFloatRange {
public:
    MinMaxFloatRange() = default;
    explicit MinMaxFloatRange(std::vector<MinMaxFloat> ranges);

    /// True when at least one interval holds v (min <= v <= max); false for no intervals.
    bool IsAnyInRange(float v) const { return InternalCheckCount(v) > 0; }
    /// The intervals in authored order.
    const std::vector<MinMaxFloat>& Ranges() const { return _ranges; }

private:
    int InternalCheckCount(float v) const;

    std::vector<MinMaxFloat> _ranges;
};

} // namespace Game::Player
