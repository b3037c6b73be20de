#pragma once
// Seeded random numbers that come out the same on every platform.
//
// The standard distributions differ between libstdc++ and Android's libc++,
// so a scripted ride would not replay bit for bit; this generator (PCG32) and
// its mappings are our own. Not for cryptography.
#include <cstdint>

namespace Engine::Math {

class Random {
public:
    explicit Random(uint64_t seed = 0x853c49e6748fea9bULL);

    /// Restarts the sequence from seed.
    void Seed(uint64_t seed);
    /// Next raw 32-bit value.
    uint32_t NextUInt();
    /// Uniform float in [0, 1], both ends included.
    float Value();
    /// Uniform integer in [min, max); min when max == min; (max, min] when max < min.
    int Range(int min, int max);
    /// Uniform float in [min, max], both ends included.
    float Range(float min, float max);

    /// The generator shared by game code that has no seed of its own; main thread only.
    static Random& Shared();

private:
    uint32_t Bounded(uint32_t bound);

    uint64_t _state = 0;
};

} // namespace Engine::Math
