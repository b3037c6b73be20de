// The renderer draws what the scene says where the camera says: checked on the
// pixels of frames rendered by Mesa's software GL under the offscreen driver.
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/Primitives.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine::Render::Testing {
namespace {

using Math::Vec3;
using Math::Vec4;

class RendererTest : public RenderFixture {
protected:
    Camera& AddCamera(const Vec3& position, const Vec3& lookAt)
    {
        Core::GameObject& object = World().CreateGameObject("Camera");
        object.SetTag("MainCamera");
        object.GetTransform().SetPosition(position);
        object.GetTransform().LookAt(lookAt);
        return object.AddComponent<Camera>();
    }

    MeshRenderer& AddBox(const Vec3& position, const Vec4& colour, bool isStatic, bool unlit = true)
    {
        Core::GameObject& object = World().CreateGameObject("Box");
        object.GetTransform().SetPosition(position);
        auto material = std::make_shared<Material>("Box");
        material->SetColour(colour);
        material->SetUnlit(unlit);
        MeshRenderer& renderer = object.AddComponent<MeshRenderer>();
        renderer.IsStatic = isStatic;
        renderer.SetMesh(Mesh::Make("box", Primitives::Box(Vec3(1.0f))));
        renderer.SetSharedMaterial(material);
        return renderer;
    }
};

TEST_F(RendererTest, SkyAboveAndAnUnlitBoxWhereTheCameraProjectsIt)
{
    Camera& camera = AddCamera(Vec3(0, 1, -5), Vec3(0, 1, 0));
    AddBox(Vec3(0, 1, 0), Vec4(1, 0, 0, 1), false);
    AddBox(Vec3(2, 1, 0), Vec4(0, 0, 1, 1), true);
    const Image image = RenderFrames();
    Save(image, "sky_and_boxes");

    const Atmosphere air;
    EXPECT_TRUE(Near(image.At(c_width / 2, 0), Vec4(air.SkyZenith, 1), 0.15f)) << "top is not sky";
    const Vec3 red = camera.WorldToScreenPoint(Vec3(0, 1, 0));
    EXPECT_TRUE(Near(image.At(static_cast<int>(red.x), static_cast<int>(red.y)), Vec4(1, 0, 0, 1)));
    // +X is to the right on screen: the static blue box is right of the red one.
    const Vec3 blue = camera.WorldToScreenPoint(Vec3(2, 1, 0));
    EXPECT_GT(blue.x, red.x);
    EXPECT_TRUE(Near(image.At(static_cast<int>(blue.x), static_cast<int>(blue.y)), Vec4(0, 0, 1, 1)));
}

} // namespace
} // namespace Engine::Render::Testing
