#pragma once
// Engine::UI sprite shapes — coverage masks drawn from simple vector
// descriptions: rounded rectangles (panels, pills, buttons), circles and rings,
// and icons made of filled polygons, stroked lines and dots.
//
// Each mask is one byte of coverage per pixel, anti-aliased by the signed
// distance to the shape's edge (one pixel of ramp), so icons stay clean at
// the size they are baked at. Masks go into the UI font's glyph atlas and
// are drawn tinted, which lets a whole screen of panels, icons and labels
// share one texture and a handful of draw calls.
//
// CPU only, no GL; main thread (called while sprite sheets load).
#include "engine/math/Types.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

/// One piece of an icon. Points are in the sprite's pixels, origin top-left, Y down.
struct ShapeElement {
    enum class Kind : std::uint8_t {
        Fill,   ///< a closed polygon
        Stroke, ///< a polyline of Width pixels (Closed joins the last point to the first)
        Dot,    ///< a disc at Centre with Radius
        Ring,   ///< a circle outline at Centre, Radius, Width
        Box,    ///< a rounded rectangle from Points[0] (top-left) to Points[1], corner Radius
    };
    Kind Type = Kind::Fill;
    std::vector<Math::Vec2> Points;
    Math::Vec2 Centre{0.0f};
    float Radius = 0.0f;
    float Width = 1.0f;
    bool Closed = false;
    bool Cut = false; ///< removes its area from what is drawn before it
};

struct CoverageMask {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels; ///< Width × Height, top row first

    std::uint8_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y * Width + x)]; }
};

/// A rounded rectangle filling the mask; stroke > 0 draws only an outline that wide.
CoverageMask RoundedRectMask(int width, int height, float radius, float stroke = 0.0f);
/// The union (and cuts) of the elements, in order.
CoverageMask ShapeMask(int width, int height, const std::vector<ShapeElement>& elements);

} // namespace Engine::UI
