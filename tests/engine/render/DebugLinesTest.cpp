// Debug lines are drawn over the main camera's view in one call, on top of the
// geometry they outline, and disappear when the list is cleared.
#include "tests/engine/render/RenderFixture.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/geometry/Primitives.h"

namespace Engine::Render::Testing {
namespace {

using Math::Vec3;
using Math::Vec4;

class DebugLinesTest : public RenderFixture {
protected:
    void SetUp() override
    {
        RenderFixture::SetUp();
        Core::GameObject& eye = World().CreateGameObject("Camera");
        eye.SetTag("MainCamera");
        eye.GetTransform().SetPosition(Vec3(0, 1, -5));
        eye.GetTransform().LookAt(Vec3(0, 1, 0));
        _camera = &eye.AddComponent<Camera>();
        _camera->SetPixelSize(c_width, c_height);

        Core::GameObject& box = World().CreateGameObject("Box");
        box.GetTransform().SetPosition(Vec3(0, 1, 0));
        auto material = std::make_shared<Material>("Box");
        material->SetColour(Vec4(1, 0, 0, 1));
        material->SetUnlit(true);
        MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
        renderer.SetMesh(Mesh::Make("box", Geometry::Primitives::Box(Vec3(1.0f))));
        renderer.SetSharedMaterial(material);
    }

    /// Whether a pixel within one of where `world` projects has the colour: a line is one pixel wide.
    bool Shows(const Image& image, const Vec3& world, const Vec4& colour) const
    {
        const Vec3 p = _camera->WorldToScreenPoint(world);
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (Near(image.At(static_cast<int>(p.x) + dx, static_cast<int>(p.y) + dy), colour))
                    return true;
        return false;
    }

    Camera* _camera = nullptr;
};

TEST_F(DebugLinesTest, LinesShowOverTheGeometryInOneDrawUntilCleared)
{
    const int plainDraws = [&] {
        RenderFrames();
        return System().LastFrame().DrawCalls;
    }();
    // Vertical lines through the box's centre and beside it, the first one
    // behind the box's front face: no depth test hides it.
    System().Lines().Add(Vec3(0, 0, 0.2f), Vec3(0, 2, 0.2f), Vec3(0, 1, 0));
    System().Lines().Add(Vec3(2, 0, 0), Vec3(2, 2, 0), Vec3(1, 1, 0));
    const Image drawn = RenderFrames();
    Save(drawn, "debug_lines");
    EXPECT_TRUE(Shows(drawn, Vec3(0, 1, 0.2f), Vec4(0, 1, 0, 1))) << "the line is hidden by the box";
    EXPECT_TRUE(Shows(drawn, Vec3(2, 1, 0), Vec4(1, 1, 0, 1)));
    EXPECT_EQ(System().LastFrame().DrawCalls, plainDraws + 1);

    System().Lines().Clear();
    const Image cleared = RenderFrames();
    EXPECT_FALSE(Shows(cleared, Vec3(0, 1, 0.2f), Vec4(0, 1, 0, 1)));
    EXPECT_EQ(System().LastFrame().DrawCalls, plainDraws);
}

} // namespace
} // namespace Engine::Render::Testing
