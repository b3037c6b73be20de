// The composite shapes of UiBatcher: nine-slice panels, filled images and text.
#include "engine/render/ui2d/UiBatcher.h"

#include "engine/render/text/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

namespace {
constexpr float c_tau = 6.28318530717958647692f;

// Gives the unit vector from the centre towards the middle of the side where a radial sweep
// starts. Y points down, so Top is negative Y. Left leaves the switch and shares the final return.
Math::Vec2 OriginDirection(UiFillOrigin origin)
{
    switch (origin) {
    case UiFillOrigin::Top:
        return {0.0f, -1.0f};
    case UiFillOrigin::Right:
        return {1.0f, 0.0f};
    case UiFillOrigin::Bottom:
        return {0.0f, 1.0f};
    case UiFillOrigin::Left:
        break;
    }
    return {-1.0f, 0.0f};
}
} // namespace

// Cuts the rectangle and its texture region at the same four border lines and draws the nine
// cells. Corners keep the size the borders give them, edges stretch along one axis and the centre
// along both.
void UiBatcher::DrawNineSlice(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const UiBorders& borders,
                              const Math::Vec4& colour, float borderScale)
{
    if (rect.Empty())
        return;
    float left = borders.Left * borderScale, right = borders.Right * borderScale;
    float top = borders.Top * borderScale, bottom = borders.Bottom * borderScale;
    // A panel smaller than its two borders shows them shrunk alike rather
    // than overlapping.
    if (left + right > rect.Width) {
        // The divisor exceeds rect.Width, which is above zero after the Empty check. Borders of 20
        // and 20 on a panel 30 wide get factor 0.75, so each becomes 15 and the middle column is
        // zero wide.
        const float factor = rect.Width / (left + right);
        left *= factor;
        right *= factor;
    }
    if (top + bottom > rect.Height) {
        const float factor = rect.Height / (top + bottom);
        top *= factor;
        bottom *= factor;
    }
    // Borders are in texture pixels and uv is normalised, so these convert one to the other; max
    // keeps a zero-sized texture from dividing by zero.
    const float du = 1.0f / static_cast<float>(std::max(1, texture.Width));
    const float dv = 1.0f / static_cast<float>(std::max(1, texture.Height));
    const std::array<float, 4> xs{rect.X, rect.X + left, rect.Right() - right, rect.Right()};
    const std::array<float, 4> ys{rect.Y, rect.Y + top, rect.Bottom() - bottom, rect.Bottom()};
    // Texture cuts use the unscaled borders: borderScale and the shrinking above change only the
    // size on screen, so the whole corner art still shows.
    const std::array<float, 4> us{uv.X, uv.X + borders.Left * du, uv.Right() - borders.Right * du, uv.Right()};
    const std::array<float, 4> vs{uv.Y, uv.Y + borders.Top * dv, uv.Bottom() - borders.Bottom * dv, uv.Bottom()};
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 3; ++i)
            AddQuad({xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                    {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, texture, colour);
}

// Shows the given fraction of an image, as progress bars and cooldowns need. Zero or less draws
// nothing, and amounts above one count as one.
void UiBatcher::DrawFilled(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const UiFill& fill,
                           const Math::Vec4& colour)
{
    const float amount = std::clamp(fill.Amount, 0.0f, 1.0f);
    if (amount <= 0.0f || rect.Empty())
        return;
    if (fill.Method == UiFillMethod::Radial360) {
        DrawRadial(rect, texture, uv, fill, colour);
        return;
    }
    UiRect part{rect.X, rect.Y, rect.Width * amount, rect.Height};
    // Position and texture shrink by the same fraction, so the image is uncovered rather than
    // squashed.
    UiRect partUv{uv.X, uv.Y, uv.Width * amount, uv.Height};
    // Right keeps the right edge fixed. With X 100, width 200 and amount 0.25 the part is 50 wide
    // and starts at 250; other origins keep the left edge.
    if (fill.Origin == UiFillOrigin::Right) {
        part.X = rect.Right() - part.Width;
        partUv.X = uv.Right() - partUv.Width;
    }
    AddQuad(part, partUv, texture, colour);
}

// Covers the swept sector with triangles from the centre to the rectangle's outline. It relies on
// DrawFilled having turned away empty rectangles, since toPoint divides by width and height.
void UiBatcher::DrawRadial(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const UiFill& fill,
                           const Math::Vec4& colour)
{
    const float amount = std::clamp(fill.Amount, 0.0f, 1.0f);
    if (amount >= 1.0f) {
        AddQuad(rect, uv, texture, colour);
        return;
    }
    const Math::Vec2 centre(rect.X + rect.Width * 0.5f, rect.Y + rect.Height * 0.5f);
    const Math::Vec2 half(rect.Width * 0.5f, rect.Height * 0.5f);
    const Math::Vec2 start = OriginDirection(fill.Origin);
    // Screen Y points down, so a positive rotation turns clockwise on screen.
    const float turn = fill.Clockwise ? 1.0f : -1.0f;
    // Rotates the start direction by angle and extends it to the first side it meets, which is the
    // smaller of the two distances. For half sizes 50 and 20 and direction (0.6, 0.8) these are
    // 83.3 and 25, giving (15, 20) from the centre. The huge value stands for a side the ray runs
    // parallel to; a unit vector cannot have both components near zero.
    const auto boundary = [&](float angle) {
        const float c = std::cos(angle * turn), s = std::sin(angle * turn);
        const Math::Vec2 d(start.x * c - start.y * s, start.x * s + start.y * c);
        const float tx = std::abs(d.x) > 1e-6f ? half.x / std::abs(d.x) : 1e30f;
        const float ty = std::abs(d.y) > 1e-6f ? half.y / std::abs(d.y) : 1e30f;
        return centre + d * std::min(tx, ty);
    };
    // Texture coordinates follow the position within the rectangle, so the image stays still while
    // the sweep uncovers it.
    const auto toPoint = [&](Math::Vec2 p) {
        const Math::Vec2 t((p.x - rect.X) / rect.Width, (p.y - rect.Y) / rect.Height);
        return Point{p, {uv.X + t.x * uv.Width, uv.Y + t.y * uv.Height}};
    };

    // The sweep runs along straight edges between the corners, so it is a fan
    // of triangles broken at every corner it passes.
    const float sweep = amount * c_tau;
    // Room for the start, at most four corners and the end of the sweep.
    std::array<float, 6> angles{};
    int count = 0;
    angles[static_cast<std::size_t>(count++)] = 0.0f;
    std::array<float, 4> corners{};
    int cornerCount = 0;
    for (const Math::Vec2 corner : {Math::Vec2(-half.x, -half.y), Math::Vec2(half.x, -half.y),
                                    Math::Vec2(half.x, half.y), Math::Vec2(-half.x, half.y)}) {
        const float cross = start.x * corner.y - start.y * corner.x;
        // The signed angle from the start direction to the corner, measured in the direction of
        // the sweep because turn flips the cross product. Adding a full turn to negatives gives
        // the distance swept before the corner is reached.
        float angle = std::atan2(turn * cross, glm::dot(start, corner));
        if (angle < 0.0f)
            angle += c_tau;
        corners[static_cast<std::size_t>(cornerCount++)] = angle;
    }
    // Corners are listed from the top left, but the order of passing them depends on origin and
    // direction, and the fan needs rising angles. A square filled clockwise from Top to 0.5 yields
    // 0, 45, 135 and 180 degrees: three triangles.
    std::sort(corners.begin(), corners.end());
    for (float angle : corners)
        if (angle > 0.0f && angle < sweep)
            angles[static_cast<std::size_t>(count++)] = angle;
    angles[static_cast<std::size_t>(count++)] = sweep;

    const Point middle = toPoint(centre);
    for (int i = 0; i + 1 < count; ++i) {
        const std::array<Point, 3> triangle{middle, toPoint(boundary(angles[static_cast<std::size_t>(i)])),
                                            toPoint(boundary(angles[static_cast<std::size_t>(i + 1)]))};
        AddPolygon(triangle.data(), 3, texture, colour);
    }
}

// Turns each glyph's pixel rectangle in the atlas into texture coordinates, using the size in the
// handle passed in, so that handle must describe the texture being drawn. The offset moves the
// finished layout without laying it out again.
void UiBatcher::DrawText(const TextLayout& layout, const UiTexture& atlas, Math::Vec2 offset)
{
    const float du = 1.0f / static_cast<float>(std::max(1, atlas.Width));
    const float dv = 1.0f / static_cast<float>(std::max(1, atlas.Height));
    for (const TextQuad& quad : layout.Quads) {
        const UiRect rect{quad.Rect.X + offset.x, quad.Rect.Y + offset.y, quad.Rect.Width, quad.Rect.Height};
        const UiRect uv{static_cast<float>(quad.Source.X) * du, static_cast<float>(quad.Source.Y) * dv,
                        static_cast<float>(quad.Source.Width) * du, static_cast<float>(quad.Source.Height) * dv};
        AddQuad(rect, uv, atlas, quad.Colour);
    }
}

} // namespace Engine::Render
