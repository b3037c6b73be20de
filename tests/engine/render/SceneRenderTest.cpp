// The render test scene (assets/scenes/RenderTest.json) drawn through the
// scene loader: sky, fogged slope, lit boxes and spheres, a rail, a trail,
// sparks, a billboard and a render-texture screen, each checked where the
// camera projects it. The picture is kept as render/RenderTest.png.
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"

#include <glm/geometric.hpp>

#include <functional>

namespace Engine::Render::Testing {
namespace {

using Math::Vec3;
using Math::Vec4;

class SceneRenderTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        World().Scenes().LoadScene("RenderTest");
        // Half a second: the trail has length and the sparks have risen.
        _image = RenderFrames(30);
        Save(_image, "RenderTest");
        _camera = Camera::Main();
        ASSERT_NE(_camera, nullptr);
    }

    Core::GameObject& Find(const std::string& name)
    {
        Core::GameObject* found = nullptr;
        World().VisitObjects([&](Core::GameObject& o) {
            if (found == nullptr && o.Name() == name)
                found = &o;
            return found == nullptr;
        });
        if (found == nullptr)
            throw std::runtime_error("no object " + name);
        return *found;
    }

    Vec4 PixelAt(const Vec3& world) const
    {
        const Vec3 p = _camera->WorldToScreenPoint(world);
        EXPECT_GT(p.z, 0.0f);
        return _image.At(std::clamp(static_cast<int>(p.x), 0, c_width - 1),
                         std::clamp(static_cast<int>(p.y), 0, c_height - 1));
    }

    /// Pixels within `radius` of a world point's projection that pass `test`.
    int CountAround(const Vec3& world, int radius, const std::function<bool(const Vec4&)>& test) const
    {
        const Vec3 p = _camera->WorldToScreenPoint(world);
        int count = 0;
        for (int y = static_cast<int>(p.y) - radius; y <= static_cast<int>(p.y) + radius; ++y)
            for (int x = static_cast<int>(p.x) - radius; x <= static_cast<int>(p.x) + radius; ++x)
                if (x >= 0 && y >= 0 && x < c_width && y < c_height && test(_image.At(x, y)))
                    ++count;
        return count;
    }

    Image _image;
    Camera* _camera = nullptr;
};

TEST_F(SceneRenderTest, SkyGradientFillsTheTop)
{
    const AtmosphereSettings air;
    const Vec4 top = _image.At(c_width / 2, 0);
    EXPECT_GT(top.b, top.r + 0.1f) << "the top row is not sky blue";
    // The top row looks about 40 degrees up: between horizon and zenith.
    for (int c = 0; c < 3; ++c) {
        EXPECT_GE(top[c], std::min(air.SkyZenith[c], air.SkyHorizon[c]) - 0.02f);
        EXPECT_LE(top[c], std::max(air.SkyZenith[c], air.SkyHorizon[c]) + 0.02f);
    }
}

TEST_F(SceneRenderTest, LitObjectsShowTheirColoursWhereTheyProject)
{
    const Vec4 red = PixelAt(Find("Red Box").GetTransform().Position());
    EXPECT_GT(red.r, 0.45f);
    EXPECT_LT(red.g, 0.25f);
    EXPECT_LT(red.b, 0.25f);
    const Vec4 blue = PixelAt(Find("Blue Sphere").GetTransform().Position());
    EXPECT_GT(blue.b, 0.45f);
    EXPECT_LT(blue.r, 0.25f);
    const Vec4 orange = PixelAt(Find("Static Boxes").GetTransform().Position());
    EXPECT_GT(orange.r, 0.45f);
    EXPECT_GT(orange.g, 0.25f);
    EXPECT_LT(orange.b, 0.2f);
    // The rail is dark steel against the white snow.
    const Vec4 rail = PixelAt(Vec3(0.0f, 0.75f, 9.0f));
    EXPECT_LT(rail.r + rail.g + rail.b, 1.5f) << "no rail where the tube projects";
}

TEST_F(SceneRenderTest, FarSnowFadesIntoTheHorizonFog)
{
    const AtmosphereSettings air;
    const Vec4 far = PixelAt(Vec3(0.0f, -19.2f, 250.0f));
    EXPECT_TRUE(Near(far, Vec4(air.SkyHorizon, 1.0f), 0.03f)) << far.r << " " << far.g << " " << far.b;

    const Vec4 near = PixelAt(Vec3(3.0f, 0.0f, 0.0f));
    EXPECT_FALSE(Near(near, Vec4(air.SkyHorizon, 1.0f), 0.03f)) << "the near snow is fogged too";
}

TEST_F(SceneRenderTest, TheBoxCastsAShadowOnTheSnow)
{
    // Follow the sun's ray from the box's centre down to the ground (y = 0).
    const Vec3 box = Find("Red Box").GetTransform().Position();
    const Vec3 ray = glm::normalize(Find("Sun").GetTransform().Forward());
    const Vec3 shadow = box + ray * (box.y / -ray.y) * 1.0f;
    const Vec3 lit = shadow + Vec3(3.0f, 0.0f, -1.0f);
    const Vec4 dark = PixelAt(shadow + ray * 0.0f);
    const Vec4 bright = PixelAt(lit);
    EXPECT_LT(dark.r + dark.g + dark.b, 0.8f * (bright.r + bright.g + bright.b));
}

TEST_F(SceneRenderTest, TrailAndSparksAreDrawn)
{
    const Core::GameObject& emitter = Find("Trail Emitter");
    EXPECT_GT(emitter.GetComponent<TrailRenderer>()->PointCount(), 10u);
    // The circle is 1.5 m round (4.5, 0.4, 9); orange pixels lie along it.
    const int orange = CountAround(Vec3(4.5f, 0.4f, 9.0f), 25,
                                   [](const Vec4& c) { return c.r > 0.8f && c.g > 0.3f && c.g < 0.75f && c.b < 0.4f; });
    EXPECT_GT(orange, 20);
    EXPECT_GT(Find("Sparks").GetComponent<ParticleSystem>()->ParticleCount(), 50u);
    const int sparks =
        CountAround(Vec3(-3.5f, 2.3f, 5.0f), 25, [](const Vec4& c) { return c.r > 0.7f && c.g < 0.5f && c.b < 0.5f; });
    EXPECT_GT(sparks, 15);
}

TEST_F(SceneRenderTest, BillboardFacesTheCamera)
{
    const Core::Transform& board = Find("Billboard").GetTransform();
    const Vec3 toBoard = glm::normalize(board.Position() - _camera->GetTransform().Position());
    EXPECT_GT(glm::dot(board.Forward(), toBoard), 0.999f);
    EXPECT_TRUE(Near(PixelAt(board.Position()), Vec4(0.88f, 0.125f, 0.88f, 1.0f)));
}

TEST_F(SceneRenderTest, RenderTextureScreenShowsThePreviewCamera)
{
    const Vec3 screen = Find("Preview Screen").GetTransform().Position();
    const int green = CountAround(screen, 25, [](const Vec4& c) { return c.g > 0.6f && c.r < 0.3f && c.b < 0.4f; });
    const int background = CountAround(screen, 25, [](const Vec4& c) {
        // The preview's dark purple, a little lifted by the distance fog.
        return c.r < 0.4f && c.g < c.r && c.b > c.r;
    });
    EXPECT_GT(green, 30) << "the torus seen by the preview camera is missing";
    EXPECT_GT(background, 30) << "the preview camera's background is missing";
}

TEST_F(SceneRenderTest, StaticGeometryIsMergedIntoFewDraws)
{
    const FrameStats stats = System().LastFrame();
    EXPECT_EQ(stats.Cameras, 2);
    // Two cameras, each: sky, a few merged batches, the dynamic meshes,
    // the effects; plus the shadow pass.
    EXPECT_LT(stats.DrawCalls, 30);
}

} // namespace
} // namespace Engine::Render::Testing
