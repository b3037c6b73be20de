// Scene replacement, survivors, and the order of a scene switch.
#include "CoreTestSupport.h"

#include "engine/core/Log.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Notes the active scene's name at creation, like a level reading its scene name.
class SceneReader : public LifeRecorder {
public:
    // Holds the name as it was during Awake, so a test can tell whether the switch set the active
    // scene before or after waking its objects.
    std::string SceneAtAwake;
    void Awake() override
    {
        LifeRecorder::Awake();
        SceneAtAwake = GetWorld().Scenes().ActiveSceneName();
    }
};

class SceneTest : public CoreFixture {
protected:
    SceneTest()
    {
        source = std::make_shared<CodeSceneSource>();
        // Builds a parent with one child, so the expected calls show the order between the levels
        // as well as between the callbacks.
        source->Add("Career", [](World& w) {
            GameObject& root = w.CreateGameObject("Career");
            root.AddComponent<SceneReader>();
            w.CreateGameObject("Map", &root.GetTransform()).AddComponent<LifeRecorder>();
        });
        source->Add("Level_1", [](World& w) { w.CreateGameObject("Level").AddComponent<SceneReader>(); });
        // Throws after one object already exists, which leaves the loader with a half-built scene
        // to discard.
        source->Add("Broken", [](World& w) {
            w.CreateGameObject("Half").AddComponent<LifeRecorder>();
            throw std::runtime_error("scenes/Broken.json: objects[1].components[0]: expected an object");
        });
        world.Scenes().AddSource(source);
    }
    std::shared_ptr<CodeSceneSource> source;
};

TEST_F(SceneTest, LoadUnloadsTheOldSceneThenWakesTheNewOneWithItsNameActive)
{
    world.Scenes().LoadScene("Career");
    EXPECT_EQ(Take(), (Calls{"Career.Awake", "Career.OnEnable", "Map.Awake", "Map.OnEnable"}))
        << "nothing wakes before the whole scene exists";
    EXPECT_EQ(world.FindObjectOfType<SceneReader>()->SceneAtAwake, "Career");

    world.Scenes().LoadScene("Level_1");
    // Teardown goes in two passes, OnDisable for the whole old scene and then OnDestroy for it.
    // Both finish before the first Awake of the new scene.
    EXPECT_EQ(Take(), (Calls{"Career.OnDisable", "Map.OnDisable", "Career.OnDestroy", "Map.OnDestroy", "Level.Awake",
                             "Level.OnEnable"}));
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Level_1");
    // An old reader left behind could be found here and would still say "Career".
    EXPECT_EQ(world.FindObjectOfType<SceneReader>()->SceneAtAwake, "Level_1");
}

TEST_F(SceneTest, SurvivorsAndEverythingUnderThemAreUntouched)
{
    GameObject& container = world.CreateGameObject("UIRootContainer");
    GameObject& screen = world.CreateGameObject("PreloadingUI", &container.GetTransform());
    screen.AddComponent<LifeRecorder>();
    world.DontDestroyOnLoad(screen); // moves its root, with everything under it
    GameObject& bootOnly = world.CreateGameObject("BootObject");
    // A handle is kept because the object is about to be destroyed; it then tests false, where a
    // reference would dangle.
    Handle<GameObject> boot = bootOnly.GetHandle();
    Take();

    world.Scenes().LoadScene("Career");
    // The second load matters: the survivors must outlast a change between two loaded scenes, not
    // only the departure of the boot objects.
    world.Scenes().LoadScene("Level_1");
    EXPECT_FALSE(boot) << "objects of the boot scene go with the first load";
    EXPECT_TRUE(screen.GetHandle());
    // The screen must keep its place under the container, since the move to the persistent scene
    // takes the whole tree and not the screen alone.
    EXPECT_EQ(&screen.GetTransform().Parent()->GetGameObject(), &container);
    EXPECT_TRUE(world.Scenes().PersistentScene().IsPersistent());
    EXPECT_EQ(container.GetScene(), &world.Scenes().PersistentScene());
    const Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "PreloadingUI.OnDisable"), 0);
}

// The loading routine: start the load, poll once per frame, then find the main component.
class Loader : public Component {
public:
    std::string Found;
    int Polls = 0;
    // The name is a by-value parameter, so it lives in the coroutine frame and can be moved into
    // the load call. The loop checks IsDone() before each wait, so an operation that was already
    // complete would cost no frame.
    Routine Load(std::string name)
    {
        auto op = GetWorld().Scenes().LoadSceneAsync(std::move(name));
        while (!op->IsDone()) {
            ++Polls;
            co_yield WaitFrame{};
        }
        auto* reader = GetWorld().FindObjectOfType<SceneReader>();
        Found = reader != nullptr ? reader->GetGameObject().Name() + " awake in " + reader->SceneAtAwake : "none";
        Journal().push_back("continuation");
    }
};

TEST_F(SceneTest, AsyncLoadCompletesAtTheEndOfTheFrameAndTheContinuationSeesTheWokenScene)
{
    GameObject& host = world.CreateGameObject("MonoGameHelper");
    // The host must survive the switch. A host in the old scene would take its routine with it,
    // and the code after the loop would not run.
    world.DontDestroyOnLoad(host);
    Loader& loader = host.AddComponent<Loader>();
    loader.StartRoutine(loader.Load("Career"));
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "") << "nothing happens before the frame ends";
    world.Frame(0.001);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Career");
    EXPECT_TRUE(loader.Found.empty());
    Take();
    world.Frame(0.001);
    EXPECT_EQ(loader.Found, "Career awake in Career");
    // The first poll happens inside StartRoutine. The second comes when the routine resumes in
    // frame 1, before that frame's end makes the switch. In frame 2 the operation is done and the
    // loop ends without a third poll.
    EXPECT_EQ(loader.Polls, 2) << "at the start and in frame 1, whose end made the switch";
    // The Start callbacks of the new scene come before the resumed routine, so the continuation
    // finds objects that have already started.
    EXPECT_EQ(Take(), (Calls{"Career.Start", "Map.Start", "continuation"}));
}

// Like the HUD closing its header when it is destroyed with its scene.
struct Header : Component {
    int Closed = 0;
    void Close() { ++Closed; }
};
struct MainUi : Component {
    Header* RawHeader = nullptr;
    Handle<Header> HeaderHandle;
    void OnDestroy() override
    {
        // Calls through the raw pointer on purpose: this is valid only if the header's memory is
        // still there when the other object's OnDestroy runs.
        RawHeader->Close();
        Journal().push_back(HeaderHandle ? "header still there" : "header gone");
    }
};

TEST_F(SceneTest, UnloadRunsEveryTeardownCallbackBeforeFreeingAnything)
{
    // Both orders of the two roots: the header may be first or last to go.
    for (bool headerFirst : {true, false}) {
        // headerFirst is captured by value because the builder is stored and runs later, inside
        // LoadScene.
        source->Add("Hud", [headerFirst](World& w) {
            GameObject& first = w.CreateGameObject(headerFirst ? "Header" : "MainUi");
            GameObject& second = w.CreateGameObject(headerFirst ? "MainUi" : "Header");
            // The two names swap places in creation order while the components and their links
            // stay the same, so teardown order is the one thing that changes.
            GameObject& headerObject = headerFirst ? first : second;
            GameObject& uiObject = headerFirst ? second : first;
            Header& header = headerObject.AddComponent<Header>();
            MainUi& ui = uiObject.AddComponent<MainUi>();
            ui.RawHeader = &header;
            ui.HeaderHandle = Handle<Header>(header);
        });
        world.Scenes().LoadScene("Hud");
        // Drops what loading the scene recorded, including the teardown of Level_1 in the second
        // pass, so that the MainUi note is the first entry below.
        Take();
        world.Scenes().LoadScene("Level_1");
        EXPECT_EQ(Take().front(), "header still there");
    }
}

// A scene's UI that closes (destroys) a screen living under the survivors'
// container when the scene goes.
class ClosesOnDestroy : public Component {
public:
    Handle<GameObject> Screen;
    void OnDestroy() override
    {
        // The handle gives null once the screen is gone, so a screen destroyed earlier is skipped
        // instead of being destroyed through a stale pointer.
        if (GameObject* screen = Screen.Get()) {
            GetWorld().Destroy(*screen);
        }
    }
};

TEST_F(SceneTest, SurvivorDestroyedByTheOldScenesTeardownGoesInTheSameFrame)
{
    GameObject& container = world.CreateGameObject("UIRootContainer");
    world.DontDestroyOnLoad(container);
    GameObject& screen = world.CreateGameObject("JoystickUI", &container.GetTransform());
    screen.AddComponent<Recorder>();
    Handle<GameObject> screenHandle = screen.GetHandle();
    world.Scenes().LoadScene("Career");
    // Created after the load, so this object belongs to Career and is torn down by the next scene
    // change.
    world.CreateGameObject("GameMainUI").AddComponent<ClosesOnDestroy>().Screen = screenHandle;
    world.Frame(0.001);
    Take();

    world.Scenes().LoadSceneAsync("Level_1");
    // The change happens at the end of this frame, and the old scene's OnDestroy asks for the
    // screen's destruction in the middle of it. The request must still be carried out before Frame
    // returns, not be left for the next frame.
    world.Frame(0.001);
    EXPECT_FALSE(screenHandle) << "gone with the frame of the change";
    const Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "JoystickUI.OnDestroy"), 1);
}

TEST_F(SceneTest, MissingSceneIsRefusedAtOnce)
{
    // Even the asynchronous call throws for an unknown name, so the caller learns of it at the
    // call and not from an operation some frames later.
    EXPECT_THROW(world.Scenes().LoadSceneAsync("Nowhere"), std::runtime_error);
    EXPECT_THROW(world.Scenes().LoadScene("Nowhere"), std::runtime_error);
    EXPECT_FALSE(world.Scenes().HasScene("Nowhere"));
}

TEST_F(SceneTest, BrokenSceneLeavesTheOldSceneInPlaceAndReportsTheError)
{
    world.Scenes().LoadScene("Career");
    Take();
    EXPECT_THROW(world.Scenes().LoadScene("Broken"), std::runtime_error);
    // The new scene is built before the old one is taken down, so a builder that throws costs the
    // running scene nothing, not even an OnDisable.
    EXPECT_TRUE(Take().empty()) << "the half-built scene never woke and the old one was not touched";
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Career");
    EXPECT_NE(world.FindObjectOfType<SceneReader>(), nullptr);

    LogCapture log;
    auto op = world.Scenes().LoadSceneAsync("Broken");
    world.Frame(0.001);
    // A failed operation also counts as done. Code that loops on IsDone() therefore ends after an
    // error, and has to ask Failed() to tell the two outcomes apart.
    EXPECT_TRUE(op->IsDone());
    EXPECT_TRUE(op->Failed());
    EXPECT_NE(op->Error().find("objects[1].components[0]"), std::string::npos);
    EXPECT_TRUE(log.Contains("scene 'Broken' failed to load"));
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Career");
}

TEST_F(SceneTest, SynchronousLoadIsRefusedInsideTheFrameLoop)
{
    struct Impatient : Component {
        bool Threw = false;
        void Update() override
        {
            try {
                // Career exists, so the refusal concerns the moment of the call and not the name.
                // It is a logic_error, while a missing scene gives a runtime_error, which this
                // handler would not catch.
                GetWorld().Scenes().LoadScene("Career");
            } catch (const std::logic_error&) {
                Threw = true;
            }
        }
    };
    Impatient& c = world.CreateGameObject("I").AddComponent<Impatient>();
    world.Frame(0.001);
    EXPECT_TRUE(c.Threw);
}

} // namespace

namespace {

// A source whose loads have preparation steps, like the scene files and courses.
class SteppedSource final : public ISceneSource {
public:
    std::vector<std::string> Ran;
    bool FailParse = false;
    bool HasScene(std::string_view name) const override { return name == "Stepped"; }
    void BuildScene(std::string_view, World& world) override
    {
        Ran.push_back("build");
        world.CreateGameObject("Stepped").AddComponent<LifeRecorder>();
    }
    SceneLoadPlan PlanLoad(std::string_view name) override
    {
        SceneLoadPlan plan;
        // An entry holds a name, a weight and the work. The weights 1 and 3 here and 4 for the
        // build add up to 8, which gives the progress values their eighths.
        plan.Preparation.push_back({"read", 1, [this] { Ran.push_back("read"); }});
        plan.Preparation.push_back({"parse", 3, [this] {
                                        Ran.push_back("parse");
                                        // The flag is read when the step runs, not when the plan
                                        // is made, and the throw comes after "parse" has been
                                        // noted.
                                        if (FailParse)
                                            throw std::runtime_error("Stepped.json: malformed JSON at line 1");
                                    }});
        plan.BuildWeight = 4;
        // The name is copied into a string because the build runs frames later, when the
        // characters behind the string_view may be gone. The captured this requires the source to
        // outlive the plan.
        plan.Build = [this, scene = std::string(name)](World& world) { BuildScene(scene, world); };
        return plan;
    }
};

class SteppedSceneTest : public CoreFixture {
protected:
    SteppedSceneTest()
    {
        stepped = std::make_shared<SteppedSource>();
        world.Scenes().AddSource(stepped);
        auto code = std::make_shared<CodeSceneSource>();
        code->Add("Old", [](World& w) { w.CreateGameObject("Old").AddComponent<LifeRecorder>(); });
        world.Scenes().AddSource(code);
        // Puts a scene in place first, so the tests can see whether it keeps running during
        // preparation and stays after a failure.
        world.Scenes().LoadScene("Old");
        Take();
    }
    std::shared_ptr<SteppedSource> stepped;
};

} // namespace

TEST_F(SteppedSceneTest, AsyncLoadRunsOneStepAFrameAndReportsTheShareDone)
{
    auto op = world.Scenes().LoadSceneAsync("Stepped");
    EXPECT_TRUE(stepped->Ran.empty()) << "nothing runs inside the call";
    std::vector<float> progress;
    std::vector<std::string> active;
    for (int frame = 0; frame < 3; ++frame) {
        Frames(1);
        progress.push_back(op->Progress());
        active.push_back(world.Scenes().ActiveSceneName());
    }
    EXPECT_EQ(stepped->Ran, (std::vector<std::string>{"read", "parse", "build"}));
    // After the read step 1/8 is done, after the parse step (1 + 3)/8, and after the build 8/8.
    // Eighths are exact in binary, so the floats can be compared for equality.
    EXPECT_EQ(progress, (std::vector<float>{0.125f, 0.5f, 1.0f}));
    EXPECT_EQ(active, (std::vector<std::string>{"Old", "Old", "Stepped"})) << "the old scene runs while preparing";
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
}

TEST_F(SteppedSceneTest, AFailedStepLeavesTheOldSceneAndReportsTheError)
{
    stepped->FailParse = true;
    auto op = world.Scenes().LoadSceneAsync("Stepped");
    // Three frames would be enough for the whole load, so the missing build comes from the failed
    // step and not from stopping too early.
    Frames(3);
    EXPECT_TRUE(op->Failed());
    EXPECT_NE(op->Error().find("Stepped.json: malformed JSON"), std::string::npos);
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Old");
    EXPECT_EQ(stepped->Ran, (std::vector<std::string>{"read", "parse"})) << "no build after a failed step";
    const Calls calls = Take();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "Old.OnDestroy"), 0) << "the old scene stays";
}

TEST_F(SteppedSceneTest, SynchronousLoadRunsEveryStepAtOnce)
{
    world.Scenes().LoadScene("Stepped");
    EXPECT_EQ(stepped->Ran, (std::vector<std::string>{"read", "parse", "build"}));
    EXPECT_EQ(world.Scenes().ActiveSceneName(), "Stepped");
}

// However many frames of 1/60 s a load takes, the new scene's physics steps
// fall on the same of its frames as in a world that starts with it.
TEST_F(SteppedSceneTest, ANewScenesPhysicsStepsFallOnTheSameOfItsFrames)
{
    // Gives the number of physics steps in each frame, taken as the difference of the step counter
    // around it. A frame of 1/60 s is shorter than the 0.02 s step, so about one frame in six has
    // no step, and this list shows which ones.
    auto stepFrames = [](World& w, int frames) {
        std::vector<int> stepped;
        for (int frame = 0; frame < frames; ++frame) {
            const std::int64_t before = w.GetClock().FixedStepCount();
            w.Frame(1.0 / 60.0);
            stepped.push_back(static_cast<int>(w.GetClock().FixedStepCount() - before));
        }
        return stepped;
    };
    World fresh;
    fresh.MakeCurrent();
    fresh.Scenes().AddSource(stepped);
    fresh.Scenes().LoadScene("Stepped");
    const std::vector<int> expected = stepFrames(fresh, 12);
    // The six starting points cover one full cycle of that pattern. A fraction of a step carried
    // over from the old scene would shift the empty frames and make the lists differ.
    for (int before : {0, 1, 2, 3, 4, 5}) {
        World later;
        later.MakeCurrent();
        later.Scenes().AddSource(stepped);
        stepFrames(later, before);
        auto op = later.Scenes().LoadSceneAsync("Stepped");
        while (!op->IsDone()) {
            later.Frame(1.0 / 60.0);
        }
        EXPECT_EQ(stepFrames(later, 12), expected) << before << " frames before the load";
    }
    // The local worlds had made themselves current, so the fixture's world is made current again
    // before its own teardown.
    world.MakeCurrent();
}
