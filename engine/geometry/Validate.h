#pragma once
// Parameter checks shared by the mesh generators; internal to engine/geometry.
#include <cmath>
#include <stdexcept>
#include <string>

namespace Engine::Geometry::MeshCheck {

/// Throws std::invalid_argument unless value is finite and > 0.
inline void Positive(const char* generator, const char* parameter, float value)
{
    if (!(value > 0.0f))
        throw std::invalid_argument(std::string(generator) + ": " + parameter + " must be greater than 0, got " +
                                    std::to_string(value));
    if (!std::isfinite(value))
        throw std::invalid_argument(std::string(generator) + ": " + parameter + " must be finite, got " +
                                    std::to_string(value));
}

/// Throws std::invalid_argument unless value >= minimum.
inline void AtLeast(const char* generator, const char* parameter, int value, int minimum)
{
    if (value < minimum)
        throw std::invalid_argument(std::string(generator) + ": " + parameter + " must be at least " +
                                    std::to_string(minimum) + ", got " + std::to_string(value));
}

/// Throws std::invalid_argument unless minimum <= value <= maximum (the limits in Limits.h).
inline void Between(const char* generator, const char* parameter, int value, int minimum, int maximum)
{
    AtLeast(generator, parameter, value, minimum);
    if (value > maximum)
        throw std::invalid_argument(std::string(generator) + ": " + parameter + " must be at most " +
                                    std::to_string(maximum) + ", got " + std::to_string(value));
}

} // namespace Engine::Geometry::MeshCheck
