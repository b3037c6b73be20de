// Trails, particles, the camera rig, billboards and material instances as the
// game drives them, without a GL context: the logic runs headless too.
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Billboard.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraRig.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/geometry/Primitives.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <memory>

namespace Engine::Render {
namespace {

using Math::Vec3;

// Each test gets a world of its own, made current before the test body runs. Nothing moves on by
// itself: objects age and update only when Frames is called.
class EffectsTest : public ::testing::Test {
protected:
    EffectsTest() { _world.MakeCurrent(); }

    // With the default step, 60 frames are one simulated second; the frame counts in the tests
    // rest on that.
    void Frames(int count, double dt = 1.0 / 60.0)
    {
        for (int i = 0; i < count; ++i)
            _world.Frame(dt);
    }

    Core::World _world;
};

TEST_F(EffectsTest, TrailFadesAfterItsLifetimeAndDestroysItselfWhenAsked)
{
    Core::GameObject& object = _world.CreateGameObject("Trail");
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.Lifetime = 0.5f;
    trail.MinVertexDistance = 0.01f;
    for (int i = 0; i < 30; ++i) {
        object.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 0.1f * static_cast<float>(i)));
        Frames(1);
    }
    // Each step of 0.1 exceeds MinVertexDistance, so nearly every one of the 30 frames can leave a
    // point, and half a second of lifetime holds about 30.
    EXPECT_GT(trail.PointCount(), 20u);
    EXPECT_LE(trail.PointCount(), 32u) << "points older than the lifetime are kept";

    // Stopping with a longer lifetime keeps the streak; it fades by itself.
    const Core::Handle<Core::GameObject> handle = object.GetHandle();
    trail.AutoDestruct = true;
    trail.Lifetime = 2.0f;
    trail.Emitting = false;
    // One second into a lifetime of two, so the streak must still be there. The 90 frames further
    // on bring the total to 2.5 seconds, past the age of the last point.
    Frames(60);
    ASSERT_TRUE(handle) << "destroyed before the streak faded";
    EXPECT_GT(trail.PointCount(), 0u);
    Frames(90);
    // The object may be gone by now, so only the handle is asked; the references object and trail
    // must not be used from here on.
    EXPECT_FALSE(handle) << "not destroyed once faded";
}

TEST_F(EffectsTest, TrailFreezesWhenTimeStops)
{
    Core::GameObject& object = _world.CreateGameObject("Trail");
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.Lifetime = 0.2f;
    for (int i = 0; i < 10; ++i) {
        object.GetTransform().SetPosition(Vec3(0.0f, 0.0f, static_cast<float>(i)));
        Frames(1);
    }
    const std::size_t before = trail.PointCount();
    // With emission off the count can only stay or fall, so an unchanged count means that no point
    // aged.
    trail.Emitting = false;
    Core::Time::SetTimeScale(0.0f);
    // A full second of frames, five times the lifetime, which would empty the trail if it aged by
    // unscaled time.
    Frames(60);
    EXPECT_EQ(trail.PointCount(), before);
    // The time scale is static and outlives this world, so it has to go back to 1 before another
    // test runs. The 30 frames then give 0.5 seconds, enough to outlast the 0.2 second lifetime.
    Core::Time::SetTimeScale(1.0f);
    Frames(30);
    EXPECT_EQ(trail.PointCount(), 0u);
}

TEST_F(EffectsTest, TrailGeometryIsAsWideAsTheWidthTimesTheMultiplier)
{
    Core::GameObject& object = _world.CreateGameObject("Trail");
    TrailRenderer& trail = object.AddComponent<TrailRenderer>();
    trail.Width = 0.5f;
    trail.WidthMultiplier = 3.0f;
    trail.Alignment = TrailRenderer::Align::Flat;
    for (int i = 0; i < 3; ++i) {
        object.GetTransform().SetPosition(Vec3(0.0f, 0.0f, static_cast<float>(i)));
        Frames(1);
    }
    StreamGeometry geometry;
    trail.AppendGeometry(Vec3(0.0f, 10.0f, 0.0f), geometry);
    // The newest point's pair of vertices comes last, so the final two span the head. Their
    // distance is Width times WidthMultiplier, 0.5 * 3 = 1.5.
    ASSERT_GE(geometry.Vertices.size(), 4u);
    // Flat on the ground: across X, 1.5 m wide at the head.
    const Vec3 a = geometry.Vertices[geometry.Vertices.size() - 1].Position;
    const Vec3 b = geometry.Vertices[geometry.Vertices.size() - 2].Position;
    EXPECT_NEAR(glm::length(a - b), 1.5f, 1e-3f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
}

TEST_F(EffectsTest, ParticlesBurstAndStreamAlongTheObjectsForward)
{
    Core::GameObject& parent = _world.CreateGameObject("Rail");
    Core::GameObject& object = _world.CreateGameObject("Sparks");
    ParticleSystem& sparks = object.AddComponent<ParticleSystem>();
    // Stopping also keeps the steady stream out of the count, so the 12 from Emit are the only
    // particles.
    sparks.Stop(); // PlayOnAwake already started it inside AddComponent
    sparks.Gravity = Vec3(0.0f);
    // Without a cone, particles fly exactly along the forward axis, which is why z can be expected
    // to stay at 0 below.
    sparks.ConeAngle = 0.0f;
    // Long enough that no particle dies during the test, so the counts change only by emission and
    // Clear.
    sparks.Lifetime = 10.0f;
    // Re-parented and turned at run time, as the rail sparks are.
    object.GetTransform().SetParent(&parent.GetTransform(), false);
    parent.GetTransform().SetPosition(Vec3(5.0f, 0.0f, 0.0f));
    // A quarter turn about Y carries forward from +Z to +X.
    object.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), Vec3(0.0f, 1.0f, 0.0f)));
    sparks.Emit(12);
    EXPECT_EQ(sparks.ParticleCount(), 12u);
    Frames(30);
    StreamGeometry geometry;
    sparks.AppendGeometry(Vec3(1, 0, 0), Vec3(0, 1, 0), geometry);
    // Four corners for each of the 12 particles.
    ASSERT_EQ(geometry.Vertices.size(), 48u);
    // Facing +X after the turn: every particle has moved that way from x = 5.
    Vec3 centre(0.0f);
    // The mean of a quad's corners is the particle's position, whatever its size or the camera
    // axes passed in.
    for (int k = 0; k < 4; ++k)
        centre += geometry.Vertices[static_cast<std::size_t>(k)].Position * 0.25f;
    EXPECT_GT(centre.x, 5.5f);
    EXPECT_NEAR(centre.z, 0.0f, 1e-3f);

    sparks.Clear();
    sparks.EmissionRate = 60.0f;
    sparks.Play();
    Frames(60);
    // 60 per second for one second, with room for a particle either side of a frame boundary.
    EXPECT_NEAR(static_cast<float>(sparks.ParticleCount()), 60.0f, 2.0f);
    // Hidden: neither simulated nor emitting; shown again it carries on.
    object.SetActive(false);
    Frames(60);
    EXPECT_NEAR(static_cast<float>(sparks.ParticleCount()), 60.0f, 2.0f);
    object.SetActive(true);
    Frames(30);
    // Half a second more adds about 30 to the 60 that were kept. Had hiding dropped the particles,
    // only those 30 would be present.
    EXPECT_GT(sparks.ParticleCount(), 80u);
}

TEST_F(EffectsTest, CameraRigSmoothingIsTheSameAtAnyFrameRate)
{
    // Runs one camera in a separate world and returns where it ends. The calls below simulate the
    // same half second, as 15 frames of 1/30 and 60 frames of 1/120.
    auto run = [&](double dt, int frames) {
        Core::World world;
        world.MakeCurrent();
        Core::GameObject& target = world.CreateGameObject("Rider");
        target.GetTransform().SetPosition(Vec3(0.0f, 0.0f, 20.0f));
        Core::GameObject& cameraObject = world.CreateGameObject("Camera");
        CameraRig& rig = cameraObject.AddComponent<CameraRig>();
        rig.OffsetIn = CameraRig::OffsetSpace::World;
        rig.SetTarget(target.GetTransform());
        for (int i = 0; i < frames; ++i)
            world.Frame(dt);
        const Vec3 p = cameraObject.GetTransform().Position();
        // The local world is destroyed on return, so the fixture's world is made current again
        // first.
        _world.MakeCurrent();
        return p;
    };
    const Vec3 at30 = run(1.0 / 30.0, 15);
    const Vec3 at120 = run(1.0 / 120.0, 60);
    EXPECT_NEAR(glm::length(at30 - at120), 0.0f, 1e-3f);
    // Half a second at sharpness 6 closes 1 - e^-3 of the 20 m gap.
    const Vec3 goal(0.0f, 3.0f, 14.0f);
    // The camera starts at the origin, so the gap is the goal's own length, about 14.32.
    // Multiplied by e^-3, about 0.0498, it leaves roughly 0.713 to go. The goal is the target at z
    // = 20 plus the rig's offset of (0, 3, -6).
    EXPECT_NEAR(glm::length(goal - at30), glm::length(goal) * std::exp(-3.0f), 0.01f);
}

TEST_F(EffectsTest, CameraRigTargetsChangeAtRunTimeAndLookAtTheLookTarget)
{
    Core::GameObject& spawner = _world.CreateGameObject("Spawner");
    spawner.GetTransform().SetPosition(Vec3(10.0f, 0.0f, 0.0f));
    Core::GameObject& look = _world.CreateGameObject("CameraLook");
    look.GetTransform().SetPosition(Vec3(-10.0f, 1.0f, 50.0f));
    Core::GameObject& cameraObject = _world.CreateGameObject("Camera");
    CameraRig& rig = cameraObject.AddComponent<CameraRig>();
    // Zero sharpness means no smoothing: the rig reaches its goal within one frame, so exact
    // positions can be compared.
    rig.PositionSharpness = 0.0f;
    rig.RotationSharpness = 0.0f;
    rig.OffsetIn = CameraRig::OffsetSpace::World;
    rig.SetFollowPoint(spawner.GetTransform().Position());
    rig.SetLookPoint(spawner.GetTransform().Position());
    Frames(1);
    EXPECT_NEAR(glm::length(cameraObject.GetTransform().Position() - Vec3(10.0f, 3.0f, -6.0f)), 0.0f, 1e-4f);
    rig.SetTarget(look.GetTransform());
    Frames(1);
    const Core::Transform& t = cameraObject.GetTransform();
    // The look object at (-10, 1, 50) plus the offset (0, 3, -6).
    EXPECT_NEAR(glm::length(t.Position() - Vec3(-10.0f, 4.0f, 44.0f)), 0.0f, 1e-4f);
    // SetTarget replaced the look point as well, since nothing else was set between the frames. A
    // dot product above 0.9999 allows an error of about 0.8 degrees.
    EXPECT_GT(glm::dot(t.Forward(), glm::normalize(look.GetTransform().Position() - t.Position())), 0.9999f);
    // A destroyed target leaves the camera where it is.
    _world.Destroy(look);
    Frames(2);
    EXPECT_NEAR(glm::length(t.Position() - Vec3(-10.0f, 4.0f, 44.0f)), 0.0f, 1e-4f);
}

TEST_F(EffectsTest, MainCameraIsTheTaggedOneElseTheFirstDrawingToTheWindow)
{
    Core::GameObject& preview = _world.CreateGameObject("Preview");
    preview.AddComponent<Camera>().TargetTexture = std::make_shared<RenderTexture>(RenderTextureDesc{});
    // A camera that draws into a texture does not qualify, so with no other camera the result is
    // null.
    EXPECT_EQ(Camera::Main(), nullptr);
    Core::GameObject& plain = _world.CreateGameObject("Plain");
    Camera& first = plain.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(), &first);
    Core::GameObject& tagged = _world.CreateGameObject("Main");
    tagged.SetTag("MainCamera");
    Camera& main = tagged.AddComponent<Camera>();
    // The tag wins over creation order, since the plain camera was there first.
    EXPECT_EQ(Camera::Main(), &main);
    tagged.SetActive(false);
    // A camera on an inactive object is passed over, tagged or not, and the search falls back to
    // the plain one.
    EXPECT_EQ(Camera::Main(), &first);
}

TEST_F(EffectsTest, CameraProjectsLeftHanded)
{
    Core::GameObject& object = _world.CreateGameObject("Camera");
    Camera& camera = object.AddComponent<Camera>();
    camera.SetPixelSize(200, 100);
    const Vec3 ahead = camera.WorldToScreenPoint(Vec3(0.0f, 0.0f, 10.0f));
    // A point straight ahead lands in the middle of the 200 by 100 view, and z holds its distance
    // along the view axis. Screen y grows downward, so a higher point gives a smaller y.
    EXPECT_NEAR(ahead.x, 100.0f, 1e-3f);
    EXPECT_NEAR(ahead.y, 50.0f, 1e-3f);
    EXPECT_NEAR(ahead.z, 10.0f, 1e-4f);
    EXPECT_GT(camera.WorldToScreenPoint(Vec3(1.0f, 0.0f, 10.0f)).x, 100.0f) << "+X is not to the right";
    EXPECT_LT(camera.WorldToScreenPoint(Vec3(0.0f, 1.0f, 10.0f)).y, 50.0f) << "+Y is not up";
    // A point behind the camera gets a negative z, which is how a caller can tell it from one in
    // front.
    EXPECT_LT(camera.WorldToScreenPoint(Vec3(0.0f, 0.0f, -10.0f)).z, 0.0f);
}

TEST_F(EffectsTest, BillboardsFaceTheMainCameraAfterTheUpdates)
{
    RenderSystem system(_world, false);
    Core::GameObject& cameraObject = _world.CreateGameObject("Camera");
    cameraObject.AddComponent<Camera>();
    cameraObject.GetTransform().SetPosition(Vec3(0.0f, 5.0f, -10.0f));
    Core::GameObject& letter = _world.CreateGameObject("Letter");
    letter.GetTransform().SetPosition(Vec3(3.0f, 1.0f, 4.0f));
    Billboard& billboard = letter.AddComponent<Billboard>();
    billboard.Upright = true;
    Frames(1);
    // Runs from the camera to the letter, (3, -4, 14): a billboard's forward points away from the
    // camera. Upright turns it about the vertical only, so the height difference is dropped before
    // comparing.
    const Vec3 away = letter.GetTransform().Position() - cameraObject.GetTransform().Position();
    const Vec3 flat = glm::normalize(Vec3(away.x, 0.0f, away.z));
    EXPECT_GT(glm::dot(letter.GetTransform().Forward(), flat), 0.9999f);
    EXPECT_NEAR(letter.GetTransform().Up().y, 1.0f, 1e-4f) << "an upright billboard tilted";
}

TEST_F(EffectsTest, MaterialInstanceChangesOneRendererOnly)
{
    auto shared = std::make_shared<Material>("Vest");
    Core::GameObject& a = _world.CreateGameObject("A");
    Core::GameObject& b = _world.CreateGameObject("B");
    MeshRenderer& ra = a.AddComponent<MeshRenderer>();
    MeshRenderer& rb = b.AddComponent<MeshRenderer>();
    ra.SetSharedMaterial(shared);
    rb.SetSharedMaterial(shared);
    auto print = std::make_shared<Texture2D>("print", Image::Filled(2, 2, glm::vec4(1, 0, 0, 1)));
    // Setting the texture through one renderer gives it a material of its own; the other renderer
    // and the shared material must still have none.
    ra.SetMainTexture(print);
    EXPECT_EQ(ra.DrawnMaterial()->MainTexture(), print);
    EXPECT_EQ(rb.DrawnMaterial()->MainTexture(), nullptr);
    EXPECT_EQ(shared->MainTexture(), nullptr);
    // A clone owns a copy of the instance, not the same one.
    MeshRenderer& clone = _world.Instantiate(ra);
    // Clearing the texture on the clone would take it from ra as well if both held the same
    // instance.
    clone.GetMaterial().SetMainTexture(nullptr);
    EXPECT_EQ(ra.DrawnMaterial()->MainTexture(), print);
}

} // namespace
} // namespace Engine::Render
