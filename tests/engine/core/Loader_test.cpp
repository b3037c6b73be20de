/*
 * Runs the JSON loader from files on disk to finished objects. Tests write small documents through
 * the fixture, load them as a scene or through Resources, and then check either the objects that
 * result or the error text. Scene text handed to SceneError is reported as assets/scenes/T.json,
 * and a successful load leaves its objects in the fixture's world for Find to look up. Files that
 * a document refers to have to be written before the load, since references are followed while it
 * runs. The type registry is shared through TypeRegistry::Main(), so names registered by one test
 * stay a concern for the others.
 */
#include "LoaderFixture.h"

#include "engine/core/Resources.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Rotation.h"

#include <gtest/gtest.h>

#include <random>

using namespace Engine::Core;
using namespace LoaderTest;

namespace {

// One object with one LoaderMover whose members are given as JSON text.
std::string MoverScene(const std::string& members)
{
    // The members are spliced in after a comma, so the argument must hold at least one member and
    // no trailing comma. The faults therefore sit under objects[0].components[0], and the object's
    // own id is "m".
    return R"({"objects": [{"id": "m", "components": [{"type": "LoaderMover", )" + members + "}]}]}";
}

} // namespace

// Each row pairs one faulty document with text that must occur in its error. The files written
// first are targets for the rows near the end, which name them without the .json extension.
TEST_F(LoaderFixture, SceneRejectsBadDataWithFileFieldAndExpectation)
{
    // The fault is inside the asset, so the error seen from the scene has two parts: the scene
    // field that asked for the asset, then the asset's own file and field.
    Write("Settings/Broken.json", R"({"type": "TestSettings", "score": "high"})");
    Write("Settings/Unknown.json", R"({"type": "NoSuchAsset"})");
    Write("Settings/Component.json", R"({"type": "LoaderMover"})");
    Write("Prefabs/Malformed.json", R"({"objects": [)");
    Write("Prefabs/TwoRoots.json", R"({"objects": [{"name": "a"}, {"name": "b"}]})");
    // The parent "x" is never declared, so this file fails on the parent before its reference to
    // itself matters.
    Write("Prefabs/Self.json", R"({"objects": [{"name": "a"}, {"parent": "x", "template": "Prefabs/Self"}]})");
    // Here the parent "r" does exist, so loading gets as far as the template member and must
    // notice that the file is already being loaded instead of following it without end.
    Write("Prefabs/SelfFixed.json", R"({"objects": [{"id": "r"}, {"parent": "r", "template": "Prefabs/SelfFixed"}]})");
    Write("Prefabs/Asset.json", R"({"type": "TestSettings"})");

    // The expected text is matched as a substring. Rows may leave out the common front of a
    // message, as many MoverScene rows do, and give just the field and the complaint.
    struct Case {
        std::string document;
        const char* expected;
    };
    // Positions in the messages count from 1. The first document has 13 characters, so its
    // unexpected end is at column 14. In the 1e400 row the number starts at character 28, and it
    // is refused because a double ends near 1.8e308. Likewise 5000000000 is a whole number, but it
    // lies above 2147483647, the largest 32-bit int.
    const Case cases[] = {
        // The document as a whole.
        {R"({"objects": [)", "assets/scenes/T.json: malformed JSON at line 1, column 14: unexpected end of file"},
        {"[]", "assets/scenes/T.json: expected an object with an \"objects\" array, got an array of 0"},
        // A number no double holds is a fault at its field, like any other value.
        {R"({"objects": [{"position": [1e400, 0, 0]}]})",
         "assets/scenes/T.json: objects[0].position[0]: number out of range (line 1, column 28)"},
        {R"({"objects": {}})", "assets/scenes/T.json: objects: expected an array of objects, got an object"},
        {R"({"objects": [], "lights": []})",
         "assets/scenes/T.json: lights: unknown member; a scene file holds only \"objects\""},
        // Objects.
        {R"({"objects": [3]})", "assets/scenes/T.json: objects[0]: expected an object, got the number 3"},
        {R"({"objects": [{"posiiton": [0, 0, 0]}]})",
         "assets/scenes/T.json: objects[0].posiiton: unknown member of an object"},
        {R"({"objects": [{"name": 7}]})", "assets/scenes/T.json: objects[0].name: expected a string, got the number 7"},
        {R"({"objects": [{"parent": "later"}, {"id": "later"}]})",
         "assets/scenes/T.json: objects[0].parent: no earlier object with id \"later\""},
        {R"({"objects": [{"id": "a"}, {"id": "a"}]})", "assets/scenes/T.json: objects[1].id: id \"a\" is used twice"},
        {R"({"objects": [{"layer": 40}]})", "assets/scenes/T.json: objects[0].layer: expected a layer 0..31, got 40"},
        {R"({"objects": [{"active": "yes"}]})",
         "assets/scenes/T.json: objects[0].active: expected true or false, got the string \"yes\""},
        {R"({"objects": [{"rotation": [0, 90]}]})",
         "assets/scenes/T.json: objects[0].rotation: expected Euler angles [x, y, z] in degrees, got an array of 2"},
        // Components and their types.
        {R"({"objects": [{"components": {}}]})",
         "assets/scenes/T.json: objects[0].components: expected an array of components, got an object"},
        {R"({"objects": [{"components": [{"speed": 1}]}]})",
         "assets/scenes/T.json: objects[0].components[0]: missing \"type\""},
        {R"({"objects": [{"components": [{"type": "Nope"}]}]})",
         "assets/scenes/T.json: objects[0].components[0].type: unknown component type \"Nope\""},
        {R"({"objects": [{"components": [{"type": "TestSettings"}]}]})",
         "assets/scenes/T.json: objects[0].components[0].type: \"TestSettings\" is not a component type"},
        {R"({"objects": [{}, {}, {}, {"components": [{"type": "LoaderMover", "speed": "fast"}]}]})",
         "assets/scenes/T.json: objects[3].components[0].speed: expected a number, got the string \"fast\""},
        // Property types.
        {MoverScene(R"("sped": 1)"), "objects[0].components[0].sped: unknown property of LoaderMover"},
        {MoverScene(R"("count": 2.5)"), "count: expected an integer, got the number 2.5"},
        {MoverScene(R"("count": 5000000000)"), "count: integer 5000000000 out of range"},
        {MoverScene(R"("flag": 1)"), "flag: expected true or false, got the number 1"},
        {MoverScene(R"("offset": [1, 2])"), "offset: expected an array of 3 numbers, got an array of 2"},
        {MoverScene(R"("offset": [1, "a", 3])"), "offset[1]: expected a number, got the string \"a\""},
        {MoverScene(R"("offset": {"x": 1, "y": 2, "q": 3})"), "offset: expected an array of 3 numbers, got an object"},
        {MoverScene(R"("tint": "#12345G")"), "tint: expected a colour [r, g, b, a] or \"#RRGGBBAA\""},
        {MoverScene(R"("size": "Huge")"),
         "size: unknown LoaderKind \"Huge\"; expected one of Small, Large (or its integer value)"},
        {MoverScene(R"("size": 1.5)"), "size: expected one of Small, Large (or its integer value)"},
        {MoverScene(R"("list": [1, "x"])"), "list[1]: expected an integer, got the string \"x\""},
        {MoverScene(R"("list": 3)"), "list: expected an array, got the number 3"},
        {MoverScene(R"("nested": {"weight": true})"), "nested.weight: expected a number, got true"},
        {MoverScene(R"("nested": {"wieght": 1})"), "nested.wieght: unknown property of LoaderWeights"},
        {MoverScene(R"("nested": {"steps": [1, null]})"), "nested.steps[1]: expected an integer, got null"},
        {MoverScene(R"("nested": [])"), "nested: expected a LoaderWeights object, got an array of 0"},
        // References to objects of the file.
        {MoverScene(R"("target": "m")"),
         "target: expected {\"ref\": id}, {\"template\": path} or null, got the string \"m\""},
        {MoverScene(R"("target": {"ref": "ghost"})"),
         "objects[0].components[0].target.ref: no object with id \"ghost\" in this file"},
        {MoverScene(R"("target": {"ref": 4})"), "target.ref: expected an object id, got the number 4"},
        {MoverScene(R"("peer": {"template": "Prefabs/X"})"), "peer: expected {\"ref\": id} or null, got an object"},
        {R"({"objects": [{"id": "plain"}, {"components": [{"type": "LoaderMover", "peer": {"ref": "plain"}}]}]})",
         "objects[1].components[0].peer.ref: object \"plain\" has no LoaderMover component"},
        // References to templates and assets.
        {MoverScene(R"("target": {"template": "Prefabs/Nope"})"),
         "target.template: no template \"Prefabs/Nope\" (assets/Prefabs/Nope.json not found)"},
        {MoverScene(R"("target": {"template": "Prefabs/Asset"})"),
         "target.template: \"Prefabs/Asset\" (assets/Prefabs/Asset.json) is not a template"},
        {MoverScene(R"("target": {"template": "Prefabs/Malformed"})"),
         "target.template: cannot load template \"Prefabs/Malformed\": assets/Prefabs/Malformed.json: malformed JSON"},
        {MoverScene(R"("target": {"template": "Prefabs/TwoRoots"})"),
         "assets/Prefabs/TwoRoots.json: objects[1]: a template has one root (its first object); give this object a "
         "\"parent\""},
        {MoverScene(R"("target": {"template": "Prefabs/Self"})"),
         "assets/Prefabs/Self.json: objects[1].parent: no earlier object with id \"x\""},
        {MoverScene(R"("target": {"template": "Prefabs/SelfFixed"})"),
         "template \"Prefabs/SelfFixed\" contains a copy of itself"},
        {MoverScene(R"("config": "Settings/Nope")"),
         "config: no data asset \"Settings/Nope\" (assets/Settings/Nope.json not found)"},
        {MoverScene(R"("config": "Prefabs/TwoRoots")"),
         "config: \"Prefabs/TwoRoots\" (assets/Prefabs/TwoRoots.json) is not a data asset"},
        {MoverScene(R"("config": "Settings/Broken")"),
         "config: cannot load asset \"Settings/Broken\": assets/Settings/Broken.json: score: expected an integer, "
         "got the string \"high\""},
        {MoverScene(R"("config": "Settings/Unknown")"),
         "assets/Settings/Unknown.json: type: unknown data-asset type \"NoSuchAsset\""},
        {MoverScene(R"("config": "Settings/Component")"),
         "assets/Settings/Component.json: type: \"LoaderMover\" is not a data-asset type"},
        {MoverScene(R"("config": 12)"), "config: expected an asset path or null, got the number 12"},
        // Paths from data never leave the assets folder.
        {MoverScene(R"("config": "../secret")"),
         "config: resource path \"../secret\" refused: paths must stay inside the assets folder"},
        {MoverScene(R"("config": "/etc/passwd")"),
         "config: resource path \"/etc/passwd\" refused: paths are relative to the assets folder"},
        {R"({"objects": [{"template": "Settings/../../x"}]})",
         "objects[0].template: resource path \"Settings/../../x\" refused"},
        {R"({"objects": [{"template": "Prefabs/Nope"}]})",
         "objects[0].template: no template \"Prefabs/Nope\" (assets/Prefabs/Nope.json not found)"},
    };
    for (const Case& c : cases) {
        // SceneError gives an empty string when the load succeeds. A faulty document that is
        // accepted therefore fails the next check too, because no expected text can be found in an
        // empty error.
        const std::string error = SceneError(c.document);
        EXPECT_NE(error.find(c.expected), std::string::npos) << "document: " << c.document << "\nerror: " << error;
        // Checked after every row, because a fault may turn up late, as in objects[3], when
        // earlier objects have already been read. One world serves all rows, so leftovers would
        // also disturb the rows that follow.
        EXPECT_EQ(_world.Scenes().ActiveScene().RootCount(), 0u) << "a failed load left objects: " << c.document;
    }
}

// Loads one scene that uses nearly every kind of field and then compares the live objects with it.
// Exact float comparison is used for values such as 4.5 and 0.5, which binary floats hold exactly.
TEST_F(LoaderFixture, SceneFieldsAreSetBeforeAwakeAndReferencesResolve)
{
    // The asset names itself in "other", which makes the smallest possible reference cycle.
    Write("Settings/Tuning.json", R"({"type": "TestSettings", "score": 12, "other": "Settings/Tuning"})");
    Write("Prefabs/Coin.json", R"({"objects": [{"id": "coin", "tag": "Coin", "components": [{"type": "LoaderPlain"}]},
                                               {"name": "Glow", "parent": "coin"}]})");
    // Object "a" refers to "b", which comes later in the file. This is allowed for "ref", while
    // "parent" must name an earlier object, so references can be settled only after the objects
    // they name exist.
    Write("scenes/Good.json", R"({"objects": [
        {"id": "a", "name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2], "layer": 8,
         "tag": "Player", "components": [{"type": "LoaderMover", "speed": 4.5, "count": 3, "flag": true,
           "label": "Пингвин", "offset": {"x": 1, "y": 0, "z": -1}, "turn": [0, 0, 90], "tint": "#FF000080",
           "size": "Large", "list": [1, 2, 3], "nested": {"weight": 0.5, "steps": [4]},
           "target": {"ref": "b"}, "peer": {"ref": "b"}, "config": "Settings/Tuning"}]},
        {"id": "b", "name": "B", "parent": "a", "active": false,
         "components": [{"type": "LoaderMover", "enabled": false, "size": 7, "target": {"template": "Prefabs/Coin"},
                         "config": "Settings/Tuning"}]},
        {"name": "Placed", "template": "Prefabs/Coin", "position": [0, 0, 10]}
    ]})");
    LoadScene("Good");

    GameObject* a = Find("A");
    // B is inactive, so this lookup must find inactive objects as well.
    GameObject* b = Find("B");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    const Mover& mover = *a->GetComponent<Mover>();
    // The mover records its speed when Awake runs. Reading 4.5 here shows that the fields were
    // filled in before that call; -1 is what an object that has not woken still holds.
    EXPECT_EQ(mover.SpeedAtAwake, 4.5f);
    EXPECT_EQ(mover.Count, 3);
    EXPECT_TRUE(mover.Flag);
    EXPECT_EQ(mover.Label, "Пингвин");
    EXPECT_EQ(mover.Offset, Engine::Math::Vec3(1, 0, -1));
    EXPECT_TRUE(Engine::Math::ApproxEqual(mover.Turn, Engine::Math::Euler(0, 0, 90)));
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502. Red is 0xFF,
    // or 255 / 255, which is exactly 1.
    EXPECT_NEAR(mover.Tint.a, 128.0f / 255.0f, 1e-6);
    EXPECT_EQ(mover.Tint.r, 1.0f);
    EXPECT_EQ(mover.Size, Kind::Large);
    EXPECT_EQ(mover.List, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(mover.Nested.Weight, 0.5f);
    EXPECT_EQ(mover.Nested.Steps, (std::vector<int>{4}));
    EXPECT_EQ(mover.Target.Get(), b);
    // The file gives an object id for both members. For a component member the loader goes one
    // step further and takes the component of the matching type from that object.
    EXPECT_EQ(mover.Peer.Get(), b->GetComponent<Mover>());
    EXPECT_EQ(a->Layer(), 8);
    EXPECT_EQ(a->Tag(), "Player");
    EXPECT_EQ(a->GetTransform().LocalPosition(), Engine::Math::Vec3(1, 2, 3));
    EXPECT_EQ(a->GetTransform().LocalScale(), Engine::Math::Vec3(2, 2, 2));
    EXPECT_NEAR(a->GetTransform().LocalEulerAngles().y, 90.0f, 1e-3);

    // The object listed under its parent is a child, inactive, with a disabled component.
    EXPECT_EQ(b->GetTransform().Parent(), &a->GetTransform());
    EXPECT_FALSE(b->ActiveSelf());
    // Being inactive and having a disabled component are separate states, and "b" has both. The
    // component still exists and has its fields set; it has merely not been woken.
    const Mover& second = *b->GetComponent<Mover>();
    EXPECT_FALSE(second.Enabled());
    EXPECT_EQ(second.SpeedAtAwake, -1.0f) << "an inactive object is not awake yet";
    // This file gives the size as the integer 7 and the first mover gives it by name, and both
    // must arrive at the same enum value.
    EXPECT_EQ(second.Size, Kind::Large);

    // Both movers share the one settings asset, which refers to itself.
    ASSERT_TRUE(mover.Config);
    // Pointers are compared rather than contents, so two equal copies of the asset would fail.
    EXPECT_EQ(mover.Config.Get(), second.Config.Get());
    EXPECT_EQ(mover.Config->Score, 12);
    // The inner reference must resolve to the very object that was still being loaded when it was
    // read. Loading a second one would run into the same reference again.
    EXPECT_EQ(mover.Config->Other.Get(), mover.Config.Get());
    // A later load from code must return the instance that the scene brought in, not read the file
    // into a new one.
    EXPECT_EQ(Resources::Load<Settings>("Settings/Tuning"), mover.Config.Get());

    // A template reference gives the template; a placed copy keeps the template's name.
    ASSERT_TRUE(second.Target);
    EXPECT_TRUE(second.Target->IsTemplate());
    GameObject* placed = Find("Placed");
    ASSERT_NE(placed, nullptr);
    // The tag, the component and the one child come from the template, while the name and position
    // come from the scene entry that placed the copy.
    EXPECT_EQ(placed->Tag(), "Coin");
    EXPECT_NE(placed->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(placed->GetTransform().ChildCount(), 1u);
    EXPECT_EQ(placed->GetTransform().LocalPosition(), Engine::Math::Vec3(0, 0, 10));
}

// Covers changes made to a template copy from within the scene file: first the ones that work,
// then the errors for a wrong type, child, value or shape.
TEST_F(LoaderFixture, OverridesSetPropertiesOfATemplateCopy)
{
    // The hierarchy is two levels deep so that a child path with a slash, "Body/Glyph", can be
    // tried. Root and glyph both carry a LoaderMover, so the type alone does not say which one is
    // meant.
    Write("Prefabs/Letter.json", R"({"objects": [
        {"id": "letter", "name": "Letter", "components": [{"type": "LoaderMover", "label": "?", "count": 1}]},
        {"id": "body", "name": "Body", "parent": "letter"},
        {"name": "Glyph", "parent": "body", "components": [{"type": "LoaderMover", "label": "glyph"}]}
    ]})");
    // An override without "child" applies to the root of the copy; with it, the path is followed
    // by name below the root. The "ref" in an override uses ids of the scene, here "l", which is
    // declared after the copy that mentions it.
    ASSERT_EQ(SceneError(R"({"objects": [
        {"id": "g", "name": "G", "template": "Prefabs/Letter",
         "overrides": [{"type": "LoaderMover", "label": "G", "target": {"ref": "l"}},
                       {"type": "LoaderMover", "child": "Body/Glyph", "label": "g", "enabled": false}]},
        {"id": "l", "name": "L", "template": "Prefabs/Letter", "overrides": [{"type": "LoaderMover", "label": "L"}]}
    ]})"),
              "");
    const GameObject& g = *Find("G");
    const Mover& letter = *g.GetComponent<Mover>();
    EXPECT_EQ(letter.Label, "G");
    EXPECT_EQ(letter.Count, 1) << "what is not overridden comes from the template";
    EXPECT_EQ(letter.Target.Get(), Find("L"));
    // Child 0 of the root is Body and child 0 of Body is Glyph, the same object that the override
    // reached by its path.
    const Mover& glyph = *g.GetTransform().GetChild(0).GetChild(0).GetGameObject().GetComponent<Mover>();
    EXPECT_EQ(glyph.Label, "g");
    EXPECT_FALSE(glyph.Enabled());
    EXPECT_EQ(Find("L")->GetComponent<Mover>()->Label, "L");
    // The template must still read "?". An override that wrote through to it would change every
    // copy made afterwards.
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Letter")->GetComponent<Mover>()->Label, "?");

    struct Case {
        std::string overrides;
        const char* expected;
    };
    // In the second row "Body" is found and "Nope" is not, so the message has to name the step
    // that failed and the object under which it was sought.
    const Case cases[] = {
        {R"("overrides": [{"type": "LoaderPlain"}])",
         "objects[0].overrides[0].type: \"Letter\" of the copy has no LoaderPlain"},
        {R"("overrides": [{"type": "LoaderMover", "child": "Body/Nope"}])",
         "objects[0].overrides[0].child: the copy has no child \"Nope\" under \"Body\""},
        {R"("overrides": [{"type": "LoaderMover", "count": "x"}])",
         "objects[0].overrides[0].count: expected an integer, got the string \"x\""},
        {R"("overrides": {})", "objects[0].overrides: expected an array of component overrides, got an object"},
    };
    for (const Case& c : cases) {
        // The overrides join an entry that already has its template, which leaves the copy's
        // existence beyond doubt and the fault in the overrides alone.
        const std::string error = SceneError(R"({"objects": [{"template": "Prefabs/Letter", )" + c.overrides + "}]}");
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.overrides << "\n" << error;
    }
    // Even an empty list is refused here: what counts is that the object has no "template", not
    // whether there is something to apply.
    EXPECT_NE(SceneError(R"({"objects": [{"overrides": []}]})")
                  .find("objects[0].overrides: only a template copy has overrides"),
              std::string::npos);
}

// A template may contain copies of other templates. They have to survive both the load and a later
// Instantiate from code.
TEST_F(LoaderFixture, NestedTemplatesInstantiateAtRunTime)
{
    Write("Prefabs/Wheel.json", R"({"objects": [{"name": "Wheel", "components": [{"type": "LoaderPlain"}]}]})");
    // The first wheel has no name of its own and so keeps "Wheel" from its template; the second
    // replaces it with "Spare".
    Write("Prefabs/Cart.json", R"({"objects": [
        {"id": "cart", "name": "Cart", "components": [{"type": "LoaderMover", "speed": 2}]},
        {"parent": "cart", "template": "Prefabs/Wheel", "position": [1, 0, 0]},
        {"parent": "cart", "template": "Prefabs/Wheel", "name": "Spare", "position": [-1, 0, 0]}
    ]})");
    GameObject* cart = Resources::Load<GameObject>("Prefabs/Cart");
    ASSERT_NE(cart, nullptr);
    EXPECT_TRUE(cart->IsTemplate());
    EXPECT_EQ(Resources::Load<GameObject>("Prefabs/Cart"), cart) << "one template per path";

    // The clone is an ordinary object although its source is a template: it takes the source's
    // name with "(Clone)" added, and its components are awake by the time the call returns.
    GameObject& copy = _world.Instantiate(*cart);
    EXPECT_EQ(copy.Name(), "Cart(Clone)");
    EXPECT_FALSE(copy.IsTemplate());
    EXPECT_EQ(copy.GetComponent<Mover>()->SpeedAtAwake, 2.0f);
    // A fatal check, because the lines below index the children. Their order follows the order in
    // the file.
    ASSERT_EQ(copy.GetTransform().ChildCount(), 2u);
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().Name(), "Wheel");
    EXPECT_EQ(copy.GetTransform().GetChild(1).GetGameObject().Name(), "Spare");
    // Giving the nested copy a new name must not cost it the component it got from the Wheel
    // template.
    EXPECT_NE(copy.GetTransform().GetChild(1).GetGameObject().GetComponent<Plain>(), nullptr);
}

// Separates two kinds of reference in a clone: those to objects inside the copied hierarchy must
// move to the clone's own parts, and those to assets outside it must stay as they are.
TEST_F(LoaderFixture, ClonesPointAtTheirOwnPartsAndShareOutsideReferences)
{
    Write("Settings/Row.json", R"({"type": "TestSettings"})");
    Write("Prefabs/Row.json", R"({"objects": [
        {"id": "row", "name": "Row", "components": [{"type": "LoaderMover", "target": {"ref": "label"},
                                                     "peer": {"ref": "label"}, "config": "Settings/Row"}]},
        {"id": "label", "name": "Label", "parent": "row", "components": [{"type": "LoaderMover"}]}
    ]})");
    GameObject* row = Resources::Load<GameObject>("Prefabs/Row");
    ASSERT_NE(row, nullptr);
    GameObject& copy = _world.Instantiate(*row);
    const Mover& mover = *copy.GetComponent<Mover>();
    GameObject& label = copy.GetTransform().GetChild(0).GetGameObject();
    // Compared by address with the clone's own child. A plain copy of the handle would still point
    // at the template's label, which has the same name and would be easy to miss.
    EXPECT_EQ(mover.Target.Get(), &label);
    EXPECT_EQ(mover.Peer.Get(), label.GetComponent<Mover>());
    // The asset is not part of the hierarchy, so the clone uses the shared instance and does not
    // get a private one.
    EXPECT_EQ(mover.Config.Get(), Resources::Load<Settings>("Settings/Row"));
    // Redirecting the clone's references must happen on the clone only; changing the template
    // would break later clones.
    EXPECT_EQ(row->GetComponent<Mover>()->Target.Get(), &row->GetTransform().GetChild(0).GetGameObject())
        << "the template keeps its own references";
}

TEST_F(LoaderFixture, ResourcesLoadByPath)
{
    Write("CoinSettings.json", R"({"type": "TestSettings", "score": 5})");
    // With no "type" member, the file can be read only because the caller states the type in
    // Load<Settings>.
    Write("Untyped/Settings.json", R"({"score": 9})");
    Write("locales/EN", "greeting:Hello\n");
    Write("Tasks/Level_1_test_stat.json", R"({"rides": []})");

    // Needs to start with no Settings asset loaded, otherwise the first-loaded checks below would
    // see somebody else's asset.
    EXPECT_EQ(Resources::FindFirstLoaded<Settings>(), nullptr);
    Settings* coins = Resources::Load<Settings>("CoinSettings");
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->Score, 5);
    EXPECT_EQ(coins->Name(), "CoinSettings");
    EXPECT_EQ(Resources::FindFirstLoaded<Settings>(), coins);

    // The loader's type stands in for a missing "type".
    Settings* untyped = Resources::Load<Settings>("Untyped/Settings");
    ASSERT_NE(untyped, nullptr);
    EXPECT_EQ(untyped->Score, 9);
    EXPECT_EQ(Resources::FindFirstLoaded<Settings>(), coins) << "load order decides";

    // Asked from code, a missing file, an asset of the wrong kind and a path leaving the assets
    // folder each give null. The same mistakes inside a data file are errors with a message.
    EXPECT_EQ(Resources::Load<Settings>("Missing"), nullptr);
    EXPECT_EQ(Resources::Load<GameObject>("CoinSettings"), nullptr) << "an asset is not a template";
    EXPECT_EQ(Resources::Load<Settings>("../CoinSettings"), nullptr);
    // "locales/EN" is a file without an extension, while the next path leaves out the .json of its
    // file. LoadText has to find both, and it returns the text unparsed.
    EXPECT_EQ(Resources::LoadText("locales/EN"), "greeting:Hello\n");
    EXPECT_EQ(Resources::LoadText("Tasks/Level_1_test_stat"), R"({"rides": []})");
    // The result is an optional, so a file that does not exist can be told apart from one that is
    // empty.
    EXPECT_EQ(Resources::LoadText("locales/XX"), std::nullopt);

    // The raw pointers taken above must not be used after this call, because unloading destroys
    // the assets.
    Resources::UnloadAll();
    EXPECT_EQ(Resources::FindFirstLoaded<Settings>(), nullptr);
}

TEST_F(LoaderFixture, BrokenAssetThrowsAndLeavesNothingLoaded)
{
    // The score is valid and the prefab is not, so the failure comes from a reference inside an
    // asset that is already partly described.
    Write("Bad.json", R"({"type": "TestSettings", "score": 1, "prefab": {"template": "Prefabs/Nope"}})");
    try {
        Resources::Load<Settings>("Bad");
        // FAIL ends the test here without throwing, so it is not mistaken for the expected
        // DataError.
        FAIL() << "no error";
    } catch (const DataError& error) {
        // The error keeps its parts separate. The file is the one holding the bad reference, not
        // the missing template, and the path leads to the member at fault within it.
        EXPECT_EQ(error.File(), "assets/Bad.json");
        EXPECT_EQ(error.Path(), "prefab.template");
        EXPECT_EQ(error.Message(), "no template \"Prefabs/Nope\" (assets/Prefabs/Nope.json not found)");
    }
    // The half-read asset must not stay in the cache, or a later load would return it as if it had
    // succeeded.
    EXPECT_TRUE(Resources::LoadedAssets().empty());
}

// Follows the hooks of two assets that both claim to be the singleton. The second destroys itself
// during Awake, so its load ends with null and only the first stays loaded.
TEST_F(LoaderFixture, AssetHooksRunOnLoadAndUnload)
{
    Write("First.json", R"({"type": "TestSettings", "score": 1, "singleton": true})");
    Write("Second.json", R"({"type": "TestSettings", "score": 2, "singleton": true})");
    Settings* first = Resources::Load<Settings>("First");
    ASSERT_NE(first, nullptr);
    // The handle is kept because it can be asked after the unload whether its asset still exists;
    // the raw pointer cannot.
    Handle<Settings> firstHandle(first);
    EXPECT_TRUE(first->IsEnabled());
    EXPECT_EQ(Resources::Load<Settings>("Second"), nullptr) << "the second singleton destroyed itself";
    EXPECT_EQ(Resources::FindFirstLoaded<Settings>(), first);
    EXPECT_EQ(Resources::LoadedAssets().size(), 1u);

    Resources::UnloadAll();
    EXPECT_FALSE(firstHandle);
    // The score appears in the Awake entries, so fields are set before that hook. Second has
    // neither OnEnable nor OnDisable, because it was destroyed before it was ever enabled, while
    // First is disabled before it is destroyed.
    EXPECT_EQ(Settings::Events,
              (std::vector<std::string>{"Awake First score 1", "OnEnable First", "Awake Second score 2",
                                        "OnDestroy Second", "OnDisable First", "OnDestroy First"}));
}

namespace {

class FastMover : public Mover {
public:
    // Multiplying by 10 makes the stored value differ from the one in the file, so a test can tell
    // that the setter ran and the number was not written straight to the field.
    void SetGear(int gear) { Gear = gear * 10; }
    int Gear = 0;
};

} // namespace

TEST_F(LoaderFixture, SubclassesInheritPropertiesAndSettersRun)
{
    // Registration has to come before the load that names the type. Inherit brings in the
    // properties registered for Mover, so "speed" and "target" need no entry of their own here.
    TypeRegistry::Main()
        .Component<FastMover>("LoaderFastMover")
        .Inherit<Mover>()
        .Setter<int>("gear", [](FastMover& mover, int gear) { mover.SetGear(gear); });
    const std::string error = SceneError(R"({"objects": [{"id": "a", "name": "A", "components": [
        {"type": "LoaderFastMover", "speed": 3, "gear": 2, "target": {"ref": "a"}}]}]})");
    ASSERT_EQ(error, "");
    const FastMover& mover = *Find("A")->GetComponent<FastMover>();
    EXPECT_EQ(mover.Speed, 3.0f);
    // The file says 2 and the setter stores 2 * 10 = 20.
    EXPECT_EQ(mover.Gear, 20);
    EXPECT_EQ(mover.Target.Get(), Find("A"));
    // The setter is declared to take an int, so a string is refused with the same message and path
    // as for a plain integer property.
    EXPECT_NE(SceneError(R"({"objects": [{"components": [{"type": "LoaderFastMover", "gear": "high"}]}]})")
                  .find("objects[0].components[0].gear: expected an integer, got the string \"high\""),
              std::string::npos);
}

// Damaged files must give a DataError, never a crash or another kind of
// failure: truncations and byte changes of a valid scene, deterministic seed.
TEST_F(LoaderFixture, DamagedScenesFailCleanly)
{
    Write("Settings/S.json", R"({"type": "TestSettings", "score": 3})");
    Write("Prefabs/P.json", R"({"objects": [{"id": "r", "components": [{"type": "LoaderPlain"}]}]})");
    const std::string valid = R"({"objects": [
        {"id": "a", "name": "A", "position": [1, 2, 3], "rotation": [0, 90, 0], "tag": "Coin", "layer": 3,
         "components": [{"type": "LoaderMover", "speed": 1.5, "count": 2, "size": "Large", "tint": "#ff8800",
                         "list": [1, 2], "nested": {"weight": 1, "steps": [3]}, "target": {"ref": "b"},
                         "peer": {"ref": "b"}, "config": "Settings/S", "label": "\u00e9t\u00e9"}]},
        {"id": "b", "parent": "a", "active": false, "components": [{"type": "LoaderMover", "enabled": false}]},
        {"template": "Prefabs/P", "name": "Copy", "scale": [2, 2, 2]}
    ]})";
    // The undamaged text must load, or the refusals counted below would prove nothing.
    ASSERT_EQ(SceneError(valid), "");
    // The bytes are chosen to hit the parser: JSON punctuation, digits and number signs, letters
    // of true, false and null, a control character, and 0xff, which cannot occur in valid UTF-8.
    const char c_bytes[] = "{}[]\",:0123456789.-+eE\\u \ttrnulfalse#\x01\xff";
    // The output of mt19937 for a given seed is fixed by the standard, and plain remainders are
    // used instead of library distributions, whose results may differ between implementations. A
    // failing round can thus be repeated.
    std::mt19937 random(1234);
    int failures = 0;
    for (int round = 0; round < 400; ++round) {
        std::string damaged = valid;
        // One round in four, 100 of the 400, cuts the text short. The new length is at most one
        // less than the old, so something is always lost.
        if (round % 4 == 0) {
            damaged.resize(random() % damaged.size());
        } else {
            const int edits = 1 + static_cast<int>(random() % 3);
            for (int e = 0; e < edits; ++e) {
                // The position is drawn anew for each edit because the previous one may have
                // changed the length.
                const std::size_t at = random() % damaged.size();
                // Subtracting 1 leaves out the terminating zero of the string literal.
                const char byte = c_bytes[random() % (sizeof c_bytes - 1)];
                switch (random() % 3) {
                case 0:
                    damaged[at] = byte;
                    break;
                case 1:
                    damaged.insert(damaged.begin() + static_cast<std::ptrdiff_t>(at), byte);
                    break;
                default:
                    damaged.erase(at, 1);
                    break;
                }
            }
        }
        Write("scenes/T.json", damaged);
        try {
            // Loads directly instead of through SceneError, so that the catch clauses below see
            // the type of the exception. Success is not a failure of the test: swapping one digit
            // for another, for example, leaves a valid scene.
            LoadScene("T");
        } catch (const DataError&) {
            ++failures;
        } catch (const std::exception& other) {
            // DataError is caught first, so this branch sees other standard exceptions. It records
            // the damaged text and lets the remaining rounds run.
            ADD_FAILURE() << "not a DataError: " << other.what() << "\n" << damaged;
        }
    }
    // Guards against a loader that quietly accepts damage: more than half of the 400 rounds must
    // be refused.
    EXPECT_GT(failures, 200) << "most damaged files must be refused";
}

// A plain TEST has no fixture to prepare the registry, so it registers the types itself.
TEST(TypeRegistryTest, OneNamePerType)
{
    RegisterTypes();
    TypeRegistry& types = TypeRegistry::Main();
    // The two refusals differ: here the name already belongs to another type, and in the next line
    // the type already has a name. Both are mistakes in code rather than data, hence logic_error.
    EXPECT_THROW(types.Component<Plain>("LoaderMover"), std::logic_error);
    EXPECT_THROW(types.Component<Plain>("AnotherName"), std::logic_error);
    // The refused registrations must not have removed or replaced the existing entry.
    ASSERT_NE(types.Find("LoaderMover"), nullptr);
    EXPECT_EQ(types.Find("LoaderMover")->Kind(), TypeKind::Component);
    EXPECT_EQ(types.Find(std::type_index(typeid(Settings)))->Name(), "TestSettings");
}
