// The renderer draws what the scene says where the camera says: checked on the
// pixels of frames rendered by Mesa's software GL under the offscreen driver.
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/geometry/Primitives.h"

#include "engine/render/RenderTexture.h"
#include "engine/render/texture/Texture2D.h"
#include "engine/render/texture/TextureGenerator.h"

#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <filesystem>
#include <stdexcept>

namespace Engine::Render::Testing {
namespace {

using Math::Vec3;
using Math::Vec4;

// Builds small scenes from one main camera and coloured boxes. Tests keep the returned camera to
// turn world points into pixel positions, and the returned renderer to move, hide or restyle a box
// between frames.
class RendererTest : public RenderFixture {
protected:
    // The position is set before LookAt so that the aim is taken from where the camera finally
    // stands.
    Camera& AddCamera(const Vec3& position, const Vec3& lookAt)
    {
        Core::GameObject& object = World().CreateGameObject("Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        Camera& camera = object.AddComponent<Camera>();
        // Tests use the results of WorldToScreenPoint as indices into the captured image, so the
        // camera's pixel size has to equal the frame's.
        camera.SetPixelSize(c_width, c_height);
        return camera;
    }

    // Each call makes its own material, so restyling one box leaves the others alone. Unlit is the
    // default because most scenes here have no light: the pixel can then be compared with the
    // colour itself.
    MeshRenderer& AddBox(const Vec3& position, const Vec4& colour, bool isStatic, bool unlit = true)
    {
        Core::GameObject& object = World().CreateGameObject("Box");
        object.GetTransform().SetPosition(position);
        auto material = std::make_shared<Material>("Box");
        material->SetColour(colour);
        material->SetUnlit(unlit);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.IsStatic = isStatic;
        renderer.SetMesh(Mesh::Make("box", Geometry::Primitives::Box(Vec3(1.0f))));
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(RendererTest, SkyAboveAndAnUnlitBoxWhereTheCameraProjectsIt)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    AddBox(Vec3(0, 1, 0), Vec4(1, 0, 0, 1), false);
    // One box is dynamic and the other static, so a single frame covers both ways a mesh can be
    // drawn.
    AddBox(Vec3(2, 1, 0), Vec4(0, 0, 1, 1), true);
    const Image image = RenderFrames();
    Save(image, "sky_and_boxes");

    const AtmosphereSettings air;
    // Row 0 is the top of the picture. The camera looks level, so that row sees sky somewhat short
    // of the zenith, which is why the tolerance is wide.
    EXPECT_TRUE(Near(image.At(c_width / 2, 0), Vec4(air.SkyZenith, 1), 0.15f)) << "top is not sky";
    const Vec3 red = camera.WorldToScreenPoint(Vec3(0, 1, 0));
    EXPECT_TRUE(Near(image.At(static_cast<int>(red.x), static_cast<int>(red.y)), Vec4(1, 0, 0, 1)));
    // +X is to the right on screen: the static blue box is right of the red one.
    const Vec3 blue = camera.WorldToScreenPoint(Vec3(2, 1, 0));
    EXPECT_GT(blue.x, red.x);
    EXPECT_TRUE(Near(image.At(static_cast<int>(blue.x), static_cast<int>(blue.y)), Vec4(0, 0, 1, 1)));
}

// The painted sky: ridges around the horizon and clouds overhead where the
// Atmosphere asks for them, the same picture every frame.
TEST_F(RendererTest, SkyShowsRangesAtTheHorizonAndCloudsAboveWhenAsked)
{
    // A level view puts the horizon on the middle row, which the ridge check below relies on.
    AddCamera(Vec3(0, 1, 0), Vec3(0, 1, 10));
    Atmosphere& air = World().CreateGameObject("Air").AddComponent<Atmosphere>();
    air.Fog = false;
    // The baseline has to be taken here, because the same Atmosphere component is then changed in
    // place for the second picture.
    const Image plain = RenderFrames();
    // Without clouds or ranges the sky is its gradient, the same left and right.
    for (int y = 0; y < c_height; y += 8)
        for (int x = 0; x < c_width / 2; x += 8)
            ASSERT_TRUE(Near(plain.At(x, y), plain.At(c_width - 1 - x, y), 0.03f))
                << "the plain sky is not a gradient at " << x << "," << y;
    air.Ranges = 16;
    air.RangeHeight = 12.0f;
    air.Clouds = 0.7f;
    air.SkySeed = 5;
    const Image painted = RenderFrames();
    Save(painted, "sky_painted");
    // The comparison is exact, byte for byte, so the painted sky may depend on its settings and
    // seed but not on time or a frame counter.
    EXPECT_EQ(painted.Pixels, RenderFrames().Pixels) << "the sky changed between two frames";

    // Counts samples that differ between the two pictures, taking every fourth column of rows
    // rowFrom up to but not including rowTo. The ridge check wants more than an eighth of its
    // band: at a width of 640 that is 160 samples on 20 rows, 3200 in all, so over 400.
    auto changed = [&](int rowFrom, int rowTo) {
        int count = 0;
        for (int y = rowFrom; y < rowTo; ++y)
            for (int x = 0; x < c_width; x += 4)
                count += Near(plain.At(x, y), painted.At(x, y), 0.08f) ? 0 : 1;
        return count;
    };
    // Ridges: just above the horizon (the middle row), much of the band is mountain.
    EXPECT_GT(changed(c_height / 2 - 20, c_height / 2), c_width / 4 * 20 / 8);
    // Clouds: whiter than the clear sky somewhere in the top rows.
    int whiter = 0;
    // Red is compared because a blue sky has little of it, so a white cloud raises that channel
    // clearly.
    for (int x = 0; x < c_width; x += 4) {
        const Vec4 a = plain.At(x, 5);
        const Vec4 b = painted.At(x, 5);
        whiter += (b.r - a.r) > 0.1f ? 1 : 0;
    }
    EXPECT_GT(whiter, 0) << "no clouds overhead";
}

// Snow whose texture carries crystals glints in the sun: more pixels reach
// white than on the same snow without them.
TEST_F(RendererTest, SnowCrystalsGlintInTheSun)
{
    AddCamera(Vec3(0, 2, -4), Vec3(0, 0, 3));
    Core::GameObject& sun = World().CreateGameObject("Sun");
    // The sun stands beyond the ground and shines back towards the camera, so that light glancing
    // off the snow reaches the view.
    sun.GetTransform().SetPosition(Vec3(0, 6, 12));
    sun.GetTransform().LookAt(Vec3(0, 0, 0));
    sun.AddComponent<DirectionalLight>().CastShadows = false;
    Core::GameObject& ground = World().CreateGameObject("Snow");
    MeshRenderer& snow = ground.AddComponent<MeshRenderer>();
    snow.SetMesh(Mesh::Make("plane", Geometry::Primitives::Plane(20.0f, 20.0f, 4, 4)));
    auto material = std::make_shared<Material>("Snow");
    // Grey of 0.7 sums to 2.1 over three channels before lighting, which leaves plain snow room
    // below the 2.85 that counts as bright.
    material->SetColour(Vec4(0.7f, 0.7f, 0.7f, 1.0f));
    material->SetTextureScale(Math::Vec2(8.0f));
    snow.SetSharedMaterial(material);
    // Renders the scene with one of two snow textures and counts near-white pixels, those
    // averaging over 0.95 a channel. Just the lower half is scanned, where the downward-looking
    // camera sees ground and not sky.
    auto bright = [&](bool sparkles) {
        // Both textures are generated from the same arguments except the crystal amount, 0.8 or 0,
        // so a difference in the count comes from the crystals.
        const Image pixels = TextureGenerator::Snow(64, 64, Vec4(1.0f), Vec4(0.9f, 0.9f, 0.95f, 1.0f), 0.1f, 4, 0.0f,
                                                    sparkles ? 0.8f : 0.0f, 2);
        material->SetMainTexture(std::make_shared<Texture2D>("snow", pixels, Gl::TextureParams{}, sparkles));
        const Image image = RenderFrames();
        Save(image, sparkles ? "snow_glint" : "snow_plain");
        int count = 0;
        for (int y = c_height / 2; y < c_height; ++y)
            for (int x = 0; x < c_width; ++x) {
                const Vec4 c = image.At(x, y);
                count += c.r + c.g + c.b > 2.85f ? 1 : 0;
            }
        return count;
    };
    const int plain = bright(false);
    const int glinting = bright(true);
    EXPECT_GT(glinting, plain + 20) << "plain " << plain << ", with crystals " << glinting;
}

TEST_F(RendererTest, MergedStaticGeometryFollowsMovesAndHiding)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    MeshRenderer& box = AddBox(Vec3(0, 1, 0), Vec4(0, 1, 0, 1), true);
    AddBox(Vec3(-2, 1, 0), Vec4(1, 1, 0, 1), true);
    // The camera stays put for the whole test, so these two screen points remain valid for all
    // later frames.
    const Vec3 centre = camera.WorldToScreenPoint(Vec3(0, 1, 0));
    const Vec3 right = camera.WorldToScreenPoint(Vec3(2, 1, 0));
    auto at = [](const Image& image, const Vec3& p) { return image.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
    EXPECT_TRUE(Near(at(RenderFrames(), centre), Vec4(0, 1, 0, 1)));

    AddBox(Vec3(300, 1, 0), Vec4(1, 1, 0, 1), true); // another cell, out of view
    // This frame lets the new far box be baked before the move. Otherwise its first bake would
    // fall into the frame whose rebuild count is checked.
    RenderFrames();
    box.GetTransform().SetPosition(Vec3(2, 1, 0));
    Image moved = RenderFrames();
    // The near boxes and the far one belong to different groups, so moving one near box may
    // rebuild one group and no more.
    EXPECT_EQ(System().Static().LastRebuilt(), 1u) << "a move re-baked groups it does not belong to";
    EXPECT_TRUE(Near(at(moved, right), Vec4(0, 1, 0, 1))) << "the merged copy did not move";
    // The old place is checked as well as the new one, since a stale merged copy would still pass
    // the check above.
    EXPECT_FALSE(Near(at(moved, centre), Vec4(0, 1, 0, 1))) << "the old place still shows the box";

    box.GetGameObject().SetActive(false);
    Image hidden = RenderFrames();
    EXPECT_FALSE(Near(at(hidden, right), Vec4(0, 1, 0, 1))) << "a hidden static box is still drawn";
    // The other member of the batch stays.
    EXPECT_TRUE(Near(at(hidden, camera.WorldToScreenPoint(Vec3(-2, 1, 0))), Vec4(1, 1, 0, 1)));
}

TEST_F(RendererTest, TransparentMaterialBlendsOverWhatIsBehind)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    // The red box is two units behind the blue one as seen from z = -5, so the blue one covers it
    // at the screen centre.
    AddBox(Vec3(0, 1, 2), Vec4(1, 0, 0, 1), true);
    MeshRenderer& glass = AddBox(Vec3(0, 1, 0), Vec4(0, 0, 1, 0.5f), false);
    glass.GetMaterial().SetBlend(BlendMode::Transparent);
    const Image image = RenderFrames();
    Save(image, "transparent");
    const Vec3 p = camera.WorldToScreenPoint(Vec3(0, 1, 0));
    // With alpha 0.5 the blue adds 0.5 and the red behind keeps 1 - 0.5 = 0.5, giving (0.5, 0,
    // 0.5). Drawn opaque, the pixel would be pure blue.
    EXPECT_TRUE(Near(image.At(static_cast<int>(p.x), static_cast<int>(p.y)), Vec4(0.5f, 0, 0.5f, 1), 0.04f));
}

TEST_F(RendererTest, PngTextureIsSampledAndSwappedPerRenderer)
{
    const std::filesystem::path folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "render";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "print.png").string();
    // A picture of one colour gives the same sample at whatever coordinate or filter, so the check
    // does not depend on the box's texture mapping.
    Image::Filled(4, 4, Vec4(0, 0.5f, 1, 1)).SavePng(file);

    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    auto shared = std::make_shared<Material>("Vest");
    // The shared material replaces the unlit ones AddBox made, so it needs the flag itself: there
    // is no light in this scene.
    shared->SetUnlit(true);
    MeshRenderer& vest = AddBox(Vec3(-1, 1, 0), Vec4(1), false);
    MeshRenderer& other = AddBox(Vec3(1, 1, 0), Vec4(1), false);
    vest.SetSharedMaterial(shared);
    other.SetSharedMaterial(shared);
    // The texture is set on the renderer, after both boxes share a material. It must show on this
    // box while the other stays white.
    vest.SetMainTexture(Texture2D::Load(file));
    const Image image = RenderFrames();
    auto at = [&](const Vec3& world) {
        const Vec3 p = camera.WorldToScreenPoint(world);
        return image.At(static_cast<int>(p.x), static_cast<int>(p.y));
    };
    EXPECT_TRUE(Near(at(Vec3(-1, 1, 0)), Vec4(0, 0.5f, 1, 1)));
    EXPECT_TRUE(Near(at(Vec3(1, 1, 0)), Vec4(1, 1, 1, 1))) << "the texture leaked into the shared material";
}

TEST_F(RendererTest, ManyRenderTexturesAtOnceEachShowTheirOwnView)
{
    AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    // Three pure colours identify the targets, so a swapped or overwritten preview cannot pass for
    // the right one.
    const Vec4 colours[3] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    std::vector<std::shared_ptr<RenderTexture>> targets;
    for (int i = 0; i < 3; ++i) {
        // Each preview stands in its own studio along z, as the shop lays them out.
        const Vec3 studio(100.0f, 0.0f, -4.0f * static_cast<float>(i) * 10.0f);
        AddBox(studio, colours[i], false);
        Core::GameObject& object = World().CreateGameObject("Preview Camera");
        // The camera is not turned, so it faces +z towards its box. Studios are 40 units apart:
        // the second box is at z = -40 and its camera at -42.5, with the first box hidden behind
        // the second.
        object.GetTransform().SetPosition(studio + Vec3(0, 0, -2.5f));
        Camera& camera = object.AddComponent<Camera>();
        camera.TargetTexture = std::make_shared<RenderTexture>(RenderTextureDesc{64, 48});
        targets.push_back(camera.TargetTexture);
    }
    RenderFrames();
    // Three preview cameras and the main one make four.
    EXPECT_EQ(System().LastFrame().Cameras, 4);
    for (int i = 0; i < 3; ++i) {
        glBindFramebuffer(GL_FRAMEBUFFER, targets[static_cast<std::size_t>(i)]->Target().Framebuffer());
        std::uint8_t pixel[4] = {};
        // Reads the centre of the 64 by 48 target, where the box must be.
        glReadPixels(32, 24, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        // Bytes are scaled back to 0..1, so 255 becomes 1. Alpha is filled in as 255 and is
        // therefore not tested.
        EXPECT_TRUE(Near(Vec4(pixel[0], pixel[1], pixel[2], 255) / 255.0f, colours[i])) << "preview " << i;
    }
    // Restores the default framebuffer, so that later drawing or reading does not land in the last
    // preview.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

TEST(Image, LoadErrorsNameTheFile)
{
    // The message has to be inspected, not just the type, hence a catch block. An exception of
    // another type escapes it and fails the test.
    try {
        Image::LoadFile("/nonexistent/vest.png");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/nonexistent/vest.png"), std::string::npos);
    }
}

} // namespace
} // namespace Engine::Render::Testing
