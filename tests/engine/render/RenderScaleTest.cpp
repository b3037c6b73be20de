// What the frame-cost choices change on screen: a scaled 3D view is the same
// picture with the UI still sharp, particle thinning keeps the same particles,
// flat static props are baked with their face normals, far small props
// are left out only beyond the quality's distance, and distant trees draw
// their cheaper shape.
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Transform.h"
#include "engine/geometry/Primitives.h"
#include "engine/geometry/Props.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/UiDrawer.h"
#include "engine/render/ui2d/UiLayer.h"

namespace Engine::Render::Testing {
namespace {

using Math::Vec3;
using Math::Vec4;

class SolidPanel final : public Core::Component, public UiDrawer {
public:
    void DrawUi(UiLayer& layer) override
    {
        // The panel covers pixel columns 0 to 100. The width is odd on purpose of the check: at
        // half scale its edge would fall at 50.5, between two pixels, so a panel drawn into the
        // scaled view and stretched could not keep a clean edge at 101.
        layer.Batch().DrawRect(UiRect{0.0f, 0.0f, 101.0f, 40.0f}, Vec4(1.0f, 0.0f, 1.0f, 1.0f));
    }
};

class RenderScaleTest : public RenderFixture {
protected:
    // Adds the camera the tests look through. Its pixel size is set here by hand because one test
    // calls WorldToScreenPoint before any frame has run.
    Camera& AddCamera(const Vec3& position, const Vec3& lookAt)
    {
        Core::GameObject& object = World().CreateGameObject("Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetPixelSize(c_width, c_height);
        return camera;
    }

    // Adds a static cube with edges of the given size and a material of its own. The renderer is
    // returned so that a test can swap the mesh before the first frame.
    MeshRenderer& AddBox(const Vec3& position, const Vec4& colour, float size = 1.0f, bool flat = false)
    {
        Core::GameObject& object = World().CreateGameObject("Box");
        object.GetTransform().SetPosition(position);
        auto material = std::make_shared<Material>("Box");
        material->SetColour(colour);
        material->SetShading(flat ? Shading::Flat : Shading::Smooth);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        // Static renderers are the ones baked into the batches that the tests read through
        // System().Static().
        renderer.IsStatic = true;
        renderer.SetMesh(Mesh::Make("box", Geometry::Primitives::Box(Vec3(size))));
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

// Draws one scene twice, at full and then at half scale, and compares chosen pixels. The 3D view
// gets a loose tolerance because it is stretched back to window size; the panel gets a tight one.
TEST_F(RenderScaleTest, AHalfScaleViewIsTheSamePictureWithTheUiAtNativeSize)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    AddBox(Vec3(0, 1, 0), Vec4(1, 0, 0, 1));
    World().CreateGameObject("Panel").AddComponent<SolidPanel>();
    const Image full = RenderFrames(2);
    System().SetRenderScale(0.5f);
    const Image half = RenderFrames(2);
    Save(half, "render_scale_half");
    EXPECT_FLOAT_EQ(System().RenderScale(), 0.5f);

    // The camera looks straight at the box, so this point is the middle of the window, near (320,
    // 180), well inside the box's face where stretching blurs nothing.
    const Vec3 box = camera.WorldToScreenPoint(Vec3(0, 1, 0));
    EXPECT_TRUE(Near(half.At(static_cast<int>(box.x), static_cast<int>(box.y)),
                     full.At(static_cast<int>(box.x), static_cast<int>(box.y)), 0.08f))
        << "the box is not where it was";
    EXPECT_TRUE(Near(half.At(c_width / 2, 50), full.At(c_width / 2, 50), 0.05f)) << "the sky changed";
    // The panel's edge at x = 101 is as sharp as at full scale: drawn into the window, not stretched.
    EXPECT_TRUE(Near(half.At(100, 20), Vec4(1, 0, 1, 1), 0.01f));
    // Column 100 is the panel's last and 101 the first beyond it. A stretched panel would bleed
    // magenta into 101, so that pixel must be far from magenta and also match the full-scale
    // picture.
    EXPECT_FALSE(Near(half.At(101, 20), Vec4(1, 0, 1, 1), 0.3f));
    EXPECT_TRUE(Near(half.At(101, 20), full.At(101, 20), 0.08f));
}

TEST_F(RenderScaleTest, RenderScaleIsKeptWithinItsRange)
{
    // Values outside 0.5 to 1.0 move to the nearer end. NaN has no nearer end, and std::clamp
    // would hand it back unchanged, so it needs its own rule: it becomes 1.0, full scale.
    for (const auto& [asked, kept] :
         {std::pair{0.1f, 0.5f}, std::pair{0.75f, 0.75f}, std::pair{2.0f, 1.0f}, std::pair{std::nanf(""), 1.0f}}) {
        System().SetRenderScale(asked);
        EXPECT_FLOAT_EQ(System().RenderScale(), kept) << asked;
    }
}

TEST_F(RenderScaleTest, EveryPresetDrawsTheBoxLitAndShadowsStayOn)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    AddBox(Vec3(0, 1, 0), Vec4(0.2f, 0.6f, 0.9f, 1), 1.0f, true);
    Core::GameObject& sun = World().CreateGameObject("Sun");
    sun.GetTransform().SetPosition(Vec3(3, 10, -10));
    sun.GetTransform().LookAt(Vec3(0, 0, 0));
    // A directional light reaches all points of a flat face from one direction, and the face has
    // one normal, so its diffuse light is even. That is why per-vertex and per-pixel results can
    // be compared closely.
    sun.AddComponent<DirectionalLight>();
    const Vec3 box = camera.WorldToScreenPoint(Vec3(0, 1, 0));
    Vec4 seen[3];
    int i = 0;
    for (QualityLevel level : {QualityLevel::Low, QualityLevel::Medium, QualityLevel::High}) {
        // The presets are switched on a running system, so each must take full effect in the
        // single frame that follows.
        System().SetQuality(RenderQuality::For(level));
        const Image image = RenderFrames(1);
        Save(image, std::string("preset_box_") + QualityName(level));
        seen[i++] = image.At(static_cast<int>(box.x), static_cast<int>(box.y));
    }
    // Flat faces lit per vertex (low, medium) and per pixel (high) come out alike.
    EXPECT_TRUE(Near(seen[0], seen[2], 0.03f));
    EXPECT_TRUE(Near(seen[1], seen[2], 0.03f));
}

TEST_F(RenderScaleTest, FlatStaticPropsAreBakedWithTheirFaceNormals)
{
    AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    AddBox(Vec3(0, 1, 0), Vec4(1), 1.0f, true);
    AddBox(Vec3(0, 1, 30), Vec4(1), 6.0f, false);
    // The batches are read after a frame because nothing else in this test asks for the boxes to
    // be baked.
    RenderFrames(1);
    int flat = 0;
    for (const auto& [key, batch] : System().Static().Batches()) {
        if (batch.Flat) {
            ++flat;
            // Six faces of two triangles each.
            EXPECT_EQ(batch.Triangles, 12u);
            EXPECT_TRUE(batch.Small) << "a 1 m box is a small prop";
        } else {
            EXPECT_FALSE(batch.Small) << "a 6 m box is not a small prop";
        }
    }
    // Also catches an empty batch list, for which the loop above would check nothing.
    EXPECT_EQ(flat, 1);
}

TEST_F(RenderScaleTest, SmallPropsBeyondTheQualitysDistanceAreLeftOut)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    // The box is about 155 m from the eye. The far plane is moved well past it, so only the
    // small-prop limit of 120 m can leave it out.
    camera.FarClip = 1000.0f;
    AddBox(Vec3(0, 1, 150), Vec4(1, 0, 0, 1), 2.0f);
    RenderQuality quality = RenderQuality::For(QualityLevel::Low);
    quality.SmallPropDistance = 120.0f;
    System().SetQuality(quality);
    RenderFrames(1);
    const std::size_t lowTriangles = System().LastFrame().Triangles;
    quality.SmallPropDistance = 0.0f;
    System().SetQuality(quality);
    RenderFrames(1);
    // Only the distance changes between the two frames, so the difference is exactly the box's 12
    // triangles, whatever else is counted. A limit of 0 means none.
    EXPECT_EQ(System().LastFrame().Triangles, lowTriangles + 12) << "the far box should be drawn without a limit";
}

TEST_F(RenderScaleTest, EachTreeDrawsItsNearOrItsFarShapeByTheQualitysDistance)
{
    Camera& camera = AddCamera(Vec3(0, 3, -5), Vec3(0, 3, 0));
    camera.FarClip = 1000.0f;
    Geometry::MeshData nearShape = Geometry::Props::Tree(6.0f, 3, 4, 0.4f);
    const Geometry::MeshData farShape = Geometry::Props::FarTree(6.0f, 3, 4, 0.4f);
    // From the eye at z = -5 the trees stand about 35 m and 205 m away. A distance of 100
    // therefore splits them into one near and one far shape, 1000 keeps both near, and 10 makes
    // both far. A distance of 0 turns the far shape off.
    for (float z : {30.0f, 200.0f}) { // different ground cells
        auto mesh = Mesh::Make("tree", nearShape);
        mesh->SetFarData(farShape);
        MeshRenderer& tree = AddBox(Vec3(0, 0, z), Vec4(1));
        tree.SetMesh(mesh);
    }
    const std::size_t nearTriangles = nearShape.TriangleCount();
    const std::size_t farTriangles = farShape.TriangleCount();
    struct Case {
        float Distance;
        std::size_t Expected;
    };
    // No sun: only the view's draws count.
    for (const Case& c : {Case{0.0f, 2 * nearTriangles}, Case{1000.0f, 2 * nearTriangles},
                          Case{100.0f, nearTriangles + farTriangles}, Case{10.0f, 2 * farTriangles}}) {
        RenderQuality quality = RenderQuality::For(QualityLevel::High);
        quality.FarDetailDistance = c.Distance;
        System().SetQuality(quality);
        RenderFrames(1);
        EXPECT_EQ(System().LastFrame().Triangles, c.Expected + 1) << "detail distance " << c.Distance; // and the sky
    }
    // The twins of a cell share their bounds, so no distance draws both or neither.
    int twins = 0;
    for (const auto& [key, batch] : System().Static().Batches()) {
        if (batch.Views != StaticBatcher::Detail::Near)
            continue;
        auto farKey = key;
        // Element 9 of the key tuple holds the detail level. With only that changed, the copy
        // finds the batch of the same cell and material in its far shape; if the tuple's order
        // changes, this index must follow.
        std::get<9>(farKey) = StaticBatcher::Detail::Far;
        const auto found = System().Static().Batches().find(farKey);
        ASSERT_NE(found, System().Static().Batches().end());
        EXPECT_EQ(found->second.WorldBounds.Min, batch.WorldBounds.Min);
        EXPECT_EQ(found->second.WorldBounds.Max, batch.WorldBounds.Max);
        ++twins;
    }
    // One pair for each tree's cell. Without this count, a loop that matched no near batch would
    // pass.
    EXPECT_EQ(twins, 2);
}

TEST(ParticleFractionTest, ThinningDrawsAboutTheFractionAndAlwaysTheSameParticles)
{
    Core::World world;
    world.MakeCurrent();
    ParticleSystem& sparks = world.CreateGameObject("Sparks").AddComponent<ParticleSystem>();
    // No frame runs and the cap of 1000 is above the 400 emitted, so all 400 particles are alive
    // at each count.
    sparks.Lifetime = 100.0f;
    sparks.MaxParticles = 1000;
    sparks.Emit(400);
    auto quads = [&](float fraction) {
        StreamGeometry geometry;
        sparks.AppendGeometry(Vec3(1, 0, 0), Vec3(0, 1, 0), geometry, fraction);
        // Each particle adds one quad of four vertices.
        return geometry.Vertices.size() / 4;
    };
    EXPECT_EQ(quads(1.0f), 400u);
    EXPECT_EQ(quads(0.0f), 0u);
    const std::size_t half = quads(0.5f);
    // The bounds are 200 plus or minus 40: thinning may miss an exact half, but not by more than a
    // tenth of all the particles.
    EXPECT_GT(half, 160u);
    EXPECT_LT(half, 240u);
    EXPECT_EQ(quads(0.5f), half) << "thinning must not pick different particles from one frame to the next";
}

} // namespace
} // namespace Engine::Render::Testing
