// The render test scene with a line of Latin and Cyrillic text drawn by the
// UI layer over the 3D view (the render system's UiDrawer hook): text pixels
// where the label is, the 3D scene untouched elsewhere. The picture is kept as
// render/RenderTestWithText.png. Labels placed by scene files belong to the
// UI toolkit; until it exists this test places its label from code.
#include "tests/engine/render/RenderFixture.h"

#include "engine/render/UiDrawer.h"
#include "engine/render/text/TextLayout.h"
#include "engine/render/ui2d/UiLayer.h"

namespace Engine::Render::Testing {
namespace {

using Math::Vec4;

constexpr UiRect c_labelBox{20, 20, 400, 40};
const Vec4 c_ink{0.55f, 0.05f, 0.10f, 1.0f};

class TestLabel final : public Core::Component, public UiDrawer {
public:
    void DrawUi(UiLayer& layer) override
    {
        TextStyle style;
        style.Size = 28;
        style.Colour = c_ink;
        LayOutText(layer.TextFont(), "Glacemut — Пауза", c_labelBox, style, _layout);
        layer.Batch().DrawText(_layout, layer.TextTexture());
    }

private:
    TextLayout _layout;
};

class SceneTextTest : public RenderFixture {};

TEST_F(SceneTextTest, LatinAndCyrillicLabelIsDrawnOverTheScene)
{
    World().Scenes().LoadScene("RenderTest");
    World().CreateGameObject("Label").AddComponent<TestLabel>();
    const Image image = RenderFrames(3);
    Save(image, "RenderTestWithText");

    auto inked = [&](int x0, int y0, int x1, int y1) {
        int count = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (Near(image.At(x, y), c_ink, 0.12f))
                    ++count;
        return count;
    };
    // Both halves of the line: the Latin word on the left, the Cyrillic one on the right.
    EXPECT_GT(inked(20, 20, 150, 60), 80);
    EXPECT_GT(inked(260, 20, 420, 60), 80);
    EXPECT_EQ(inked(20, 100, 420, 140), 0) << "ink outside the label";
    EXPECT_GT(System().LastFrame().DrawCalls, 0);
}

} // namespace
} // namespace Engine::Render::Testing
