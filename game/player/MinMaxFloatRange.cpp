/*
 * Counts how many intervals hold a value, both ends included; overlapping intervals each count,
 * and an empty list gives zero.
 */
#include "game/player/MinMaxFloatRange.h"

#include <utility>

namespace Game::Player {

MinMaxFloatRange::MinMaxFloatRange(std::vector<MinMaxFloat> ranges) : _ranges(std::move(ranges)) {}

int MinMaxFloatRange::InternalCheckCount(float v) const
{
    int count = 0;
    for (const MinMaxFloat& range : _ranges)
        count += range.IsInRange(v) ? 1 : 0;
    return count;
}

} // namespace Game::Player
