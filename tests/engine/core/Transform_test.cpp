// World/local placement and hierarchy operations.
#include "CoreTestSupport.h"

#include "engine/core/Log.h"
#include "engine/math/Rotation.h"

#include <glm/gtc/epsilon.hpp>

using namespace CoreTest;
using namespace Engine::Core;
using Engine::Math::AngleAxis;
using Engine::Math::Quat;
using Engine::Math::Vec3;

namespace {

// The tests build small hierarchies with Make, change them and read back placement, parent links
// and sibling order. Vectors are compared through Near, with a tolerance of 1e-5 per axis, because
// rotations leave small rounding errors. Most checks follow the change directly; the destruction
// test first runs a frame so that the pending teardown and its callbacks take place.
class TransformTest : public CoreFixture {
protected:
    static bool Near(const Vec3& a, const Vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-5f)); }
    Transform& Make(const char* name, Transform* parent = nullptr)
    {
        return world.CreateGameObject(name, parent).GetTransform();
    }
};

TEST_F(TransformTest, ChildPlacementFollowsTheParent)
{
    Transform& parent = Make("P");
    parent.SetPosition(Vec3(0, 0, 10));
    parent.SetRotation(AngleAxis(90, Vec3(0, 1, 0)));
    parent.SetLocalScale(Vec3(2));
    Transform& child = Make("C", &parent);
    // The offset is scaled to (0, 0, 2), turned by the yaw to (2, 0, 0) and moved by the parent's
    // position to (2, 0, 10).
    child.SetLocalPosition(Vec3(0, 0, 1));

    EXPECT_TRUE(Near(child.Position(), Vec3(2, 0, 10))) << "forward of a +90 deg yaw is +X";
    EXPECT_TRUE(Near(child.Forward(), Vec3(1, 0, 0)));
    EXPECT_TRUE(Near(child.Right(), Vec3(0, 0, -1)));
    EXPECT_TRUE(Near(child.Up(), Vec3(0, 1, 0)));
    EXPECT_TRUE(Near(child.InverseTransformPoint(child.Position()), Vec3(0)));

    // The way back: minus the parent's position this is (0, 4, 0), the yaw leaves it alone, and
    // dividing by the scale of 2 gives (0, 2, 0).
    child.SetPosition(Vec3(0, 4, 10));
    EXPECT_TRUE(Near(child.LocalPosition(), Vec3(0, 2, 0)));
}

TEST_F(TransformTest, SetParentKeepsWorldPlacementOrLocalPlacementAsAsked)
{
    Transform& spawner = Make("Spawner");
    spawner.SetPosition(Vec3(5, 0, 0));
    spawner.SetRotation(AngleAxis(180, Vec3(0, 1, 0)));

    Transform& keepsWorld = Make("A");
    keepsWorld.SetPosition(Vec3(1, 1, 1));
    keepsWorld.SetParent(&spawner);
    EXPECT_TRUE(Near(keepsWorld.Position(), Vec3(1, 1, 1)));

    Transform& keepsLocal = Make("B");
    keepsLocal.SetLocalPosition(Vec3(0, 0, 1));
    // With false the local offset (0, 0, 1) is kept and read in the spawner's frame: the half turn
    // makes it (0, 0, -1), and adding (5, 0, 0) gives (5, 0, -1).
    keepsLocal.SetParent(&spawner, false);
    EXPECT_TRUE(Near(keepsLocal.Position(), Vec3(5, 0, -1)));
    EXPECT_TRUE(Near(keepsLocal.Forward(), Vec3(0, 0, -1)));

    spawner.DetachChildren();
    EXPECT_EQ(spawner.ChildCount(), 0u);
    EXPECT_EQ(keepsLocal.Parent(), nullptr);
    EXPECT_TRUE(Near(keepsLocal.Position(), Vec3(5, 0, -1))) << "detaching keeps world placement";
}

// Detaching from a teardown callback: a dying child refuses to move and
// must not make DetachChildren spin on it.
struct DetachesOnDestroy : Component {
    // Chooses whose children are detached: the object's own, or those of its parent, which include
    // the dying object itself. When true, the object must have a parent.
    bool FromParent = false;
    void OnDestroy() override
    {
        Transform& t = FromParent ? *GetTransform().Parent() : GetTransform();
        t.DetachChildren();
    }
};

TEST_F(TransformTest, DetachChildrenFromOnDestroyLeavesTheDyingChildrenAndEnds)
{
    Transform& dyingParent = Make("P");
    dyingParent.GetGameObject().AddComponent<DetachesOnDestroy>();
    Make("C", &dyingParent);
    world.Destroy(dyingParent.GetGameObject());

    Transform& list = Make("List");
    Transform& row = Make("Row", &list);
    Transform& survivor = Make("Survivor", &list);
    row.GetGameObject().AddComponent<DetachesOnDestroy>().FromParent = true;
    world.Destroy(row.GetGameObject());

    world.Frame(0.001);
    EXPECT_EQ(survivor.Parent(), nullptr);
    EXPECT_EQ(list.ChildCount(), 0u);
    // Five objects were made. P takes C down with it and Row goes too, so only List and Survivor
    // are left.
    EXPECT_EQ(world.ObjectCount(), 2u);
}

TEST_F(TransformTest, ParentingUnderOwnDescendantIsRefused)
{
    LogCapture log;
    Transform& a = Make("A");
    Transform& b = Make("B", &a);
    a.SetParent(&b);
    // The refused call must leave both links as they were; accepting it would have made a cycle
    // with no root.
    EXPECT_EQ(a.Parent(), nullptr);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_TRUE(log.Contains("own descendant"));
}

TEST_F(TransformTest, SiblingOrderCanBeChangedAndReadBack)
{
    Transform& list = Make("List");
    Transform& a = Make("A", &list);
    Transform& b = Make("B", &list);
    Transform& c = Make("C", &list);
    c.SetAsFirstSibling();
    EXPECT_EQ(&list.GetChild(0), &c);
    EXPECT_EQ(a.SiblingIndex(), 1u);
    // An index past the end is clamped to the last place. The order goes from A, B, C to C, A, B
    // and then to C, B, A.
    a.SetSiblingIndex(99);
    EXPECT_EQ(&list.GetChild(2), &a);
    EXPECT_EQ(b.SiblingIndex(), 1u);
    EXPECT_THROW(list.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, LookAtThenTurnAboutOwnUp)
{
    Transform& letter = Make("Letter");
    letter.SetPosition(Vec3(0, 0, 5));
    letter.LookAt(Vec3(10, 0, 5));
    EXPECT_TRUE(Near(letter.Forward(), Vec3(1, 0, 0)));
    letter.Rotate(Vec3(0, 1, 0), 180, Space::Self);
    EXPECT_TRUE(Near(letter.Forward(), Vec3(-1, 0, 0)));
    const Quat before = letter.Rotation();
    // The direction to its own position has zero length and so defines no forward; the old
    // rotation has to stay.
    letter.LookAt(letter.Position());
    EXPECT_TRUE(Engine::Math::ApproxEqual(letter.Rotation(), before)) << "looking at itself changes nothing";
}

TEST_F(TransformTest, RotateInSelfAndWorldSpace)
{
    Transform& t = Make("T");
    t.SetRotation(AngleAxis(90, Vec3(0, 0, 1))); // roll: right now points up
    Transform& u = Make("U");
    // Both start from the same roll, so the space argument is the only difference between the two
    // turns.
    u.SetRotation(t.Rotation());
    t.Rotate(Vec3(0, 1, 0), 90, Space::Self); // about own up, which is world -X
    u.Rotate(Vec3(0, 1, 0), 90, Space::World);
    EXPECT_TRUE(Near(t.Forward(), Vec3(0, 1, 0)));
    EXPECT_TRUE(Near(u.Forward(), Vec3(1, 0, 0)));
}

TEST_F(TransformTest, ChangeCounterMovesForOwnAndAncestorChangesOnly)
{
    Transform& root = Make("Root");
    Transform& child = Make("Child", &root);
    Transform& other = Make("Other");
    const auto c0 = child.ChangeCount();
    const auto o0 = other.ChangeCount();
    root.SetPosition(Vec3(1, 0, 0));
    // Only growth is checked, not by how much, so one change may move the counter by more than
    // one.
    EXPECT_GT(child.ChangeCount(), c0);
    EXPECT_EQ(other.ChangeCount(), o0);
    const auto c1 = child.ChangeCount();
    // The world placement is kept by default, yet the new parent alone must move the counter.
    child.SetParent(&other);
    EXPECT_GT(child.ChangeCount(), c1);
}

TEST_F(TransformTest, EulerAnglesUseTheGameConvention)
{
    Transform& t = Make("T");
    t.SetEulerAngles(Vec3(0, 270, 0));
    // The yaw must come back as 270 and not as the equivalent -90.
    EXPECT_TRUE(Near(t.EulerAngles(), Vec3(0, 270, 0)));
    EXPECT_TRUE(Near(t.Forward(), Vec3(-1, 0, 0)));
}

} // namespace
