#pragma once
// Engine::Render UI 2D vocabulary shared by the batcher, the text layout and
// the UI toolkit built on them.
//
// UI space is screen pixels with the origin at the top-left corner, X to the
// right and Y down: what the pointer input reports (engine/platform/InputTypes.h)
// and what a phone's touch screen calls its coordinates. Colours are RGBA, 0..1,
// not premultiplied.
#include "engine/math/Types.h"

#include <algorithm>

namespace Engine::Render {

/// An axis-aligned rectangle in UI pixels; X, Y is the top-left corner.
struct UiRect {
    float X = 0.0f;
    float Y = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    float Right() const { return X + Width; }
    float Bottom() const { return Y + Height; }
    /// Whether the rectangle covers no area.
    bool Empty() const { return Width <= 0.0f || Height <= 0.0f; }
    /// The overlap of two rectangles (empty when they do not meet).
    UiRect Intersect(const UiRect& other) const
    {
        const float left = std::max(X, other.X);
        const float top = std::max(Y, other.Y);
        const float right = std::min(Right(), other.Right());
        const float bottom = std::min(Bottom(), other.Bottom());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
    bool operator==(const UiRect&) const = default;
};

} // namespace Engine::Render
