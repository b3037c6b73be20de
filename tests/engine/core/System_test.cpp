// What systems are told, and application events reaching components.
#include "CoreTestSupport.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Systems and components append a line of text per callback to a shared journal, and the tests
// compare what Take returns with the expected sequence. The fixture registers a Notes system for
// the length of each test, which records component, object and scene changes. The ranking tests
// remove it and register Ranked systems instead, whose lines show the order of hooks within a
// frame. AppListener does the same for application events sent through the world. Setup steps
// write to the journal too, so some tests call Take once beforehand to drop those lines.
class Notes : public ISystem {
public:
    void OnComponentAdded(Component& c) override { Note("added", c.GetGameObject()); }
    void OnComponentEnabled(Component& c) override { Note("enabled", c.GetGameObject()); }
    void OnComponentDisabled(Component& c) override { Note("disabled", c.GetGameObject()); }
    void OnComponentDestroyed(Component& c) override { Note("componentDestroyed", c.GetGameObject()); }
    void OnObjectActivated(GameObject& go) override { Note("activated", go); }
    void OnObjectDeactivated(GameObject& go) override { Note("deactivated", go); }
    void OnObjectDestroyed(GameObject& go) override { Note("destroyed", go); }
    void OnObjectReparented(GameObject& go, Transform* old) override
    {
        // A null old parent means the object was a root, which is written as "root".
        Journal().push_back("reparented " + go.Name() + " from " + (old ? old->GetGameObject().Name() : "root"));
    }
    void OnSceneLoaded(Scene& scene) override { Journal().push_back("sceneLoaded " + scene.Name()); }

private:
    static void Note(const char* what, const GameObject& go)
    {
        Journal().push_back(std::string(what) + " " + go.Name());
    }
};

// Has no hooks, so the journal shows only what the system was told about it.
struct Body : Component {};

class SystemTest : public CoreFixture {
protected:
    SystemTest() { world.AddSystem(notes); }
    // The notes member is destroyed before the base fixture's world, so it has to be unregistered
    // here or the world would keep a pointer to a dead system.
    ~SystemTest() override { world.RemoveSystem(notes); }
    Notes notes;
};

TEST_F(SystemTest, SystemsHearOfEveryStateChange)
{
    GameObject& a = world.CreateGameObject("A");
    GameObject& b = world.CreateGameObject("B");
    // Drops whatever creating the two objects wrote, so the comparison below starts at
    // AddComponent.
    Take();
    Body& body = a.AddComponent<Body>();
    a.SetActive(false);
    a.SetActive(true);
    body.SetEnabled(false);
    // The component is already disabled here and both objects are active, so the move yields a
    // single "reparented" line with no enable or disable around it.
    a.GetTransform().SetParent(&b.GetTransform());
    world.Destroy(a);
    world.Frame(0.001);
    // The two SetActive calls account for the lines from the first "disabled A" to "activated A":
    // the component is told before the object in both directions. Destruction adds no further
    // "disabled A", because the component was switched off beforehand.
    EXPECT_EQ(Take(),
              (Calls{"added A", "enabled A", "disabled A", "deactivated A", "enabled A", "activated A", "disabled A",
                     "reparented A from root", "deactivated A", "componentDestroyed A", "destroyed A"}));
}

TEST_F(SystemTest, SystemHearsOfSceneLoads)
{
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Career", [](World& w) { w.CreateGameObject("Career").AddComponent<Body>(); });
    world.Scenes().AddSource(source);
    world.Scenes().LoadScene("Career");
    const Calls calls = Take();
    // Only the last entry is checked: the scene's objects and their components must already have
    // been reported when the scene itself is announced.
    EXPECT_EQ(calls.back(), "sceneLoaded Career");
}

TEST_F(SystemTest, SystemRemovedInsideAHookIsNotCalledAgain)
{
    struct OneShot : ISystem {
        World* W = nullptr;
        int Calls = 0;
        void OnInput() override
        {
            ++Calls;
            // Unregisters the system while the world is still inside its OnInput call, so the list
            // of systems changes under the loop that walks it.
            W->RemoveSystem(*this);
        }
    } once;
    once.W = &world;
    world.AddSystem(once);
    Frames(3);
    EXPECT_EQ(once.Calls, 1);
}

// Hooks run by rank, not by who registered first: the physics debug view
// (a game system) needs the input system's OnInput and the physics system's
// OnAfterUpdates before its own, and the renderer comes after all of them.
struct Ranked : ISystem {
    Ranked(const char* name, SystemOrder order) : Name(name), Rank(order) {}
    const char* Name;
    SystemOrder Rank;
    SystemOrder Order() const override { return Rank; }
    void OnInput() override { Journal().push_back(std::string(Name) + ".input"); }
    void OnAfterUpdates() override { Journal().push_back(std::string(Name) + ".after"); }
};

TEST_F(SystemTest, HooksRunByRankThenRegistrationOrder)
{
    // The fixture's destructor removes notes a second time, so RemoveSystem has to accept a system
    // that is no longer registered.
    world.RemoveSystem(notes);
    Ranked render("render", SystemOrder::Render);
    Ranked view("view", SystemOrder::Game);
    Ranked physics("physics", SystemOrder::Physics);
    Ranked input("input", SystemOrder::Input);
    Ranked second("secondGame", SystemOrder::Game);
    // Registered with render first and input third, so the expected order can come only from the
    // ranks. The two Game systems share a rank, and view precedes secondGame because it was added
    // earlier.
    for (Ranked* system : {&render, &view, &physics, &input, &second}) {
        world.AddSystem(*system);
    }
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"input.input", "physics.input", "view.input", "secondGame.input", "render.input",
                             "input.after", "physics.after", "view.after", "secondGame.after", "render.after"}));
    // These systems are locals and die before the fixture's world, so each must be unregistered
    // before the test returns.
    for (Ranked* system : {&render, &view, &physics, &input, &second}) {
        world.RemoveSystem(*system);
    }
}

TEST_F(SystemTest, SystemAddedInsideAFrameWaitsAtTheEndThenTakesItsRank)
{
    world.RemoveSystem(notes);
    Ranked render("render", SystemOrder::Render);
    Ranked input("input", SystemOrder::Input);
    struct Adder : ISystem {
        World* W = nullptr;
        ISystem* Late = nullptr;
        SystemOrder Order() const override { return SystemOrder::Input; }
        void OnInput() override
        {
            if (Late != nullptr) {
                W->AddSystem(*Late);
                // Cleared so that the second frame does not register the same system again.
                Late = nullptr;
            }
        }
    } adder;
    adder.W = &world;
    adder.Late = &input;
    world.AddSystem(render);
    world.AddSystem(adder);
    world.Frame(0.001);
    // Added during the input hooks: for the rest of this frame it runs after
    // the others (a loop in progress must not call anyone twice or skip
    // anyone); from the next frame on it takes its rank.
    EXPECT_EQ(Take(), (Calls{"render.input", "input.input", "render.after", "input.after"}));
    // The adder and input now share the Input rank and both run ahead of render; the adder writes
    // no lines of its own.
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"input.input", "render.input", "input.after", "render.after"}));
    world.RemoveSystem(render);
    world.RemoveSystem(adder);
    world.RemoveSystem(input);
}

class AppListener : public Component {
public:
    void OnApplicationFocus(bool focus) override
    {
        Journal().push_back(GetGameObject().Name() + ".focus " + (focus ? "1" : "0"));
    }
    void OnApplicationPause(bool paused) override
    {
        Journal().push_back(GetGameObject().Name() + ".pause " + (paused ? "1" : "0"));
    }
    void OnApplicationQuit() override { Journal().push_back(GetGameObject().Name() + ".quit"); }
};

TEST_F(SystemTest, ApplicationEventsReachActiveEnabledComponentsInHierarchyOrder)
{
    world.CreateGameObject("GameCore").AddComponent<AppListener>();
    GameObject& hidden = world.CreateGameObject("Hidden");
    hidden.AddComponent<AppListener>();
    hidden.SetActive(false);
    world.CreateGameObject("Off").AddComponent<AppListener>().SetEnabled(false);
    GameObject& host = world.CreateGameObject("MonoGameHelper");
    host.AddComponent<AppListener>();
    // Keeps the host out of scene unloading. It must still receive the events, after the ordinary
    // object created before it.
    world.DontDestroyOnLoad(host);
    Take();
    world.SendApplicationFocus(false);
    world.SendApplicationPause(true);
    world.SendApplicationQuit();
    // Hidden fails on its inactive object and Off on its disabled component, so neither appears in
    // any of the three rounds.
    EXPECT_EQ(Take(), (Calls{"GameCore.focus 0", "MonoGameHelper.focus 0", "GameCore.pause 1", "MonoGameHelper.pause 1",
                             "GameCore.quit", "MonoGameHelper.quit"}));
}

} // namespace
