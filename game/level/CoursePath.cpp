/*
 * Turns a distance along the slope, a sideways offset and a height into a position with axes,
 * width and surface. The constructor prepares the running distance and a banked right vector for
 * each point; At finds the segment and blends between its two ends, and Rotation turns the
 * resulting frame into an orientation.
 */
#include "game/level/CoursePath.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Game::Level {

using Engine::Math::Vec3;

namespace {

// The same frame rule as the terrain strip: direction from the neighbours,
// a horizontal right vector, rolled by the point's bank.
Vec3 TangentAt(const std::vector<SlopePoint>& points, std::size_t i)
{
    // The end points use their single neighbouring segment; points between use the line from the
    // one before to the one after.
    const Vec3 previous = points[i == 0 ? 0 : i - 1].Position;
    const Vec3 next = points[i + 1 < points.size() ? i + 1 : i].Position;
    return glm::normalize(next - previous);
}

Vec3 BankedRight(const Vec3& forward, float bank)
{
    Vec3 right = glm::cross(Vec3(0.0f, 1.0f, 0.0f), forward);
    const float length = glm::length(right);
    // A vertical direction has no horizontal right vector, so +X stands in and a division by zero
    // is avoided. With forward +Z, a positive bank raises the right side.
    right = length > 1e-5f ? right / length : Vec3(1.0f, 0.0f, 0.0f);
    return glm::angleAxis(glm::radians(bank), forward) * right;
}

} // namespace

CoursePath::CoursePath(const std::vector<SlopePoint>& points) : _points(points)
{
    if (_points.size() < 2) {
        throw std::invalid_argument("the slope needs at least 2 points");
    }
    _distance.push_back(0.0f);
    for (std::size_t i = 1; i < _points.size(); ++i) {
        const float step = glm::length(_points[i].Position - _points[i - 1].Position);
        if (step < 1e-3f) {
            throw std::invalid_argument("slope points " + std::to_string(i - 1) + " and " + std::to_string(i) +
                                        " are at the same place");
        }
        // Distances strictly increase, which the search and the division in At rely on.
        _distance.push_back(_distance.back() + step);
    }
    for (std::size_t i = 0; i < _points.size(); ++i) {
        _right.push_back(BankedRight(TangentAt(_points, i), _points[i].Bank));
    }
}

SlopeFrame CoursePath::At(float at, float offset, float height) const
{
    at = std::clamp(at, 0.0f, Length());
    const auto next = std::upper_bound(_distance.begin(), _distance.end(), at);
    // With distances 0, 10, 25, at 10 picks segment 1 with t = 0. At 25 the search gives index 2,
    // held to 1, so t = 1 and i + 1 stays valid.
    const std::size_t i = std::min<std::size_t>(
        static_cast<std::size_t>(std::max<std::ptrdiff_t>(next - _distance.begin() - 1, 0)), _points.size() - 2);
    const float t = (at - _distance[i]) / (_distance[i + 1] - _distance[i]);
    const SlopePoint& a = _points[i];
    const SlopePoint& b = _points[i + 1];
    // The strip's vertices at this offset on both rows, then along: the quad's surface.
    const Vec3 onA = a.Position + _right[i] * offset;
    const Vec3 onB = b.Position + _right[i + 1] * offset;
    SlopeFrame frame;
    frame.Width = a.Width + (b.Width - a.Width) * t;
    frame.Surface = t < 0.5f ? a.Surface : b.Surface;
    frame.Forward = glm::normalize(onB - onA);
    frame.Right = glm::normalize(_right[i] + (_right[i + 1] - _right[i]) * t);
    frame.Up = glm::normalize(glm::cross(frame.Forward, frame.Right));
    // The blended right vector need not be perpendicular to Forward, so it is rebuilt from Up;
    // Rotation needs perpendicular unit axes.
    frame.Right = glm::normalize(glm::cross(frame.Up, frame.Forward));
    frame.Position = onA + (onB - onA) * t + frame.Up * height;
    return frame;
}

Engine::Math::Quat CoursePath::Rotation(const SlopeFrame& frame, float yawDegrees) const
{
    // Columns right, up, forward: local +X, +Y, +Z.
    const glm::mat3 basis(frame.Right, frame.Up, frame.Forward);
    // Multiplying the yaw on the right turns about the slope's Up, not the world's; 90 degrees
    // faces local forward along Right.
    return glm::quat_cast(basis) * glm::angleAxis(glm::radians(yawDegrees), Vec3(0.0f, 1.0f, 0.0f));
}

} // namespace Game::Level
