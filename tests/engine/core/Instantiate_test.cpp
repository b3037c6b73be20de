// Cloning templates and scene objects.
#include "CoreTestSupport.h"

#include "engine/math/Rotation.h"

#include <glm/gtc/epsilon.hpp>

using namespace CoreTest;
using namespace Engine::Core;
using Engine::Math::Vec3;

namespace {

class InstantiateTest : public CoreFixture {};

// A row template: keeps a handle to its own label child and a value.
class Row : public LifeRecorder {
public:
    Handle<GameObject> Label;
    Handle<GameObject> Outside;
    int Value = 0;
    Vec3 PositionAtAwake{0.0f};
    bool HadParentAtAwake = false;

    void Awake() override
    {
        LifeRecorder::Awake();
        // Records what the hook itself can see, which lets a test tell a clone placed before Awake
        // from one moved afterwards.
        PositionAtAwake = GetTransform().Position();
        HadParentAtAwake = GetTransform().Parent() != nullptr;
    }

protected:
    // Works on the copy, whose Label still points at the original's child until Remap swaps in the
    // matching copy. Outside is not remapped and keeps its target. A handle into the hierarchy
    // that is left out here would go on pointing at the original.
    void RemapReferences(const CloneMap& copies) override { Label = copies.Remap(Label); }
};

TEST_F(InstantiateTest, CloneOfATemplateIsNamedCloneAndWakesInsideInstantiateWithItsParentSet)
{
    GameObject& tmpl = world.CreateTemplate("Hat_02");
    tmpl.GetTransform().SetLocalPosition(Vec3(1, 0, 0));
    tmpl.AddComponent<Row>().Value = 7;
    world.CreateGameObject("Child", &tmpl.GetTransform()).AddComponent<LifeRecorder>();
    EXPECT_TRUE(Take().empty()) << "templates never wake";

    GameObject& spawner = world.CreateGameObject("Spawner");
    spawner.GetTransform().SetPosition(Vec3(0, 0, 10));
    // The spawner stands at (0, 0, 10) and the template's local position is (1, 0, 0), so the copy
    // must wake at (1, 0, 10). Keeping the template's own world position would give (1, 0, 0).
    GameObject& copy = world.Instantiate(tmpl, &spawner.GetTransform());

    EXPECT_EQ(copy.Name(), "Hat_02(Clone)");
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().Name(), "Child") << "only the root is renamed";
    // Waking goes object by object: the root gets Awake and OnEnable before the child gets its
    // Awake.
    EXPECT_EQ(Take(), (Calls{"Hat_02(Clone).Awake", "Hat_02(Clone).OnEnable", "Child.Awake", "Child.OnEnable"}));
    Row* row = copy.GetComponent<Row>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Value, 7);
    EXPECT_TRUE(row->HadParentAtAwake);
    EXPECT_EQ(row->PositionAtAwake, Vec3(1, 0, 10)) << "the template's local placement under the parent";
    EXPECT_FALSE(copy.IsTemplate());

    world.Frame(0.02);
    EXPECT_EQ(Take(), (Calls{"Hat_02(Clone).Start", "Child.Start"})) << "Start waits for the frame";
}

TEST_F(InstantiateTest, InactiveTemplateRootGivesAnInactiveCloneThatWakesOnActivation)
{
    GameObject& tmpl = world.CreateTemplate("Ragdoll");
    tmpl.SetActive(false);
    tmpl.AddComponent<LifeRecorder>();
    // The copy takes over the root's own active flag, so Instantiate returns without having called
    // a hook.
    GameObject& copy = world.Instantiate(tmpl);
    EXPECT_FALSE(copy.ActiveSelf());
    Frames(2);
    EXPECT_TRUE(Take().empty());
    // Awake was only put off: it runs inside this call, with no frame needed.
    copy.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"Ragdoll(Clone).Awake", "Ragdoll(Clone).OnEnable"}));
}

TEST_F(InstantiateTest, HandlesIntoTheClonedHierarchyPointAtTheCopiesAndOthersStay)
{
    GameObject& other = world.CreateGameObject("Other");
    GameObject& tmpl = world.CreateGameObject("Row");
    GameObject& label = world.CreateGameObject("Label", &tmpl.GetTransform());
    Row& row = tmpl.AddComponent<Row>();
    row.Label = label.GetHandle();
    row.Outside = other.GetHandle();

    // tmpl was created without a parent, so this passes null and the copy becomes a root beside
    // it.
    GameObject& copy = world.Instantiate(tmpl, tmpl.GetTransform().Parent());
    Row& copied = *copy.GetComponent<Row>();
    EXPECT_EQ(copied.Label.Get(), &copy.GetTransform().GetChild(0).GetGameObject());
    EXPECT_EQ(copied.Outside.Get(), &other);
    EXPECT_EQ(row.Label.Get(), &label) << "the original is untouched";
}

TEST_F(InstantiateTest, CloneKeepsTagLayerDisabledComponentsAndChildOrder)
{
    GameObject& tmpl = world.CreateTemplate("Coin");
    tmpl.SetTag("Coin");
    tmpl.SetLayer(9);
    tmpl.AddComponent<Recorder>().SetEnabled(false);
    for (const char* name : {"A", "B", "C"}) {
        world.CreateGameObject(name, &tmpl.GetTransform());
    }
    GameObject& copy = world.Instantiate(tmpl);
    EXPECT_EQ(copy.Tag(), "Coin");
    EXPECT_EQ(copy.Layer(), 9);
    EXPECT_FALSE(copy.GetComponent<Recorder>()->Enabled());
    ASSERT_EQ(copy.GetTransform().ChildCount(), 3u);
    EXPECT_EQ(copy.GetTransform().GetChild(2).GetGameObject().Name(), "C");
    // An active object wakes even its disabled components, but OnEnable also needs the component
    // enabled, so Awake is the only entry. Cloning must carry the disabled state over before
    // waking, or an OnEnable would show up here.
    EXPECT_EQ(Take(), (Calls{"Coin(Clone).Awake"}));
}

TEST_F(InstantiateTest, CloningAnObjectUnderItselfCopiesItOnce)
{
    GameObject& row = world.CreateGameObject("Row");
    world.CreateGameObject("Cell", &row.GetTransform());
    // The new parent is the object being copied. Cloning must not take the growing copy for one of
    // the children to clone. Row ends with Cell and the copy, 2 children, while the copy has just
    // its Cell.
    GameObject& copy = world.Instantiate(row, &row.GetTransform());
    EXPECT_EQ(row.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(copy.GetTransform().ChildCount(), 1u);
}

TEST_F(InstantiateTest, CloningAnObjectUnderItsOwnDescendantCopiesTheOriginalSubtreeOnce)
{
    GameObject& row = world.CreateGameObject("Row");
    GameObject& cell = world.CreateGameObject("Cell", &row.GetTransform());
    world.CreateGameObject("Label", &cell.GetTransform());
    world.CreateGameObject("Icon", &row.GetTransform());
    // The copy is attached below Cell, which is itself part of the source. If the copy were
    // visible to the walk over the source, Cell's clone would receive it as a second child beside
    // Label.
    GameObject& copy = world.Instantiate(row, &cell.GetTransform());
    // Four originals (Row, Cell, Label, Icon) and one copy of each make 8.
    EXPECT_EQ(world.ObjectCount(), 8u);
    EXPECT_EQ(&copy.GetTransform().Parent()->GetGameObject(), &cell);
    ASSERT_EQ(copy.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().Name(), "Cell");
    EXPECT_EQ(copy.GetTransform().GetChild(0).ChildCount(), 1u) << "the label only, not the copy itself";
    EXPECT_EQ(copy.GetTransform().GetChild(1).GetGameObject().Name(), "Icon");
}

TEST_F(InstantiateTest, InstantiateWithPoseAndComponentForm)
{
    GameObject& tmpl = world.CreateTemplate("Trail");
    Row& row = tmpl.AddComponent<Row>();
    const auto rotation = Engine::Math::AngleAxis(90, Vec3(0, 1, 0));
    GameObject& placed = world.Instantiate(tmpl, Vec3(1, 2, 3), rotation);
    EXPECT_EQ(placed.GetTransform().Position(), Vec3(1, 2, 3));
    EXPECT_EQ(placed.GetComponent<Row>()->PositionAtAwake, Vec3(1, 2, 3)) << "placed before Awake";
    EXPECT_TRUE(Engine::Math::ApproxEqual(placed.GetTransform().Rotation(), rotation));

    // Given a component, Instantiate clones the whole object that holds it and returns the
    // matching component of the clone.
    Row& copied = world.Instantiate(row);
    EXPECT_NE(&copied, &row);
    EXPECT_EQ(copied.GetGameObject().Name(), "Trail(Clone)");
}

class NotCopyable : public Component {
public:
    // A unique_ptr member removes the implicit copy constructor. The type can still be added to an
    // object; the trouble appears only when that object is cloned.
    std::unique_ptr<int> Owned = std::make_unique<int>(1);
};

TEST_F(InstantiateTest, ComponentThatCannotBeCopiedIsAClearErrorAndNothingIsCreated)
{
    GameObject& tmpl = world.CreateTemplate("Bad");
    tmpl.AddComponent<NotCopyable>();
    // Counted after the template is built, so the comparison below measures what Instantiate alone
    // leaves behind.
    const std::size_t before = world.ObjectCount();
    try {
        world.Instantiate(tmpl);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        // find returns npos when the text is missing. The message has to name both the object and
        // the component type, so that the culprit can be found in a large template.
        EXPECT_NE(std::string(e.what()).find("cannot clone 'Bad'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("NotCopyable"), std::string::npos) << e.what();
    }
    EXPECT_EQ(world.ObjectCount(), before);
}

// Copyable in principle, but its copy fails at run time.
struct FailsToCopy : LifeRecorder {
    // Declaring the copy constructor below suppresses the implicit default one, which AddComponent
    // without arguments needs.
    FailsToCopy() = default;
    // Throws from the body, so the type passes as copyable when compiled and fails only while a
    // clone is being built.
    FailsToCopy(const FailsToCopy& other) : LifeRecorder(other) { throw std::runtime_error("no memory for the copy"); }
};

TEST_F(InstantiateTest, CopyThatFailsHalfWayLeavesNothingBehindAndWakesNothing)
{
    GameObject& tmpl = world.CreateTemplate("Row");
    tmpl.AddComponent<LifeRecorder>();
    // The failing component sits on the child while the root's component copies normally, so a
    // partly built clone has to be undone.
    world.CreateGameObject("Cell", &tmpl.GetTransform()).AddComponent<FailsToCopy>();
    const std::size_t before = world.ObjectCount();
    EXPECT_THROW(world.Instantiate(tmpl), std::runtime_error);
    EXPECT_EQ(world.ObjectCount(), before);
    EXPECT_EQ(world.Scenes().ActiveScene().RootCount(), 0u);
    // The root's LifeRecorder would have left an entry had it woken, so waking has to wait until
    // the whole hierarchy is copied.
    EXPECT_TRUE(Take().empty());
}

TEST_F(InstantiateTest, TemplatesAreNeverFoundNorUpdated)
{
    GameObject& tmpl = world.CreateTemplate("T");
    tmpl.AddComponent<Recorder>();
    Frames(2);
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(world.FindObjectOfType<Recorder>(true), nullptr);
    // A template reads as inactive in the hierarchy although SetActive(false) was not called on
    // it.
    EXPECT_FALSE(tmpl.ActiveInHierarchy());
}

} // namespace
