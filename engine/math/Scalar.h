#pragma once
// Scalar helpers with the exact semantics the game's formulas were tuned with.
//
// The small differences matter: Lerp clamps t (an unclamped lerp overshoots on
// a slow frame), Sign(0) is +1 (also for -0.0), rounding is half-to-even, and
// MoveTowardsAngle returns the target itself once it is within one step, so a
// snapped trick angle lands on exactly 0 or 180 and never on 359.99998.
#include <cmath>

namespace Engine::Math {

inline constexpr float c_deg2Rad = 0.017453292519943295f;
inline constexpr float c_rad2Deg = 57.29577951308232f;

/// v limited to [min, max].
inline float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
inline int Clamp(int v, int min, int max) { return v < min ? min : (v > max ? max : v); }
/// v limited to [0, 1].
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }

/// a + (b - a) * t with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
/// a + (b - a) * t for any t.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }

/// +1 for zero and positive values (including -0.0), -1 otherwise.
inline float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
inline float Abs(float f) { return std::fabs(f); }

/// Nearest integer value, halves to the even neighbour (12.5 -> 12, 37.5 -> 38).
inline float RoundHalfEven(float f) { return std::nearbyint(f); }
inline int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
/// Smallest integer not below f (prices are rounded up).
inline int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
inline int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }

/// True when a and b differ by no more than float noise at their magnitude.
inline bool Approximately(float a, float b)
{
    const float scale = std::fmax(std::fabs(a), std::fabs(b));
    return std::fabs(b - a) < std::fmax(1e-6f * scale, 1.1920929e-07f * 8.0f);
}

/// Moves current towards target by at most maxDelta; returns target once within reach.
inline float MoveTowards(float current, float target, float maxDelta)
{
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + Sign(target - current) * maxDelta;
}

/// t wrapped into [0, length): Repeat(-10, 360) == 350.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

/// Shortest signed difference from current to target in degrees, in [-180, 180].
inline float DeltaAngle(float current, float target)
{
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f)
        delta -= 360.0f;
    return delta;
}

/// MoveTowards for angles in degrees along the shortest arc. Within one step it
/// returns target itself, not current + delta, so no wrap error creeps in.
inline float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta)
        return target;
    return MoveTowards(current, current + delta, maxDelta);
}

/// An angle in degrees wrapped into [0, 360); never returns 360 itself.
inline float WrapDegrees(float degrees)
{
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f)
        wrapped += 360.0f;
    // -1e-9 + 360 rounds to 360 in float.
    return wrapped >= 360.0f ? 0.0f : wrapped;
}

} // namespace Engine::Math
