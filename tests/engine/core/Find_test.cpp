// Finding components in the hierarchy and in the loaded scenes.
#include "CoreTestSupport.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// The Id tells the tests which object a found component belongs to.
struct Marker : Component {
    int Id = 0;
};
// A derived type with nothing of its own, for checking that a search for Marker also finds it and
// that the reverse does not hold.
struct OtherMarker : Marker {};

class FindTest : public CoreFixture {
protected:
    Marker& Add(GameObject& go, int id)
    {
        Marker& m = go.AddComponent<Marker>();
        m.Id = id;
        return m;
    }
    // Keeps the order of the search result, so comparing the ids also checks the order.
    static std::vector<int> Ids(const std::vector<Marker*>& found)
    {
        std::vector<int> ids;
        for (const Marker* m : found) {
            ids.push_back(m->Id);
        }
        return ids;
    }
};

// Location
//   A(1)
//     A1(2)   <- inactive in some cases
//       A1a(3)
//     A2(4)
//   B(5)
TEST_F(FindTest, DescendantsAreFoundInPreOrderSelfFirstAndInactiveOnesOnlyWhenAsked)
{
    // Carries no marker itself, so a search from here begins with A.
    GameObject& location = world.CreateGameObject("Location");
    GameObject& a = world.CreateGameObject("A", &location.GetTransform());
    GameObject& a1 = world.CreateGameObject("A1", &a.GetTransform());
    GameObject& a1a = world.CreateGameObject("A1a", &a1.GetTransform());
    GameObject& a2 = world.CreateGameObject("A2", &a.GetTransform());
    GameObject& b = world.CreateGameObject("B", &location.GetTransform());
    Add(a, 1);
    Add(a1, 2);
    Add(a1a, 3);
    Add(a2, 4);
    Add(b, 5);

    EXPECT_EQ(Ids(location.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(a.GetComponentInChildren<Marker>()->Id, 1) << "self first";
    a1.SetActive(false);
    // Switching A1 off also hides A1a below it, though A1a itself was not touched: 2 and 3 both
    // drop out.
    EXPECT_EQ(Ids(location.GetComponentsInChildren<Marker>()), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(Ids(location.GetComponentsInChildren<Marker>(true)), (std::vector<int>{1, 2, 3, 4, 5}));
    // The object the search starts from gets no exception: when inactive, it is skipped too unless
    // inactive ones are asked for.
    EXPECT_EQ(a1.GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(a1.GetComponentInChildren<Marker>(true)->Id, 2);
    EXPECT_EQ(Ids(world.FindObjectsOfType<Marker>()), (std::vector<int>{1, 4, 5}));
    EXPECT_EQ(world.FindObjectOfType<Marker>()->Id, 1);
}

TEST_F(FindTest, AncestorsNearestFirstAndDerivedTypesMatch)
{
    GameObject& rider = world.CreateGameObject("Rider");
    GameObject& board = world.CreateGameObject("Board", &rider.GetTransform());
    GameObject& probe = world.CreateGameObject("Probe", &board.GetTransform());
    Add(rider, 1);
    board.AddComponent<OtherMarker>().Id = 2;
    // Probe has no marker, so the search climbs. Board's derived marker is nearer than the one on
    // Rider and wins: 2, not 1.
    EXPECT_EQ(probe.GetComponentInParent<Marker>()->Id, 2);
    EXPECT_EQ(probe.GetComponentInParent<OtherMarker>()->Id, 2);
    // Rider holds only a plain Marker, which is no OtherMarker, and the search does not look down
    // to Board.
    EXPECT_EQ(rider.GetComponentInParent<OtherMarker>(), nullptr);
    // Only Board's own component counts here, not the one on its parent.
    EXPECT_EQ(board.GetComponents<Marker>().size(), 1u);
}

TEST_F(FindTest, FindCoversLoadedAndPersistentScenesButNotTemplates)
{
    GameObject& helper = world.CreateGameObject("MonoGameHelper");
    Add(helper, 1);
    // Moves the helper to the persistent scene, which is searched last: it was created first, yet
    // the expected order is 2, 1.
    world.DontDestroyOnLoad(helper);
    Add(world.CreateGameObject("Level"), 2);
    // Stays out of the result even though the search below includes inactive objects.
    Add(world.CreateTemplate("Prefab"), 3);
    EXPECT_EQ(Ids(world.FindObjectsOfType<Marker>(true)), (std::vector<int>{2, 1}));
    EXPECT_EQ(world.FindObjectOfType<OtherMarker>(true), nullptr);
}

TEST_F(FindTest, AComponentIsNamedAfterItsObject)
{
    GameObject& rail = world.CreateGameObject("Rail_3");
    Marker& m = Add(rail, 1);
    EXPECT_EQ(m.Name(), "Rail_3");
    // The component has no name of its own, so this renames the object, and the clone made next
    // starts from the new name.
    m.SetName("Rail_4");
    EXPECT_EQ(rail.Name(), "Rail_4");
    EXPECT_EQ(world.Instantiate(m).Name(), "Rail_4(Clone)");
}

TEST_F(FindTest, TagAndLayerOfAnObject)
{
    GameObject& go = world.CreateGameObject("Ground");
    go.SetTag("Ground");
    EXPECT_TRUE(go.CompareTag("Ground"));
    go.SetLayer(31);
    EXPECT_EQ(go.Layer(), 31);
    // Valid layers run from 0 to 31. A refused value must leave the old one in place, which the
    // last check confirms.
    EXPECT_THROW(go.SetLayer(32), std::out_of_range);
    EXPECT_THROW(go.SetLayer(-1), std::out_of_range);
    EXPECT_EQ(go.Layer(), 31);
}

} // namespace
