// Handles to destroyed things read as absent; nothing reaches a destroyed owner.
#include "CoreTestSupport.h"

#include "engine/core/Log.h"

using namespace CoreTest;
using namespace Engine::Core;

namespace {

class HandleTest : public CoreFixture {};

TEST_F(HandleTest, HandlesReadAbsentOnlyOnceTheDeferredDestroyHasRun)
{
    // References are used while the objects live; the three handles exist because they are all
    // that may be consulted after the destroy. base is made from component, so the handle to the
    // base type must go absent together with the other two.
    GameObject& go = world.CreateGameObject("Coin");
    Recorder& rec = go.AddComponent<Recorder>();
    Handle<GameObject> object = go.GetHandle();
    Handle<Recorder> component(rec);
    Handle<Component> base = component;

    // Queues the object only, so go may still be read below. Once Frame returns, go and rec refer
    // to destroyed objects and only the handles are checked.
    world.Destroy(go);
    EXPECT_TRUE(object) << "destroy is deferred to the end of the frame";
    EXPECT_FALSE(object == nullptr);
    EXPECT_TRUE(go.IsDestroyQueued());
    world.Frame(0.001);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(base);
    EXPECT_TRUE(component == nullptr);
    EXPECT_EQ(component.Get(), nullptr);
    // Using the arrow on an absent handle throws instead of giving a null pointer; code that
    // expects absence has to ask Get() or test the handle first.
    EXPECT_THROW(component->Enabled(), std::logic_error);
}

TEST_F(HandleTest, ASlotReusedByANewObjectDoesNotReviveAnOldHandle)
{
    Handle<GameObject> old = world.CreateGameObject("Old").GetHandle();
    world.Destroy(*old);
    world.Frame(0.001);
    GameObject& fresh = world.CreateGameObject("New");
    // Both ids share one Index, yet old stays absent and unequal to the fresh handle, so an index
    // alone does not identify an object.
    EXPECT_EQ(fresh.GetHandleId().Index, old.Id().Index) << "the slot is reused";
    EXPECT_FALSE(old);
    EXPECT_TRUE(fresh.GetHandle());
    EXPECT_FALSE(old == fresh.GetHandle());
}

TEST_F(HandleTest, DestroyWithDelayUsesScaledGameTime)
{
    Handle<GameObject> ragdoll = world.CreateGameObject("Ragdoll").GetHandle();
    world.Destroy(*ragdoll, 1.0f);
    Frames(49); // 0.98 s
    EXPECT_TRUE(ragdoll);
    // At scale 0 the 100 frames add no game time. The count stays at 0.98 s, and the single frame
    // after the pause adds 0.02 s to reach the 1 s delay.
    world.GetClock().SetTimeScale(0);
    Frames(100);
    EXPECT_TRUE(ragdoll) << "frozen while the game is paused";
    world.GetClock().SetTimeScale(1);
    Frames(1);
    EXPECT_FALSE(ragdoll);
}

TEST_F(HandleTest, DelayGivenAsAFloatLandsOnTheFrameItsDecimalNames)
{
    // 0.1f holds 0.1000000015: read literally, six 60 Hz frames (exactly
    // 0.1 s) would fall short and the destroy would slip a frame.
    Handle<GameObject> target = world.CreateGameObject("Coin").GetHandle();
    world.Destroy(*target, 0.1f);
    // Five frames make 0.0833 s, short of the delay; the sixth reaches 0.1 s and must destroy.
    Frames(5, 1.0 / 60);
    EXPECT_TRUE(target);
    Frames(1, 1.0 / 60);
    EXPECT_FALSE(target);
}

TEST_F(HandleTest, DestroyChildrenEmptiesAListAtTheEndOfTheFrame)
{
    GameObject& content = world.CreateGameObject("Content");
    std::vector<Handle<GameObject>> rows;
    for (int i = 0; i < 3; ++i) {
        rows.push_back(world.CreateGameObject("Row", &content.GetTransform()).GetHandle());
    }
    world.DestroyChildren(content.GetTransform());
    // Queued children stay attached until the frame ends, so code that refills a list in the same
    // frame still counts the old rows.
    EXPECT_EQ(content.GetTransform().ChildCount(), 3u);
    world.Frame(0.001);
    EXPECT_EQ(content.GetTransform().ChildCount(), 0u);
    for (const auto& row : rows) {
        EXPECT_FALSE(row);
    }
}

// Keeps a handle to a partner and calls it each frame if it still exists.
class Caller : public Component {
public:
    Handle<Recorder> Partner;
    int Reached = 0;
    void Update() override
    {
        // Looked up anew in each Update, since the partner may have gone since the last frame; a
        // raw pointer kept between frames would dangle.
        if (Recorder* r = Partner.Get()) {
            r->Note("called");
            ++Reached;
        }
    }
};

TEST_F(HandleTest, NoCallReachesADestroyedOwner)
{
    GameObject& owner = world.CreateGameObject("Owner");
    Caller& caller = world.CreateGameObject("Caller").AddComponent<Caller>();
    caller.Partner = Handle<Recorder>(owner.AddComponent<Recorder>());
    world.Frame(0.001);
    EXPECT_EQ(caller.Reached, 1);
    world.Destroy(owner);
    world.Frame(0.001);
    world.Frame(0.001);
    // The first frame makes 1, the frame with the queued destroy still makes 2, and in the last
    // frame Get() gives null, so the count stays.
    EXPECT_EQ(caller.Reached, 2) << "called in the frame of the destroy, never after";
}

TEST_F(HandleTest, TransformCannotBeDestroyedAlone)
{
    LogCapture log;
    GameObject& go = world.CreateGameObject("A");
    // The request is refused with a log message, not an exception, and the object keeps living.
    world.Destroy(go.GetTransform());
    world.Frame(0.001);
    EXPECT_TRUE(go.GetHandle());
    EXPECT_TRUE(log.Contains("cannot be destroyed alone"));
}

TEST_F(HandleTest, DestroyingTwiceOrInOnDestroyIsSafe)
{
    struct Chain : Component {
        Handle<GameObject> Next;
        void OnDestroy() override
        {
            if (GameObject* next = Next.Get()) {
                // Adds to the destroy queue while that queue is being worked through. The pass has
                // to pick up such late entries, or b would still exist after the single Frame
                // below.
                GetWorld().Destroy(*next);
            }
        }
    };
    GameObject& a = world.CreateGameObject("A");
    GameObject& b = world.CreateGameObject("B");
    a.AddComponent<Chain>().Next = b.GetHandle();
    Handle<GameObject> hb = b.GetHandle();
    world.Destroy(a);
    world.Destroy(a);
    world.Frame(0.001);
    EXPECT_FALSE(hb) << "destroyed in the same pass";
    EXPECT_EQ(world.ObjectCount(), 0u);
}

} // namespace
