/*
 * Steps a 64-bit linear congruential state and scrambles each old state into 32 output bits. The
 * float and integer mappings draw from that one stream, so the order of calls decides which
 * numbers a caller gets.
 */
#include "engine/math/Random.h"

namespace Engine::Math {

Random::Random(uint64_t seed) { Seed(seed); }

void Random::Seed(uint64_t seed)
{
    _state = 0;
    NextUInt();
    _state += seed;
    NextUInt();
}

uint32_t Random::NextUInt()
{
    const uint64_t old = _state;
    _state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    const auto xorShifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<uint32_t>(old >> 59u);
    // The mask turns a left shift of 32, undefined for a 32-bit value, into 0 when rotation is 0.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float Random::Value()
{
    // 24 bits are all a float mantissa holds; dividing by 2^24 - 1 reaches 1.
    return static_cast<float>(NextUInt() >> 8) * (1.0f / 16777215.0f);
}

uint32_t Random::Bounded(uint32_t bound)
{
    // Rejection keeps the result free of modulo bias.
    const uint32_t threshold = (0u - bound) % bound;
    // threshold is 2^32 mod bound: for a bound of 10 it is 6, so draws 0 to 5 are thrown away and
    // the rest split evenly. bound must not be 0.
    for (;;) {
        const uint32_t r = NextUInt();
        if (r >= threshold)
            return r % bound;
    }
}

int Random::Range(int min, int max)
{
    if (max == min)
        return min;
    if (max > min)
        return min + static_cast<int>(Bounded(static_cast<uint32_t>(int64_t(max) - min)));
    // Range(5, 2) gives 3 + Bounded(3), that is 3, 4 or 5.
    return max + 1 + static_cast<int>(Bounded(static_cast<uint32_t>(int64_t(min) - max)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Random& Random::Shared()
{
    static Random shared;
    return shared;
}

} // namespace Engine::Math
