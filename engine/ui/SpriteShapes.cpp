/*
 * Rasterises shapes into byte masks by measuring, at each pixel's centre, the signed distance to
 * the shape's edge. Distances are negative inside; Coverage turns them into 0..1 and Byte into
 * 0..255. RoundedRectMask uses one box, while ShapeMask asks ElementDistance about each element
 * and combines the results in list order.
 */
#include "engine/ui/SpriteShapes.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Engine::UI {

namespace {

using Math::Vec2;

// Signed distance from p to a rounded box centred at c with half size h and corner r (negative inside).
float RoundedBoxDistance(Vec2 p, Vec2 c, Vec2 h, float r)
{
    // A corner cannot be rounder than half the shorter side; a larger radius turns the box into a
    // pill.
    r = std::min({r, h.x, h.y});
    const Vec2 q = glm::abs(p - c) - h + Vec2(r);
    // The first term measures from outside the inner box, the second is the negative depth within
    // it. For a 64 x 64 box with r = 24, p = (0.5, 0.5) gives q = (23.5, 23.5) and about 33.2 - 24
    // = 9.2, well outside.
    return glm::length(glm::max(q, Vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b)
{
    const Vec2 ab = b - a;
    const float lengthSquared = glm::dot(ab, ab);
    // Two equal points would divide by zero; t = 0 then measures to that point.
    const float t = lengthSquared > 0.0f ? std::clamp(glm::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + t * ab));
}

// Even-odd inside test with the distance to the nearest edge: signed distance of a polygon.
float PolygonDistance(Vec2 p, const std::vector<Vec2>& points)
{
    float distance = 1e9f;
    bool inside = false;
    const std::size_t n = points.size();
    // j trails i and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Vec2 a = points[i];
        const Vec2 b = points[j];
        distance = std::min(distance, SegmentDistance(p, a, b));
        // Horizontal edges fail the first test, so the division is never by zero. The one-sided
        // comparison counts a shared corner once: in the triangle (30, 20), (78, 48), (30, 76),
        // point (40, 48) crosses only the lower slanted edge, hence inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -distance : distance;
}

float PolylineDistance(Vec2 p, const std::vector<Vec2>& points, bool closed, float halfWidth)
{
    float distance = 1e9f;
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        distance = std::min(distance, SegmentDistance(p, points[i], points[i + 1]));
    if (closed && points.size() > 2)
        distance = std::min(distance, SegmentDistance(p, points.back(), points.front()));
    // A single point has no segment and becomes a disc of halfWidth.
    if (points.size() == 1)
        distance = glm::length(p - points.front());
    return distance - halfWidth;
}

float ElementDistance(Vec2 p, const ShapeElement& e)
{
    switch (e.Type) {
    case ShapeElement::Kind::Fill:
        // Too few points give a huge distance, hence zero coverage: the element neither draws nor
        // cuts.
        return e.Points.size() >= 3 ? PolygonDistance(p, e.Points) : 1e9f;
    case ShapeElement::Kind::Stroke:
        return e.Points.empty() ? 1e9f : PolylineDistance(p, e.Points, e.Closed, e.Width * 0.5f);
    case ShapeElement::Kind::Dot:
        return glm::length(p - e.Centre) - e.Radius;
    case ShapeElement::Kind::Ring:
        // Radius 20 and width 4 fill the band from 18 to 22.
        return std::abs(glm::length(p - e.Centre) - e.Radius) - e.Width * 0.5f;
    case ShapeElement::Kind::Box: {
        if (e.Points.size() < 2)
            return 1e9f;
        const Vec2 lo = glm::min(e.Points[0], e.Points[1]);
        const Vec2 hi = glm::max(e.Points[0], e.Points[1]);
        return RoundedBoxDistance(p, (lo + hi) * 0.5f, (hi - lo) * 0.5f, e.Radius);
    }
    }
    return 1e9f;
}

// One pixel of anti-aliasing ramp centred on the edge.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

std::uint8_t Byte(float coverage) { return static_cast<std::uint8_t>(std::lround(coverage * 255.0f)); }

} // namespace

CoverageMask RoundedRectMask(int width, int height, float radius, float stroke)
{
    CoverageMask mask{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
    const Vec2 half(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float d = RoundedBoxDistance(p, half, half, radius);
            // Keeps the outline inside the edge, where the mask cannot clip it: with stroke 4, d =
            // 0 and d = -4 both become 0, and d = -2 stays -2.
            if (stroke > 0.0f)
                d = std::abs(d + stroke * 0.5f) - stroke * 0.5f;
            mask.Pixels[static_cast<std::size_t>(y * width + x)] = Byte(Coverage(d));
        }
    }
    return mask;
}

CoverageMask ShapeMask(int width, int height, const std::vector<ShapeElement>& elements)
{
    CoverageMask mask{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width * height))};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            float value = 0.0f;
            for (const ShapeElement& element : elements) {
                const float c = Coverage(ElementDistance(p, element));
                // Taking the maximum keeps overlapping soft edges from adding up. A cut scales
                // what is there so far, so 1.0 cut by 0.25 leaves 0.75, and a cut placed first
                // does nothing.
                value = element.Cut ? value * (1.0f - c) : std::max(value, c);
            }
            mask.Pixels[static_cast<std::size_t>(y * width + x)] = Byte(value);
        }
    }
    return mask;
}

} // namespace Engine::UI
