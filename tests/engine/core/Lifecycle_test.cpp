// Lifecycle order of components, including changes made while the frame loop
// iterates.
#include "CoreTestSupport.h"

#include "engine/core/Log.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

class LifecycleTest : public CoreFixture {};

TEST_F(LifecycleTest, ActiveObjectWakesInsideAddComponentAndStartsBeforeItsFirstStep)
{
    GameObject& go = world.CreateGameObject("A");
    go.AddComponent<Recorder>();
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    // One physics step lasts 0.02 s, so this frame holds exactly one FixedUpdate, and Start must
    // come before it.
    world.Frame(0.02);
    EXPECT_EQ(Take(), (Calls{"A.Start", "A.FixedUpdate", "A.Update", "A.LateUpdate"}));
    world.Frame(0.001); // no physics step due in this frame
    EXPECT_EQ(Take(), (Calls{"A.Update", "A.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectWaitsForActivation)
{
    GameObject& go = world.CreateGameObject("A");
    go.SetActive(false);
    go.AddComponent<LifeRecorder>();
    Frames(2);
    EXPECT_TRUE(Take().empty());
    go.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable"}));
    // Awake and OnEnable ran inside SetActive, but Start waits for the next frame.
    world.Frame(0.02);
    EXPECT_EQ(Take(), (Calls{"A.Start"}));
}

TEST_F(LifecycleTest, DisabledComponentAwakesButEnablesAndStartsOnlyWhenEnabled)
{
    GameObject& go = world.CreateGameObject("A");
    auto& rec = go.AddComponent<Recorder>();
    rec.SetEnabled(false);
    EXPECT_EQ(Take(), (Calls{"A.Awake", "A.OnEnable", "A.OnDisable"}));

    GameObject& off = world.CreateGameObject("B");
    off.SetActive(false);
    auto& recB = off.AddComponent<Recorder>();
    recB.SetEnabled(false);
    off.SetActive(true);
    // recB was disabled before its object ever became active. Awake depends on the object alone,
    // while OnEnable also needs the component enabled, so unlike A there is no OnEnable and
    // OnDisable pair.
    EXPECT_EQ(Take(), (Calls{"B.Awake"}));
    world.Frame(0.02);
    EXPECT_TRUE(Take().empty());
    recB.SetEnabled(true);
    EXPECT_EQ(Take(), (Calls{"B.OnEnable"}));
    // Start was held back through the earlier frame and comes now. The frame is too short for a
    // physics step, so no FixedUpdate appears.
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"B.Start", "B.Update", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheSubtreeAndReactivatingEnablesItWithoutSecondAwake)
{
    GameObject& parent = world.CreateGameObject("P");
    GameObject& child = world.CreateGameObject("C", &parent.GetTransform());
    parent.AddComponent<LifeRecorder>();
    child.AddComponent<LifeRecorder>();
    world.Frame(0.02);
    // Discards the entries from waking and starting, so the checks below see only what the
    // parent's switch causes.
    Take();

    parent.SetActive(false);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The child's own flag is untouched; only the state derived from its parents changes, which is
    // why reactivating the parent brings the child back.
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_EQ(Take(), (Calls{"P.OnDisable", "C.OnDisable"}));
    parent.SetActive(true);
    EXPECT_EQ(Take(), (Calls{"P.OnEnable", "C.OnEnable"}));
    world.Frame(0.02);
    EXPECT_TRUE(Take().empty()) << "Start runs once in a component's life";
}

TEST_F(LifecycleTest, InactiveChildStaysInactiveWhenItsParentIsActivated)
{
    GameObject& parent = world.CreateGameObject("P");
    GameObject& child = world.CreateGameObject("C", &parent.GetTransform());
    child.SetActive(false);
    child.AddComponent<LifeRecorder>();
    parent.SetActive(false);
    parent.SetActive(true);
    EXPECT_FALSE(child.ActiveInHierarchy());
    // The recorder was added while the child was inactive, so it has not even had its Awake.
    // Activating the parent must not wake it.
    EXPECT_TRUE(Take().empty());
}

// Creates a new Recorder object from its first Update, or its first FixedUpdate.
class Spawner : public Component {
public:
    bool FromStep = false;
    void Update() override { SpawnOnce(!FromStep); }
    void FixedUpdate() override { SpawnOnce(FromStep); }

private:
    // Both hooks call this, but only the one chosen by FromStep passes true: with FromStep false,
    // Update spawns and FixedUpdate does nothing.
    void SpawnOnce(bool now)
    {
        if (now && !_done) {
            // Set before the spawn, because AddComponent runs the new component's hooks at once; a
            // failure there would not lead to another spawn in the next frame.
            _done = true;
            GetWorld().CreateGameObject("New").AddComponent<Recorder>();
        }
    }
    bool _done = false;
};

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateStartsBeforeLateUpdateAndUpdatesFromTheNextFrame)
{
    world.CreateGameObject("S").AddComponent<Spawner>();
    world.Frame(0.001);
    // New joins while the Update pass is running and is left out of it. Start runs between the
    // Update and LateUpdate passes, so LateUpdate is the first pass it takes part in.
    EXPECT_EQ(Take(), (Calls{"New.Awake", "New.OnEnable", "New.Start", "New.LateUpdate"}));
    world.Frame(0.001);
    EXPECT_EQ(Take(), (Calls{"New.Update", "New.LateUpdate"}));
}

// On its Update, applies an action to a target chosen by the test.
class Actor : public Component {
public:
    std::function<void()> OnUpdate;
    void Update() override
    {
        if (OnUpdate) {
            // Empties OnUpdate before the call, so the action runs once. The callable lives on as
            // a temporary until the call returns, even if the action assigns OnUpdate again.
            std::exchange(OnUpdate, nullptr)();
        }
    }
};

// One change made in the middle of an Update pass, with the target's full journal for that frame
// in order.
struct MidPassCase {
    const char* Name;
    std::function<void(World&, GameObject& target)> Act;
    Calls TargetCallsThisFrame;
};

class MidPassChange : public CoreFixture, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(MidPassChange, LaterMemberOfThePassSeesTheChangeAtOnce)
{
    const MidPassCase& c = GetParam();
    // The actor must be created before the target: updates run in enabling order, so the change
    // lands before the target's turn. The other way round, T.Update would already have run in
    // every case.
    auto& actor = world.CreateGameObject("Actor").AddComponent<Actor>();
    GameObject& target = world.CreateGameObject("T");
    target.AddComponent<Recorder>();
    // Gets Start out of the way, so the expected lists hold only calls that the change affects.
    world.Frame(0.001);
    Take();
    // The lambda captures locals by reference; that holds because it runs within the next Frame,
    // before this body ends.
    actor.OnUpdate = [&] { c.Act(world, target); };
    world.Frame(0.001);
    EXPECT_EQ(Take(), c.TargetCallsThisFrame);
}

// The last argument turns Name into the suffix of the test's name, so each Name has to be unique
// and made of letters and digits only.
INSTANTIATE_TEST_SUITE_P(
    Cases, MidPassChange,
    ::testing::Values(MidPassCase{"Disabled",
                                  [](World&, GameObject& t) { t.GetComponent<Recorder>()->SetEnabled(false); },
                                  {"T.OnDisable"}},
                      MidPassCase{"Deactivated", [](World&, GameObject& t) { t.SetActive(false); }, {"T.OnDisable"}},
                      // Destroy is deferred: the target keeps its calls until the end of the frame.
                      MidPassCase{"Destroyed",
                                  [](World& w, GameObject& t) { w.Destroy(t); },
                                  {"T.Update", "T.LateUpdate", "T.OnDisable", "T.OnDestroy"}},
                      MidPassCase{"ComponentDestroyed",
                                  [](World& w, GameObject& t) { w.Destroy(*t.GetComponent<Recorder>()); },
                                  {"T.Update", "T.LateUpdate", "T.OnDisable", "T.OnDestroy"}},
                      // Re-enabling moves it to the end of the list, past this pass's end.
                      MidPassCase{"DisabledAndEnabledAgain",
                                  [](World&, GameObject& t) {
                                      // The target misses Update in this frame, but LateUpdate is
                                      // a separate, later pass and includes it again.
                                      t.GetComponent<Recorder>()->SetEnabled(false);
                                      t.GetComponent<Recorder>()->SetEnabled(true);
                                  },
                                  {"T.OnDisable", "T.OnEnable", "T.LateUpdate"}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(LifecycleTest, ObjectActivatedDuringUpdateJoinsFromLateUpdateOn)
{
    auto& actor = world.CreateGameObject("Actor").AddComponent<Actor>();
    GameObject& target = world.CreateGameObject("T");
    target.SetActive(false);
    target.AddComponent<Recorder>();
    actor.OnUpdate = [&] { target.SetActive(true); };
    world.Frame(0.001);
    // The target catches up on Awake and OnEnable inside SetActive and on Start before LateUpdate.
    // T.Update is missing because the pass under way does not take new members.
    EXPECT_EQ(Take(), (Calls{"T.Awake", "T.OnEnable", "T.Start", "T.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringAPhysicsStepTakesPartFromTheNextStep)
{
    world.CreateGameObject("S").AddComponent<Spawner>().FromStep = true;
    // The first step creates New, and the second runs its Start and then its FixedUpdate. Two
    // FixedUpdate entries would mean New had joined the step that created it.
    world.Frame(0.04); // two steps
    EXPECT_EQ(Take(),
              (Calls{"New.Awake", "New.OnEnable", "New.Start", "New.FixedUpdate", "New.Update", "New.LateUpdate"}));
}

TEST_F(LifecycleTest, UpdatesRunInEnablingOrderAndReenablingMovesToTheEnd)
{
    auto& a = world.CreateGameObject("A").AddComponent<Recorder>();
    world.CreateGameObject("B").AddComponent<Recorder>();
    world.CreateGameObject("C").AddComponent<Recorder>();
    world.Frame(0.001);
    Take();
    a.SetEnabled(false);
    a.SetEnabled(true);
    world.Frame(0.001);
    const Calls calls = Take();
    // The journal opens with A.OnDisable and A.OnEnable from the toggling, followed by three
    // Update and three LateUpdate entries. Entries 2 to 4 are therefore the Update pass.
    const Calls updates(calls.begin() + 2, calls.begin() + 5);
    EXPECT_EQ(updates, (Calls{"B.Update", "C.Update", "A.Update"}));
}

TEST_F(LifecycleTest, DestroyingAnInactiveObjectCallsOnDestroyOnlyOnComponentsThatWoke)
{
    GameObject& woke = world.CreateGameObject("W");
    woke.AddComponent<LifeRecorder>();
    woke.SetActive(false);
    GameObject& never = world.CreateGameObject("N");
    never.SetActive(false);
    // Added to an inactive object, so Awake does not run, and without an Awake there is no
    // OnDestroy later.
    never.AddComponent<LifeRecorder>();
    Take();
    world.Destroy(woke);
    world.Destroy(never);
    world.Frame(0.001);
    // W got its OnDisable when it was deactivated, and the Take above removed that entry, so only
    // OnDestroy is left.
    EXPECT_EQ(Take(), (Calls{"W.OnDestroy"}));
}

TEST_F(LifecycleTest, DestroyingAParentDestroysTheSubtreeDisableFirstThenDestroy)
{
    GameObject& parent = world.CreateGameObject("P");
    GameObject& child = world.CreateGameObject("C", &parent.GetTransform());
    parent.AddComponent<LifeRecorder>();
    child.AddComponent<LifeRecorder>();
    Handle<GameObject> childHandle = child.GetHandle();
    Take();
    world.Destroy(parent);
    world.Frame(0.001);
    // The frame does its normal work first, so both still get Start. Then the whole subtree is
    // disabled before the first OnDestroy, which means no component is destroyed while another in
    // the subtree is still enabled.
    EXPECT_EQ(Take(), (Calls{"P.Start", "C.Start", "P.OnDisable", "C.OnDisable", "P.OnDestroy", "C.OnDestroy"}));
    EXPECT_FALSE(childHandle);
}

class Thrower : public Component {
public:
    void Update() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, ExceptionInAHookIsLoggedAndTheLoopGoesOn)
{
    LogCapture log;
    // Created first, so it throws before Good has its turn. An exception that escaped the pass
    // would cost Good its Update.
    world.CreateGameObject("Bad").AddComponent<Thrower>();
    world.CreateGameObject("Good").AddComponent<Recorder>();
    world.Frame(0.001);
    EXPECT_TRUE(log.Contains("Update of"));
    EXPECT_TRUE(log.Contains("'Bad' threw: boom"));
    const Calls calls = Take();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "Good.Update"), calls.end());
}

TEST_F(LifecycleTest, ObjectsCanBeCreatedBeforeAnySceneIsLoaded)
{
    GameObject& go = world.CreateGameObject("MonoGameHelper");
    go.AddComponent<LifeRecorder>();
    EXPECT_EQ(Take(), (Calls{"MonoGameHelper.Awake", "MonoGameHelper.OnEnable"}));
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "");
    // An active scene exists before any load and takes in the new object.
    EXPECT_EQ(go.GetScene(), &world.Scenes().ActiveScene());
}

TEST_F(LifecycleTest, ConstructionScopeHoldsAwakeUntilReleasedThenWakesInHierarchyOrder)
{
    {
        // The inner block sets the moment of release: hold is destroyed at the closing brace, and
        // the waiting Awake and OnEnable calls run there.
        World::ConstructionScope hold(world);
        GameObject& root = world.CreateGameObject("R");
        root.AddComponent<LifeRecorder>();
        GameObject& child = world.CreateGameObject("C", &root.GetTransform());
        child.AddComponent<LifeRecorder>();
        world.CreateGameObject("R2").AddComponent<LifeRecorder>();
        // Even a root that nobody deactivated reads as inactive under the scope, so a test of
        // ActiveInHierarchy is no use while building.
        EXPECT_FALSE(root.ActiveInHierarchy());
        EXPECT_TRUE(Take().empty());
    }
    EXPECT_EQ(Take(), (Calls{"R.Awake", "R.OnEnable", "C.Awake", "C.OnEnable", "R2.Awake", "R2.OnEnable"}));
}

// A system that writes its phase hooks into the journal.
class PhaseRecorder : public ISystem {
public:
    void OnPhysicsSimulate(float) override { Journal().push_back("sys.Simulate"); }
    void OnPhysicsContacts() override { Journal().push_back("sys.Contacts"); }
    void OnInput() override { Journal().push_back("sys.Input"); }
    void OnAnimate(float) override { Journal().push_back("sys.Animate"); }
    void OnAfterUpdates() override { Journal().push_back("sys.AfterUpdates"); }
    void OnRender() override { Journal().push_back("sys.Render"); }
    void OnFrameEnd() override { Journal().push_back("sys.FrameEnd"); }
};

// Waits on each kind of resume point in turn, noting each resumption.
class PhaseRoutines : public Component {
public:
    void Start() override
    {
        StartRoutine(Loop(0, "PhysicsStep"));
        StartRoutine(Loop(1, "Frame"));
        StartRoutine(Loop(2, "EndOfFrame"));
    }
    void Update() override { Journal().push_back("R.Update"); }
    void LateUpdate() override { Journal().push_back("R.LateUpdate"); }
    void FixedUpdate() override { Journal().push_back("R.FixedUpdate"); }

private:
    // label is taken by value because a coroutine copies its parameters into its own frame. A
    // reference would dangle once the temporary string made in Start is gone.
    static Routine Loop(int kind, std::string label)
    {
        for (;;) {
            if (kind == 0) {
                co_yield WaitPhysicsStep{};
            } else if (kind == 1) {
                co_yield WaitFrame{};
            } else {
                co_yield WaitEndOfFrame{};
            }
            // Reached only after a resumption, so starting the routine writes nothing and each
            // entry marks the point where the wait ended.
            Journal().push_back("routine." + label);
        }
    }
};

TEST_F(LifecycleTest, OneFrameRunsEveryPhaseInTheDocumentedOrder)
{
    PhaseRecorder system;
    world.AddSystem(system);
    world.CreateGameObject("R").AddComponent<PhaseRoutines>();
    world.Frame(0.02); // Start runs (before the step) and the routines begin to wait
    Take();
    world.Frame(0.04); // two physics steps
    // The step group appears twice, as 0.04 s holds two steps of 0.02 s; everything from sys.Input
    // on runs once. The physics wait resumes after the contacts, the frame wait between Update and
    // Animate, and the end-of-frame wait after Render.
    EXPECT_EQ(Take(), (Calls{"R.FixedUpdate", "sys.Simulate", "sys.Contacts", "routine.PhysicsStep", "R.FixedUpdate",
                             "sys.Simulate", "sys.Contacts", "routine.PhysicsStep", "sys.Input", "R.Update",
                             "routine.Frame", "sys.Animate", "R.LateUpdate", "sys.AfterUpdates", "sys.Render",
                             "routine.EndOfFrame", "sys.FrameEnd"}));
    // The world outlives this local system, so it must be removed before the test body ends or the
    // world would be left with a dangling reference.
    world.RemoveSystem(system);
}

} // namespace
