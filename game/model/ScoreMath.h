#pragma once
// Game::Model score arithmetic — products and sums of the statistics.
//
// Scores and multipliers come from profile.json, which a player can edit, and
// the computed members add them up over a whole career. A product beyond 32
// bits (or NaN) must not reach an undefined float-to-int conversion, nor a
// sum an overflow: both saturate at the int range instead. For every score a
// real ride produces this is plain truncation and addition. Pure; any thread.
#include <cmath>
#include <limits>

namespace Game::Model {

/// `value` truncated toward zero and clamped to the int range; NaN gives 0.
inline int TruncateToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483648.0f) {
        return std::numeric_limits<int>::max();
    }
    if (value < -2147483648.0f) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(value);
}

/// a + b, clamped to the int range.
inline int AddSaturated(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

} // namespace Game::Model
