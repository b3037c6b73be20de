/*
 * Builds the load-time rules as small closures, plus the text helpers that put a rejected value
 * into the complaint. Each factory returns a function that gives nullopt for a good value and
 * otherwise a message naming the accepted range and the value received. Bounds are captured by
 * value, so a rule stays usable after its factory returns. Nothing is shared between rules.
 */
#include "engine/core/data/Checks.h"

#include <charconv>

namespace Engine::Core::Checks {
namespace {

// Takes a vector, unlike the public Finite() without arguments that builds a rule; the argument
// picks the overload in the calls below.
bool Finite(const Math::Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

} // namespace

std::string Describe(double value)
{
    // NaN and infinity get words first, because neither passes the whole-number test below and
    // to_chars would print them as bare "nan" or "inf".
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return "a number beyond the float range";
    }
    // Whole numbers as written ("100000", not "1e+05"); others in the shortest
    // form that reads back as the float the file gave.
    if (std::abs(value) < 1e15 && std::trunc(value) == value) {
        // The 1e15 limit keeps the value well inside long long, so the cast is exact; -0.0 comes
        // out as "0".
        return std::to_string(static_cast<long long>(value));
    }
    char text[32];
    // Narrowing back to float drops digits that widening exposed: 0.1f widened is
    // 0.10000000149..., yet prints as "0.1". The shortest float form fits easily in 32 characters.
    const auto end = std::to_chars(text, text + sizeof text, static_cast<float>(value)).ptr;
    return std::string(text, end);
}

std::string Describe(const Math::Vec3& value)
{
    // A bad vector is described by its first non-finite component alone: (1, NaN, 2) gives "NaN",
    // not a bracketed list.
    if (!Finite(value)) {
        for (int i = 0; i < 3; ++i) {
            if (!std::isfinite(value[i])) {
                return Describe(static_cast<double>(value[i]));
            }
        }
    }
    return "[" + Describe(static_cast<double>(value.x)) + ", " + Describe(static_cast<double>(value.y)) + ", " +
           Describe(static_cast<double>(value.z)) + "]";
}

Check<float> Finite()
{
    return [](const float& v) -> std::optional<std::string> {
        if (std::isfinite(v)) {
            return std::nullopt;
        }
        return "expected a finite number, got " + Describe(v);
    };
}

Check<float> Positive()
{
    return [](const float& v) -> std::optional<std::string> {
        // The finite test is needed for infinity, which is above 0; NaN would already fail the
        // comparison.
        if (std::isfinite(v) && v > 0.0f) {
            return std::nullopt;
        }
        return "expected a finite number above 0, got " + Describe(v);
    };
}

Check<float> AtLeast(float minimum)
{
    return [minimum](const float& v) -> std::optional<std::string> {
        // The bound itself passes: with a minimum of 0.5, the value 0.5 is fine and 0.25 gives
        // "expected a finite number of at least 0.5, got 0.25".
        if (std::isfinite(v) && v >= minimum) {
            return std::nullopt;
        }
        return "expected a finite number of at least " + Describe(minimum) + ", got " + Describe(v);
    };
}

Check<float> Between(float minimum, float maximum)
{
    return [minimum, maximum](const float& v) -> std::optional<std::string> {
        // Both ends are included, and infinity is refused even if a bound is infinite. A minimum
        // above the maximum would refuse every value.
        if (std::isfinite(v) && v >= minimum && v <= maximum) {
            return std::nullopt;
        }
        return "expected a number from " + Describe(minimum) + " to " + Describe(maximum) + ", got " + Describe(v);
    };
}

Check<int> Between(int minimum, int maximum)
{
    return [minimum, maximum](const int& v) -> std::optional<std::string> {
        if (v >= minimum && v <= maximum) {
            return std::nullopt;
        }
        return "expected " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", got " + std::to_string(v);
    };
}

Check<std::size_t> CountBetween(std::size_t minimum, std::size_t maximum)
{
    return [minimum, maximum](const std::size_t& v) -> std::optional<std::string> {
        // Both ends count as valid: with 1 and 8, a count of 8 passes and 9 gives "expected 1 to
        // 8, got 9".
        if (v >= minimum && v <= maximum) {
            return std::nullopt;
        }
        return "expected " + std::to_string(minimum) + " to " + std::to_string(maximum) + ", got " + std::to_string(v);
    };
}

Check<Math::Vec3> FiniteVector()
{
    return [](const Math::Vec3& v) -> std::optional<std::string> {
        if (Finite(v)) {
            return std::nullopt;
        }
        return "expected finite numbers, got " + Describe(v);
    };
}

Check<Math::Vec3> PositiveVector()
{
    return [](const Math::Vec3& v) -> std::optional<std::string> {
        // One component at or below 0 rejects the whole vector, and the message shows all three:
        // (1, 0, 2) ends in "got [1, 0, 2]".
        if (Finite(v) && v.x > 0.0f && v.y > 0.0f && v.z > 0.0f) {
            return std::nullopt;
        }
        return "expected finite numbers above 0, got " + Describe(v);
    };
}

} // namespace Engine::Core::Checks
