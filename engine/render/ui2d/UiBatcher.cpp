/*
 * Collects convex shapes as clipped, coloured triangles and orders them into draw calls. Each
 * shape passes through AddPolygon, which cuts it to the top of the clip stack, then appends its
 * vertices and indices to the current segment, a run of indices with one texture and one canvas
 * order. Finish sorts the segments rather than the triangles, copies their indices in that order
 * and merges neighbours that share a texture. Begin must come before the first draw of a frame,
 * Finish after the last.
 */
#include "engine/render/ui2d/UiBatcher.h"

#include <algorithm>
#include <cmath>

namespace Engine::Render {

namespace {
// A busy screen (a shop page with a scroll list of items and labels) stays
// well within these; they only set the starting capacity.
constexpr std::size_t c_vertexReserve = 8192;
constexpr std::size_t c_segmentReserve = 256;
constexpr std::size_t c_clipReserve = 16;

// Clamps first, since an out-of-range value wouldn't fit a byte, then rounds to the nearest step:
// 0.5 becomes 128.
std::array<std::uint8_t, 4> ToBytes(const Math::Vec4& colour)
{
    std::array<std::uint8_t, 4> bytes{};
    for (int i = 0; i < 4; ++i)
        bytes[static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(std::lround(std::clamp(colour[i], 0.0f, 1.0f) * 255.0f));
    return bytes;
}
} // namespace

UiBatcher::UiBatcher()
{
    _vertices.reserve(c_vertexReserve);
    // A quad has 4 vertices and 6 indices, hence the ratio of 3 to 2.
    _indices.reserve(c_vertexReserve * 3 / 2);
    _sorted.reserve(c_vertexReserve * 3 / 2);
    _segments.reserve(c_segmentReserve);
    _drawCalls.reserve(c_segmentReserve);
    _clips.reserve(c_clipReserve);
}

// The solid source is left alone, so it carries over from frame to frame.
void UiBatcher::Begin()
{
    _vertices.clear();
    _indices.clear();
    _sorted.clear();
    _segments.clear();
    _drawCalls.clear();
    _clips.clear();
    _sortOrder = 0;
    _newSegment = true;
    _groupAlpha = 1.0f;
}

void UiBatcher::SetCanvas(int sortOrder)
{
    // A segment has a single sort order, so a changed order has to start a new one even if the
    // texture stays the same.
    if (sortOrder != _sortOrder)
        _newSegment = true;
    _sortOrder = sortOrder;
}

void UiBatcher::PushClip(const UiRect& rect)
{
    // Stores the intersection with the enclosing clip, so the top entry alone is the whole
    // effective clip and popping restores the outer one.
    _clips.push_back(_clips.empty() ? rect : _clips.back().Intersect(rect));
}

void UiBatcher::PopClip()
{
    // A pop without a matching push does nothing.
    if (!_clips.empty())
        _clips.pop_back();
}

void UiBatcher::SetSolidSource(const UiTexture& texture, const UiRect& uv)
{
    _solidTexture = texture;
    _solidUv = uv;
}

// Only the last segment can grow, because its indices end where _indices ends. The returned
// reference holds until the next segment is added, which may move the vector's storage.
UiBatcher::Segment& UiBatcher::SegmentFor(const UiTexture& texture)
{
    if (_newSegment || _segments.empty() || !_segments.back().Texture.SameAs(texture)) {
        Segment segment;
        segment.SortOrder = _sortOrder;
        segment.Sequence = static_cast<std::uint32_t>(_segments.size());
        segment.Texture = texture;
        segment.FirstIndex = static_cast<std::uint32_t>(_indices.size());
        _segments.push_back(segment);
        _newSegment = false;
    }
    return _segments.back();
}

// Expects at least three points of a convex outline in order. Cutting a convex shape by one edge
// adds at most one point, so a quad ends with at most 8, within c_maxPolygon.
void UiBatcher::AddPolygon(const Point* points, int count, const UiTexture& texture, const Math::Vec4& colour)
{
    // Sutherland-Hodgman against each edge of the clip rectangle. Every shape
    // the batcher makes is convex, and so is what is left of it.
    std::array<Point, c_maxPolygon> bufferA;
    std::array<Point, c_maxPolygon> bufferB;
    const Point* polygon = points;
    if (!_clips.empty()) {
        const UiRect& clip = _clips.back();
        if (clip.Empty())
            return;
        Math::Vec2 low = points[0].Position, high = points[0].Position;
        for (int i = 1; i < count; ++i) {
            low = glm::min(low, points[i].Position);
            high = glm::max(high, points[i].Position);
        }
        // Bounds that only touch the clip's edge count as outside, as nothing of the shape would
        // show.
        if (high.x <= clip.X || high.y <= clip.Y || low.x >= clip.Right() || low.y >= clip.Bottom())
            return;
        // Shapes wholly inside skip the cutting and are stored straight from the caller's points.
        if (low.x < clip.X || low.y < clip.Y || high.x > clip.Right() || high.y > clip.Bottom()) {
            // Even numbers are limits on x, odd ones on y; the first two are lower limits, the
            // last two upper.
            const std::array<std::pair<int, float>, 4> edges{
                {{0, clip.X}, {1, clip.Y}, {2, clip.Right()}, {3, clip.Bottom()}}};
            const Point* in = points;
            Point* out = bufferA.data();
            for (const auto& [edge, limit] : edges) {
                const auto inside = [edge = edge, limit = limit](const Point& p) {
                    const float value = edge % 2 == 0 ? p.Position.x : p.Position.y;
                    return edge < 2 ? value >= limit : value <= limit;
                };
                int produced = 0;
                for (int i = 0; i < count; ++i) {
                    const Point& a = in[i];
                    const Point& b = in[(i + 1) % count];
                    const bool aIn = inside(a);
                    const bool bIn = inside(b);
                    if (aIn && produced < c_maxPolygon)
                        out[produced++] = a;
                    if (aIn != bIn && produced < c_maxPolygon) {
                        const float av = edge % 2 == 0 ? a.Position.x : a.Position.y;
                        const float bv = edge % 2 == 0 ? b.Position.x : b.Position.y;
                        // The ends lie on different sides of the limit, so bv - av can't be 0.
                        // From x = 10 to 30 with the limit at 15, t is 0.25 and the UV moves a
                        // quarter of the way too.
                        const float t = (limit - av) / (bv - av);
                        Point cut{glm::mix(a.Position, b.Position, t), glm::mix(a.Uv, b.Uv, t)};
                        // Exactly on the edge, so clipped neighbours meet without a seam.
                        (edge % 2 == 0 ? cut.Position.x : cut.Position.y) = limit;
                        out[produced++] = cut;
                    }
                }
                count = produced;
                if (count < 3)
                    return;
                in = out;
                // The two buffers swap roles, so a pass never writes over the points it is
                // reading.
                out = out == bufferA.data() ? bufferB.data() : bufferA.data();
            }
            polygon = in;
        }
    }

    // Looked up only after clipping, so a hidden shape neither opens a segment nor breaks up a
    // batch.
    Segment& segment = SegmentFor(texture);
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    Math::Vec4 faded = colour;
    faded.a *= _groupAlpha;
    const auto bytes = ToBytes(faded);
    const std::uint8_t coverage = texture.Coverage ? 255 : 0;
    for (int i = 0; i < count; ++i)
        _vertices.push_back({polygon[i].Position, polygon[i].Uv, bytes, coverage, {0, 0, 0}});
    // A fan around the first point, valid because the outline is convex; a quad gives 0,1,2 and
    // 0,2,3.
    for (int i = 1; i + 1 < count; ++i) {
        _indices.push_back(base);
        _indices.push_back(base + static_cast<std::uint32_t>(i));
        _indices.push_back(base + static_cast<std::uint32_t>(i + 1));
    }
    segment.IndexCount = static_cast<std::uint32_t>(_indices.size()) - segment.FirstIndex;
}

void UiBatcher::AddQuad(const UiRect& rect, const UiRect& uv, const UiTexture& texture, const Math::Vec4& colour)
{
    if (rect.Empty())
        return;
    const std::array<Point, 4> corners{{
        {{rect.X, rect.Y}, {uv.X, uv.Y}},
        {{rect.Right(), rect.Y}, {uv.Right(), uv.Y}},
        {{rect.Right(), rect.Bottom()}, {uv.Right(), uv.Bottom()}},
        {{rect.X, rect.Bottom()}, {uv.X, uv.Bottom()}},
    }};
    AddPolygon(corners.data(), 4, texture, colour);
}

void UiBatcher::DrawRect(const UiRect& rect, const Math::Vec4& colour)
{
    AddQuad(rect, _solidUv, _solidTexture, colour);
}

void UiBatcher::DrawImage(const UiRect& rect, const UiTexture& texture, const UiRect& uv, const Math::Vec4& colour)
{
    AddQuad(rect, uv, texture, colour);
}

void UiBatcher::Finish()
{
    // std::sort doesn't keep equal elements in order, so Sequence preserves submission order
    // within a canvas order. Afterwards the last segment may not be the last one submitted, so
    // further draws need a Begin first.
    std::sort(_segments.begin(), _segments.end(), [](const Segment& a, const Segment& b) {
        return a.SortOrder != b.SortOrder ? a.SortOrder < b.SortOrder : a.Sequence < b.Sequence;
    });
    _sorted.clear();
    _drawCalls.clear();
    for (const Segment& segment : _segments) {
        if (segment.IndexCount == 0)
            continue;
        // Compares with the previous call after sorting, so segments of different canvases can
        // merge as well.
        if (_drawCalls.empty() || !_drawCalls.back().Texture.SameAs(segment.Texture))
            _drawCalls.push_back({segment.Texture, static_cast<std::uint32_t>(_sorted.size()), 0});
        // Only indices are copied; the vertices stay in submission order, and the indices still
        // point at them.
        _sorted.insert(_sorted.end(), _indices.begin() + segment.FirstIndex,
                       _indices.begin() + segment.FirstIndex + segment.IndexCount);
        _drawCalls.back().IndexCount += segment.IndexCount;
    }
}

} // namespace Engine::Render
