#pragma once
// Engine::Render::UiBatcher — the 2D layer under the UI toolkit: textured
// quads, nine-slice panels, filled images (horizontal and radial), text, with
// colours and alpha, clipping rectangles and canvas sort order, collected into
// as few draw calls as the textures allow.
//
// One per UI renderer; main thread. Each frame: Begin, the draws of every
// canvas, Finish; then UiRenderer uploads and draws the result. CPU only, so
// batching is tested without GL. Positions are UI pixels (UiTypes.h).
//
// Draw order: canvases by sort order (lower first, so higher draws on top),
// and within a canvas, and between canvases of equal order, in submission
// order. Consecutive draws with the same texture share a draw call, after the
// canvases are sorted; solid rectangles can sample the glyph atlas's solid
// block (SetSolidSource) so that panels and labels share one texture.
//
// Clipping is done on the CPU: each shape is cut to the clip rectangle (with
// its UVs) before it is stored. A scissor rectangle would need a draw call per
// clip change, and a scroll list clips every item; cutting a quad costs a few
// multiplications, and the clipped items still batch with everything else.
//
// No per-frame allocations once the buffers have grown to a screen's size:
// Begin clears them and keeps their capacity.
#include "engine/render/ui2d/UiTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Engine::Render {

struct TextLayout;

/// The texture a shape samples, as the batcher needs to know it.
struct UiTexture {
    std::uint32_t Id = 0; ///< GL texture name; 0 is the renderer's plain white
    int Width = 1;
    int Height = 1;
    bool Coverage = false; ///< single-channel coverage (the glyph atlas): drawn as white with that alpha

    bool SameAs(const UiTexture& other) const { return Id == other.Id && Coverage == other.Coverage; }
};

/// One vertex as the GPU reads it (24 bytes).
struct UiVertex {
    Math::Vec2 Position;
    Math::Vec2 Uv;
    std::array<std::uint8_t, 4> Colour;
    std::uint8_t Coverage; ///< 255 when the texture is a coverage texture
    std::uint8_t Padding[3];
};

/// Borders of a nine-slice image, in texture pixels.
struct UiBorders {
    float Left = 0.0f;
    float Top = 0.0f;
    float Right = 0.0f;
    float Bottom = 0.0f;
};

enum class UiFillMethod : std::uint8_t { Horizontal, Radial360 };
/// Horizontal fills start at Left or Right; radial fills start pointing at any side.
enum class UiFillOrigin : std::uint8_t { Left, Right, Top, Bottom };

struct UiFill {
    UiFillMethod Method = UiFillMethod::Horizontal;
    UiFillOrigin Origin = UiFillOrigin::Left;
    float Amount = 1.0f;   ///< 0..1
    bool Clockwise = true; ///< radial only, as seen on screen
};

/// A range of Indices() drawn with one texture.
struct UiDrawCall {
    UiTexture Texture;
    std::uint32_t FirstIndex = 0;
    std::uint32_t IndexCount = 0;
};

class UiBatcher {
public:
    UiBatcher();

    // --- Frame ---------------------------------------------------------------
    /// Starts a frame: forgets the last frame's shapes, clips and canvas.
    void Begin();
    /// Sorts by canvas and builds the draw calls; call after the last draw.
    void Finish();

    // --- State ---------------------------------------------------------------
    /// Later draws belong to a canvas of this sort order (0 until set).
    void SetCanvas(int sortOrder);
    /// Later draws are cut to this rectangle, within the current clip.
    void PushClip(const UiRect& rect);
    /// Returns to the clip before the last PushClip.
    void PopClip();
    /// Multiplies the alpha of later draws (a fading group); 1 by default.
    void SetGroupAlpha(float alpha) { _groupAlpha = alpha; }
    /// Where solid rectangles sample plain white (a fully covered texel block); default the white texture.
    void SetSolidSource(const UiTexture& texture, const UiRect& uv);

    // --- Shapes ----------------------------------------------------------------
    /// A rectangle of one colour.
    void DrawRect(const UiRect& rect, const Math::Vec4& colour);
    /// A textured rectangle; uv is the normalised source rectangle (0,0 top-left).
    void DrawImage(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const Math::Vec4& colour);
    /// A panel whose borders keep their size while its middle stretches; borders in texture
    /// pixels, scaled by borderScale, shrunk when the panel is smaller than both borders.
    void DrawNineSlice(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const UiBorders& borders,
                       const Math::Vec4& colour, float borderScale = 1.0f);
    /// An image shown up to a fill amount (progress bars, timers).
    void DrawFilled(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const UiFill& fill,
                    const Math::Vec4& colour);
    /// Laid-out text drawn from its font's atlas texture, moved by offset.
    void DrawText(const TextLayout& layout, const UiTexture& atlas, Math::Vec2 offset = Math::Vec2(0.0f));

    // --- Result ------------------------------------------------------------------
    const std::vector<UiVertex>& Vertices() const { return _vertices; }
    /// Indices in draw order (valid after Finish).
    const std::vector<std::uint32_t>& Indices() const { return _sorted; }
    /// The draw calls (valid after Finish).
    const std::vector<UiDrawCall>& DrawCalls() const { return _drawCalls; }

private:
    static constexpr int c_maxPolygon = 16;

    struct Point {
        Math::Vec2 Position;
        Math::Vec2 Uv;
    };
    struct Segment {
        int SortOrder = 0;
        std::uint32_t Sequence = 0;
        UiTexture Texture;
        std::uint32_t FirstIndex = 0;
        std::uint32_t IndexCount = 0;
    };

    void AddPolygon(const Point* points, int count, const UiTexture& texture, const Math::Vec4& colour);
    void AddQuad(const UiRect& rect, const UiRect& uv, const UiTexture& texture, const Math::Vec4& colour);
    Segment& SegmentFor(const UiTexture& texture);
    void DrawRadial(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const UiFill& fill,
                    const Math::Vec4& colour);

    std::vector<UiVertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sorted;
    std::vector<Segment> _segments;
    std::vector<UiDrawCall> _drawCalls;
    std::vector<UiRect> _clips;
    int _sortOrder = 0;
    bool _newSegment = true;
    float _groupAlpha = 1.0f;
    UiTexture _solidTexture;
    UiRect _solidUv{0.0f, 0.0f, 1.0f, 1.0f};
};

} // namespace Engine::Render
