#pragma once
// Engine::Core::Checks — load-time rules for property values.
//
// A registered property may carry a rule; the loader applies it right after
// reading the value, so a value that would give a frozen or NaN body, or ask a
// generator for unbounded memory, fails the load with the file and the field
// ("objects[2].components[0].mass: expected a finite number above 0, got 0")
// instead of being logged and ignored once the scene runs. Rules are plain
// functions of the value: nullopt when it is fine, else what was expected.
// Pure; any thread.
#include "engine/math/Types.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace Engine::Core {

/// A rule for values of type V: nullopt when fine, else the complaint.
template <class V>
using Check = std::function<std::optional<std::string>(const V&)>;

namespace Checks {

/// A number as messages show it; out-of-range floats read from JSON arrive as infinity.
std::string Describe(double value);
/// A vector as messages show it: [x, y, z].
std::string Describe(const Math::Vec3& value);

/// Any finite number.
Check<float> Finite();
/// A finite number above 0.
Check<float> Positive();
/// A finite number from `minimum` up.
Check<float> AtLeast(float minimum);
/// A finite number within [minimum, maximum].
Check<float> Between(float minimum, float maximum);
/// An integer within [minimum, maximum].
Check<int> Between(int minimum, int maximum);
/// A count within [minimum, maximum].
Check<std::size_t> CountBetween(std::size_t minimum, std::size_t maximum);
/// Three finite components.
Check<Math::Vec3> FiniteVector();
/// Three finite components, each above 0.
Check<Math::Vec3> PositiveVector();

} // namespace Checks
} // namespace Engine::Core
