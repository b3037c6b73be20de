// Frustum culling decides both what the camera draws and which shadow
// casters count, so a wrong plane drops objects or shadows silently. Each
// projection the renderer uses gets a table: boxes inside, past each of the
// six planes, and straddling each plane.
#include "engine/render/Frustum.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/trigonometric.hpp>
#include <gtest/gtest.h>

namespace Engine::Render {
namespace {

struct Case {
    const char* name;
    Math::Vec3 centre;
    float halfSize;
    bool visible;
};

Bounds Box(const Case& c) { return {c.centre - Math::Vec3(c.halfSize), c.centre + Math::Vec3(c.halfSize)}; }

void Check(const Frustum& frustum, std::initializer_list<Case> cases)
{
    for (const Case& c : cases) {
        EXPECT_EQ(frustum.Intersects(Box(c)), c.visible) << c.name;
    }
}

// The camera's projection (Camera::ProjectionMatrix): left-handed, looking
// along +Z from the origin, 90 degrees vertically, square, near 1, far 100.
// At depth z the view spans -z..z both across and up.
TEST(FrustumTest, PerspectiveViewAsTheCameraBuildsIt)
{
    const Frustum frustum(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f));
    Check(frustum, {
                       {"ahead", {0, 0, 10}, 1, true},
                       {"near the far corner", {90, -90, 95}, 1, true},
                       {"behind the eye", {0, 0, -10}, 1, false},
                       {"closer than near", {0, 0, 0.4f}, 0.5f, false},
                       {"beyond far", {0, 0, 110}, 5, false},
                       {"left", {-20, 0, 10}, 1, false},
                       {"right", {20, 0, 10}, 1, false},
                       {"below", {0, -20, 10}, 1, false},
                       {"above", {0, 20, 10}, 1, false},
                       {"straddles near", {0, 0, 1}, 0.5f, true},
                       {"straddles far", {0, 0, 100}, 2, true},
                       {"straddles left", {-10, 0, 10}, 1, true},
                       {"straddles right", {10, 0, 10}, 1, true},
                       {"straddles bottom", {0, -10, 10}, 1, true},
                       {"straddles top", {0, 10, 10}, 1, true},
                       {"encloses the whole view", {0, 0, 50}, 500, true},
                   });
}

// The camera moved and turned: the planes come from the whole view-projection.
TEST(FrustumTest, PerspectiveFollowsTheView)
{
    // Eye at (0, 0, 50) looking back along -Z (left-handed lookAt, as the renderer's).
    const Math::Mat4 view = glm::lookAtLH(Math::Vec3(0, 0, 50), Math::Vec3(0, 0, 0), Math::Vec3(0, 1, 0));
    const Frustum frustum(glm::perspectiveLH_NO(glm::radians(90.0f), 1.0f, 1.0f, 100.0f) * view);
    Check(frustum, {
                       {"in front of the turned eye", {0, 0, 40}, 1, true},
                       {"behind the turned eye", {0, 0, 60}, 1, false},
                       {"left of the turned eye", {25, 0, 40}, 1, false},
                   });
}

// The sun's shadow map (RendererShadow.cpp): orthographic, a box of
// -10..10 across and up and 0..50 deep along +Z.
TEST(FrustumTest, OrthographicShadowView)
{
    const Frustum frustum(glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, 0.0f, 50.0f));
    Check(frustum, {
                       {"inside", {0, 0, 25}, 1, true},
                       {"inside, off centre", {8, -8, 5}, 1, true},
                       {"before near", {0, 0, -5}, 1, false},
                       {"beyond far", {0, 0, 60}, 1, false},
                       {"left", {-15, 0, 25}, 1, false},
                       {"right", {15, 0, 25}, 1, false},
                       {"below", {0, -15, 25}, 1, false},
                       {"above", {0, 15, 25}, 1, false},
                       {"straddles near", {0, 0, 0}, 1, true},
                       {"straddles far", {0, 0, 50}, 1, true},
                       {"straddles left", {-10, 0, 25}, 1, true},
                       {"straddles right", {10, 0, 25}, 1, true},
                       {"straddles bottom", {0, -10, 25}, 1, true},
                       {"straddles top", {0, 10, 25}, 1, true},
                       // Unlike a perspective view, width does not grow with depth.
                       {"wide at depth", {12, 0, 45}, 1, false},
                   });
}

// Culling tests the box a mesh has after its transform, so the transformed
// bounds must still hold every corner.
TEST(FrustumTest, TransformedBoundsHoldTheRotatedBox)
{
    const Bounds unit{Math::Vec3(-1.0f), Math::Vec3(1.0f)};
    const Math::Mat4 turn =
        glm::rotate(glm::translate(Math::Mat4(1.0f), Math::Vec3(5, 0, 0)), glm::radians(45.0f), Math::Vec3(0, 1, 0));
    const Bounds moved = unit.Transformed(turn);
    const float reach = std::sqrt(2.0f);
    EXPECT_NEAR(moved.Min.x, 5.0f - reach, 1e-5f);
    EXPECT_NEAR(moved.Max.x, 5.0f + reach, 1e-5f);
    EXPECT_NEAR(moved.Min.y, -1.0f, 1e-5f);
    EXPECT_NEAR(moved.Max.z, reach, 1e-5f);
}

} // namespace
} // namespace Engine::Render
