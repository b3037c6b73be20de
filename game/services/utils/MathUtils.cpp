/*
 * Provides the non-template angle, percentage and curve calculations.
 */
#include "game/services/utils/MathUtils.h"

#include <algorithm>

namespace Game::Services::Utils {

float MathUtils::ClampAngle(float angle, float min, float max)
{
    // One turn at most is added or taken off: 400 becomes 40, while 800 becomes 440 and is left to
    // the clamp, which needs min <= max.
    if (angle < -360.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return std::clamp(angle, min, max);
}

float MathUtils::GetPercent(int current, float max)
{
    if (max == 0.0f) {
        return 0.0f;
    }
    return static_cast<float>(current) / max * 100.0f;
}

std::vector<Point2> MathUtils::GetBezierQuadraticPoints(float x0, float y0, float x1, float y1, float x2, float y2,
                                                        float step)
{
    // Written as a negation so that NaN is refused too; a step of 0 would never end the loop.
    if (!(step > 0.0f)) {
        throw std::invalid_argument("GetBezierQuadraticPoints: step must be positive");
    }
    std::vector<Point2> points;
    for (float t = 0.0f; t <= 1.0f; t += step) {
        const float u = 1.0f - t;
        points.push_back({u * u * x0 + 2.0f * t * u * x1 + t * t * x2, u * u * y0 + 2.0f * t * u * y1 + t * t * y2});
    }
    return points;
}

} // namespace Game::Services::Utils
