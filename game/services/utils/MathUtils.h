#pragma once
// Game::Services::Utils::MathUtils — angles, percentages, a Bezier curve and random
// numbers. Random draws take the generator from the caller, so results
// repeat under a fixed seed. Pure; any thread.
#include <cmath>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <vector>

namespace Game::Services::Utils {

struct Point2 {
    float x = 0.0f;
    float y = 0.0f;
};

struct MathUtils {
    /// +360 below -360, then -360 above 360, then clamped to [min, max].
    static float ClampAngle(float angle, float min, float max);
    /// Absolute value.
    static int Abs(int value) { return std::abs(value); }
    /// Component-wise absolute value of any x, y, z vector.
    template <class V>
    static V AbsVector(V v)
    {
        v.x = std::fabs(v.x);
        v.y = std::fabs(v.y);
        v.z = std::fabs(v.z);
        return v;
    }

    // --- Percentages -------------------------------------------------------
    /// target x percent x 0.01 + target.
    static float AddPercent(float target, float percent) { return target * percent * 0.01f + target; }
    /// target + target x percent x (-0.01).
    static float SubstractPercent(float target, float percent) { return target + target * percent * -0.01f; }
    /// value x percent x 0.01.
    static float CalcPercentValue(float value, float percent) { return value * percent * 0.01f; }
    /// target / 100.
    static float CalcPercent(float target) { return target / 100.0f; }
    /// current / max x 100; 0 when max is 0.
    static float GetPercent(int current, float max);

    /// Points of the quadratic Bezier p0, p1, p2 for t = 0, step, 2 step ...
    /// while t <= 1, t summed step by step. Throws for a step that is not positive.
    static std::vector<Point2> GetBezierQuadraticPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                                        float step);

    // --- Random ------------------------------------------------------------
    /// A uniform integer in [min, max) other than previousRandom; throws when
    /// the range holds no other value (drawing again would never end).
    template <class Generator>
    static int GetUniqRandomNumber(int min, int max, int previousRandom, Generator& random)
    {
        if (max - min < 1 || (max - min == 1 && min == previousRandom)) {
            throw std::invalid_argument("GetUniqRandomNumber: the range holds no other value");
        }
        std::uniform_int_distribution<int> draw(min, max - 1);
        int value = draw(random);
        while (value == previousRandom) {
            value = draw(random);
        }
        return value;
    }
    /// A uniform float in [min, max] other than previousRandom; throws for a
    /// range that is that one value.
    template <class Generator>
    static float GetUniqRandomNumber(float min, float max, float previousRandom, Generator& random)
    {
        if (min == max && min == previousRandom) {
            throw std::invalid_argument("GetUniqRandomNumber: the range holds no other value");
        }
        std::uniform_real_distribution<float> draw(min, std::nextafter(max, max + 1.0f));
        float value = draw(random);
        while (value == previousRandom) {
            value = draw(random);
        }
        return value;
    }
};

} // namespace Game::Services::Utils
