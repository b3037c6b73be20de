/*
 * Feeds UiBatcher small sets of draws and inspects the vertices, indices and draw calls it leaves
 * behind; no GL context is created here. The tests follow one pattern: Begin, then canvas, clip or
 * alpha state mixed with draws, then Finish, and only then are the results read. State set on the
 * batcher affects the draws after it, so the order of calls within a test is part of what it
 * checks. Two helpers turn the index list back into triangles, one to see draw order and one to
 * measure area.
 */
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui2d/UiBatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace Engine::Render;
using Engine::Math::Vec2;
using Engine::Math::Vec4;

namespace {

const UiTexture c_panels{7, 256, 128, false};
const UiTexture c_icons{8, 64, 64, false};
const UiTexture c_atlas{9, 512, 512, true};
const UiRect c_fullUv{0, 0, 1, 1};
const Vec4 c_white{1, 1, 1, 1};

/// The vertices of every triangle of a draw call, in draw order.
std::vector<UiVertex> CallVertices(const UiBatcher& batch, const UiDrawCall& call)
{
    // Indices are expanded to vertices, so a quad gives six entries and quad n of the call starts
    // at entry 6n.
    std::vector<UiVertex> vertices;
    for (std::uint32_t i = call.FirstIndex; i < call.FirstIndex + call.IndexCount; ++i)
        vertices.push_back(batch.Vertices()[batch.Indices()[i]]);
    return vertices;
}

// Half the absolute cross product per triangle, so winding does not matter. Overlapping triangles
// count twice.
float TriangleArea(const UiBatcher& batch)
{
    float area = 0.0f;
    for (std::size_t i = 0; i + 2 < batch.Indices().size(); i += 3) {
        const Vec2 a = batch.Vertices()[batch.Indices()[i]].Position;
        const Vec2 b = batch.Vertices()[batch.Indices()[i + 1]].Position;
        const Vec2 c = batch.Vertices()[batch.Indices()[i + 2]].Position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

} // namespace

TEST(UiBatcherTest, CanvasesDrawBySortOrderThenSubmissionAndMergeAcrossThem)
{
    UiBatcher batch;
    batch.Begin();
    batch.SetCanvas(5); // a pause popup
    batch.DrawImage({0, 0, 10, 10}, c_panels, c_fullUv, c_white);
    batch.SetCanvas(0); // the head-up display beneath it
    batch.DrawImage({20, 0, 10, 10}, c_icons, c_fullUv, c_white);
    batch.DrawImage({40, 0, 10, 10}, c_panels, c_fullUv, c_white);
    batch.SetCanvas(5);
    batch.DrawImage({60, 0, 10, 10}, c_panels, c_fullUv, c_white);
    batch.Finish();

    // Canvas 0 comes first with icons, then panels. Canvas 5 continues with the same panel
    // texture, so its two quads join the call already open and two calls remain.
    ASSERT_EQ(batch.DrawCalls().size(), 2u);
    EXPECT_TRUE(batch.DrawCalls()[0].Texture.SameAs(c_icons));
    const auto panels = CallVertices(batch, batch.DrawCalls()[1]);
    ASSERT_EQ(panels.size(), 18u); // three quads: HUD panel, then both popup panels
    EXPECT_EQ(panels[0].Position.x, 40);
    EXPECT_EQ(panels[6].Position.x, 0);
    EXPECT_EQ(panels[12].Position.x, 60);
}

TEST(UiBatcherTest, ATextureChangeInsideACanvasIsNeverReordered)
{
    UiBatcher batch;
    batch.Begin();
    // All three images cover the same rectangle, so moving the last next to the first would save a
    // call but change what ends up on top.
    for (const UiTexture& texture : {c_panels, c_icons, c_panels})
        batch.DrawImage({0, 0, 10, 10}, texture, c_fullUv, c_white);
    batch.Finish();
    EXPECT_EQ(batch.DrawCalls().size(), 3u);
}

TEST(UiBatcherTest, TextAndSolidPanelsShareTheAtlasDrawCall)
{
    Font font(Font::c_systemMainFont, {Font::c_systemCjkFont});
    TextLayout label;
    LayOutText(font, "Пауза — 设置", {10, 10, 200, 40}, TextStyle{}, label);
    const UiTexture atlas{9, font.Atlas().Width(), font.Atlas().Height(), true};
    UiBatcher batch;
    batch.Begin();
    const AtlasRegion solid = font.Atlas().SolidRegion();
    // Solid rectangles take their texels from this atlas region, so they use the same texture as
    // the glyphs and can stay in one call with them.
    batch.SetSolidSource(atlas, {solid.X / 512.0f, solid.Y / 512.0f, 1 / 512.0f, 1 / 512.0f});
    batch.DrawRect({0, 0, 220, 60}, {0, 0, 0, 0.5f});
    batch.DrawText(label, atlas);
    batch.DrawRect({0, 58, 220, 2}, {1, 0.8f, 0, 1});
    batch.Finish();
    ASSERT_EQ(batch.DrawCalls().size(), 1u);
    // Six indices for each glyph quad and for each of the two rectangles.
    EXPECT_EQ(batch.DrawCalls()[0].IndexCount, 6u * (label.Quads.size() + 2));
    // Vertices 0 to 3 belong to the background rectangle, so vertex 4 starts the first glyph quad.
    EXPECT_EQ(batch.Vertices()[4].Coverage, 255) << "atlas quads sample coverage";
}

TEST(UiBatcherTest, ClippingCutsShapesAndTheirUvs)
{
    UiBatcher batch;
    batch.Begin();
    batch.PushClip({0, 0, 100, 100});
    batch.PushClip({50, 20, 200, 50}); // nested: the overlap (50, 20)-(100, 70)
    // Spans x 25 to 125 and is cut to 50 to 100, so u runs from (50 - 25) / 100 = 0.25 to 0.75.
    // Vertically 0 to 100 is cut to 20 to 70, giving v from 0.2 to 0.7.
    batch.DrawImage({25, 0, 100, 100}, c_icons, c_fullUv, c_white);
    batch.DrawImage({200, 0, 10, 10}, c_icons, c_fullUv, c_white); // entirely outside
    batch.PopClip();
    batch.DrawImage({90, 90, 20, 20}, c_icons, c_fullUv, c_white);
    batch.PopClip();
    batch.DrawImage({300, 300, 5, 5}, c_icons, c_fullUv, c_white);
    batch.Finish();

    // Three quads of four vertices: the image wholly outside the clip must add none.
    ASSERT_EQ(batch.Vertices().size(), 12u);
    // The bounds start inverted, so the first vertex replaces them.
    Vec2 low(1e9f), high(-1e9f), uvLow(1e9f), uvHigh(-1e9f);
    for (int i = 0; i < 4; ++i) {
        low = glm::min(low, batch.Vertices()[i].Position);
        high = glm::max(high, batch.Vertices()[i].Position);
        uvLow = glm::min(uvLow, batch.Vertices()[i].Uv);
        uvHigh = glm::max(uvHigh, batch.Vertices()[i].Uv);
    }
    EXPECT_EQ(low, Vec2(50, 20));
    EXPECT_EQ(high, Vec2(100, 70));
    EXPECT_FLOAT_EQ(uvLow.x, 0.25f);
    EXPECT_FLOAT_EQ(uvLow.y, 0.2f);
    EXPECT_FLOAT_EQ(uvHigh.x, 0.75f);
    EXPECT_FLOAT_EQ(uvHigh.y, 0.7f);
    // Vertex 6 is the far corner of the second quad: 90 + 20 = 110, cut back to 100 on both axes.
    EXPECT_EQ(batch.Vertices()[6].Position, Vec2(100, 100)) << "the outer clip alone after PopClip";
    EXPECT_EQ(batch.Vertices()[8].Position, Vec2(300, 300)) << "no clip after the last PopClip";
}

TEST(UiBatcherTest, NineSliceKeepsBordersAndShrinksThemInSmallPanels)
{
    // A 64x64 texture with 16-pixel borders.
    const UiBorders borders{16, 16, 16, 16};
    struct Case {
        UiRect Rect;
        std::vector<float> Xs;
    };
    // At width 200 the inner columns lie at 16 and 200 - 16 = 184. At width 20 the borders would
    // need 32, so each shrinks by 20 / 32 to 10 and the middle column has no width.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 200, 100}, {0, 16, 184, 200}},
             {{0, 0, 20, 100}, {0, 10, 10, 20}}, // narrower than both borders: shrunk alike
         }) {
        UiBatcher batch;
        batch.Begin();
        batch.DrawNineSlice(c.Rect, c_icons, c_fullUv, borders, c_white);
        batch.Finish();
        std::vector<float> xs, us;
        for (const UiVertex& vertex : batch.Vertices()) {
            // Only the top edge is sampled, which is enough to see every column once.
            if (vertex.Position.y != 0)
                continue;
            if (std::find(xs.begin(), xs.end(), vertex.Position.x) == xs.end()) {
                xs.push_back(vertex.Position.x);
                us.push_back(vertex.Uv.x);
            }
        }
        std::sort(xs.begin(), xs.end());
        std::sort(us.begin(), us.end());
        std::vector<float> expectedXs = c.Xs;
        // The two columns at 10 coincide in the narrow case, and xs was gathered without
        // duplicates, so the expectation has to be reduced the same way.
        expectedXs.erase(std::unique(expectedXs.begin(), expectedXs.end()), expectedXs.end());
        EXPECT_EQ(xs, expectedXs);
        // With 16 of 64 texels per border the inner columns sample 0.25 and 0.75, even though the
        // panel is stretched. The narrow panel is left out because two different u values meet at
        // x = 10 and only the first one found is recorded.
        if (xs.size() == 4) {
            EXPECT_EQ(us, (std::vector<float>{0, 0.25f, 0.75f, 1}));
        }
    }
}

TEST(UiBatcherTest, HorizontalFillShowsThatShareFromItsOrigin)
{
    for (const UiFillOrigin origin : {UiFillOrigin::Left, UiFillOrigin::Right}) {
        UiBatcher batch;
        batch.Begin();
        batch.DrawFilled({100, 0, 200, 20}, c_icons, c_fullUv, {UiFillMethod::Horizontal, origin, 0.25f, true},
                         c_white);
        batch.Finish();
        ASSERT_EQ(batch.Vertices().size(), 4u);
        // A quarter of 200 is 50 wide: from the left it covers 100 to 150, from the right 250 to
        // 300. The texture is cropped rather than squeezed, so the right-hand fill starts at u =
        // 0.75.
        const float x = origin == UiFillOrigin::Left ? 100 : 250;
        EXPECT_EQ(batch.Vertices()[0].Position.x, x);
        EXPECT_EQ(batch.Vertices()[1].Position.x, x + 50);
        EXPECT_FLOAT_EQ(batch.Vertices()[0].Uv.x, origin == UiFillOrigin::Left ? 0.0f : 0.75f);
    }
}

TEST(UiBatcherTest, RadialFillSweepsFromItsOriginInItsDirection)
{
    const UiRect square{0, 0, 100, 100};
    struct Case {
        UiFillOrigin Origin;
        bool Clockwise;
        float Amount;
        Vec2 Inside;  // a point that must be covered
        Vec2 Outside; // a point that must not
    };
    // Y grows downward, so clockwise from the top enters the upper right quarter first. The last
    // case leaves out one eighth, the wedge just below the left edge's middle, where (10, 60)
    // lies.
    const std::vector<Case> cases{
        {UiFillOrigin::Top, true, 0.25f, {75, 25}, {25, 25}},   {UiFillOrigin::Top, false, 0.25f, {25, 25}, {75, 25}},
        {UiFillOrigin::Bottom, true, 0.5f, {25, 50}, {75, 50}}, {UiFillOrigin::Right, true, 0.125f, {90, 60}, {90, 40}},
        {UiFillOrigin::Left, true, 0.875f, {60, 60}, {10, 60}},
    };
    for (const Case& c : cases) {
        UiBatcher batch;
        batch.Begin();
        batch.DrawFilled(square, c_icons, c_fullUv, {UiFillMethod::Radial360, c.Origin, c.Amount, c.Clockwise},
                         c_white);
        batch.Finish();
        // The square's area is 10000, so a fill of 0.25 must add up to 2500. Together with the
        // point checks this catches a sweep of the right size in the wrong place.
        EXPECT_NEAR(TriangleArea(batch), c.Amount * 10000.0f, 1.0f);
        const auto covers = [&](Vec2 p) {
            for (std::size_t i = 0; i + 2 < batch.Indices().size(); i += 3) {
                const Vec2 a = batch.Vertices()[batch.Indices()[i]].Position;
                const Vec2 b = batch.Vertices()[batch.Indices()[i + 1]].Position;
                const Vec2 d = batch.Vertices()[batch.Indices()[i + 2]].Position;
                const auto side = [](Vec2 u, Vec2 v, Vec2 q) {
                    return (v.x - u.x) * (q.y - u.y) - (v.y - u.y) * (q.x - u.x);
                };
                const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
                // Either winding is accepted, so all three signs need only agree. A zero means the
                // point is on an edge and counts as covered.
                if ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0))
                    return true;
            }
            return false;
        };
        EXPECT_TRUE(covers(c.Inside)) << static_cast<int>(c.Origin) << " " << c.Amount;
        EXPECT_FALSE(covers(c.Outside)) << static_cast<int>(c.Origin) << " " << c.Amount;
        // UVs follow positions.
        for (const UiVertex& vertex : batch.Vertices()) {
            // The full texture maps onto a 100-pixel square, so u times 100 equals x even for
            // vertices made where the sweep cuts an edge.
            EXPECT_NEAR(vertex.Uv.x * 100.0f, vertex.Position.x, 1e-3f);
            EXPECT_NEAR(vertex.Uv.y * 100.0f, vertex.Position.y, 1e-3f);
        }
    }
}

TEST(UiBatcherTest, GroupAlphaFadesLaterDraws)
{
    UiBatcher batch;
    batch.Begin();
    batch.DrawRect({0, 0, 1, 1}, {1, 0.5f, 0, 1});
    batch.SetGroupAlpha(0.5f);
    batch.DrawRect({0, 0, 1, 1}, {1, 1, 1, 0.5f});
    batch.Finish();
    // Channels are rounded: 0.5 * 255 = 127.5 becomes 128. This rectangle came before
    // SetGroupAlpha and keeps its full alpha.
    EXPECT_EQ(batch.Vertices()[0].Colour, (std::array<std::uint8_t, 4>{255, 128, 0, 255}));
    // Group and colour alpha multiply: 0.5 * 0.5 * 255 = 63.75, stored as 64.
    EXPECT_EQ(batch.Vertices()[4].Colour, (std::array<std::uint8_t, 4>{255, 255, 255, 64}));
}

TEST(UiBatcherTest, ASteadyScreenReusesItsBuffers)
{
    UiBatcher batch;
    const auto frame = [&batch] {
        batch.Begin();
        for (int i = 0; i < 2000; ++i) {
            // Neighbours within a canvas are three steps apart, so their parity and texture
            // differ. Hardly anything merges and the draw call list grows long too.
            batch.SetCanvas(i % 3);
            batch.DrawImage({float(i), 0, 10, 10}, i % 2 ? c_icons : c_panels, c_fullUv, c_white);
        }
        batch.Finish();
    };
    frame();
    // The first frame may grow the buffers. Unchanged addresses after the second identical frame
    // show that Begin empties them without giving up their storage.
    const auto* vertices = batch.Vertices().data();
    const auto* indices = batch.Indices().data();
    const auto* calls = batch.DrawCalls().data();
    frame();
    EXPECT_EQ(batch.Vertices().data(), vertices);
    EXPECT_EQ(batch.Indices().data(), indices);
    EXPECT_EQ(batch.DrawCalls().data(), calls);
}
