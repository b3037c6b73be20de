#pragma once
// Parameter checks shared by the mesh generators; internal to engine/render/mesh.
#include <stdexcept>
#include <string>

namespace Engine::Geometry::MeshCheck {

/// Throws std::invalid_argument unless value > 0.
inline void Positive(const char* generator, const char* parameter, float value)
{
    if (!(value > 0.0f))
        throw std::invalid_argument(std::string(generator) + ": " + parameter + " must be greater than 0, got "
                                    + std::to_string(value));
}

/// Throws std::invalid_argument unless value >= minimum.
inline void AtLeast(const char* generator, const char* parameter, int value, int minimum)
{
    if (value < minimum)
        throw std::invalid_argument(std::string(generator) + ": " + parameter + " must be at least "
                                    + std::to_string(minimum) + ", got " + std::to_string(value));
}

} // namespace Engine::Geometry::MeshCheck
