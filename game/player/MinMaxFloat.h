#pragma once
// A named float interval with exact comparisons, authored in the rider's
// tuning (turn limits, clean-landing flip range, failed-spin ranges).
//
// Every comparison is a building block of some rule elsewhere, so each keeps
// its exact boundary behaviour, odd names included. Immutable after loading;
// read from the main thread.
#include <string>

namespace Game::Player {

class MinMaxFloat {
public:
    MinMaxFloat() = default;
    MinMaxFloat(std::string name, float min, float max);

    // --- Tests --------------------------------------------------------------
    /// min < v < max.
    bool IsWithinRange(float v) const { return _min < v && v < _max; }
    /// min <= v <= max.
    bool IsInRange(float v) const { return _min <= v && v <= _max; }
    /// min < v <= max: despite the name the minimum is excluded and the maximum included.
    bool InInRangeIncludeMin(float v) const { return _min < v && v <= _max; }
    /// v < min or v > max.
    bool IsOutOfRange(float v) const { return v < _min || v > _max; }
    /// v <= min.
    bool IsMinimum(float v) const { return v <= _min; }
    /// v >= max.
    bool IsMaximum(float v) const { return v >= _max; }

    // --- Values -------------------------------------------------------------
    /// v limited to [min, max].
    float Clamp(float v) const;
    float Min() const { return _min; }
    float Max() const { return _max; }
    /// Editor label; no rule reads it.
    const std::string& Name() const { return _name; }

private:
    float _min = 0.0f;
    float _max = 0.0f;
    std::string _name;
};

} // namespace Game::Player
