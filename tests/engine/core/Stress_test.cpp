// Random changes made from inside the frame loop (creation, destruction,
// activation, enabling, re-parenting, cloning, routines), checked against the
// invariants of the object model after every frame. Run under the sanitizers,
// this is what finds a dangling pointer in the lifecycle bookkeeping.
#include "CoreTestSupport.h"

#include <random>

using namespace CoreTest;
using namespace Engine::Core;

namespace {

// Each Chaos hook, and its member routine after each wait, draws an operation from a seeded
// generator and usually applies it to a randomly picked object, so the world changes while it is
// being walked. The shared ChaosState, reached through g_state, holds the generator, the handles
// of known objects and the operation count. The fixture seeds and publishes it before the test
// body runs, and clears the pointer afterwards so that later hooks do nothing. The test drives 300
// frames, checks the object model after each one and asks for an extra scene load three times
// along the way.
struct Chaos;

struct ChaosState {
    std::mt19937 Random{12345};
    std::vector<Handle<GameObject>> Objects;
    int Operations = 0;

    // The result can be null even when the list is not empty: handles of dead objects stay in it
    // until CheckInvariants prunes them after the frame. Act therefore tests the pointer before
    // using it.
    GameObject* Pick()
    {
        // Without this check size() - 1 would wrap round to the largest size_t and the index would
        // run far past the end.
        if (Objects.empty()) {
            return nullptr;
        }
        return Objects[std::uniform_int_distribution<std::size_t>(0, Objects.size() - 1)(Random)].Get();
    }
    // Both bounds of the distribution are inclusive, so Roll(3) gives 0, 1 or 2 and Roll(3) == 0
    // holds one time in three. sides must be at least 1.
    int Roll(int sides) { return std::uniform_int_distribution<int>(0, sides - 1)(Random); }
};

ChaosState* g_state = nullptr;

Routine Wander(int kind)
{
    for (int i = 0; i < 5; ++i) {
        switch (kind % 3) {
        case 0:
            co_yield WaitFrame{};
            break;
        case 1:
            // Longer than a 0.016 s frame but shorter than a 0.05 s one, so the number of frames
            // this wait spans varies with the frame mix.
            co_yield WaitSeconds{0.03};
            break;
        default:
            co_yield WaitPhysicsStep{};
            break;
        }
    }
}

// Nest(2) yields Nest(1), which yields Nest(0), so three routines are chained and each has an
// end-of-frame wait of its own after the nested yield.
Routine Nest(int depth)
{
    if (depth > 0) {
        co_yield Nest(depth - 1);
    }
    co_yield WaitEndOfFrame{};
}

// Does one random thing to a random object in each hook.
struct Chaos : Component {
    // A member routine: it touches its own component after every wait, so a
    // routine outliving its host shows as a use after free.
    Routine Mine(int kind)
    {
        for (int i = 0; i < 4; ++i) {
            if (kind % 2 == 0) {
                co_yield WaitPhysicsStep{};
            } else {
                co_yield Nest(2);
            }
            GetTransform().SetLocalPosition(Engine::Math::Vec3(static_cast<float>(i)));
            // The random target may be this routine's own host, so the call can destroy, disable
            // or deactivate the host while the routine is running.
            Act();
        }
    }

    void Awake() override { Act(); }
    void OnEnable() override { Act(); }
    void Start() override { Act(); }
    void Update() override { Act(); }
    void FixedUpdate() override { Act(); }
    void LateUpdate() override { Act(); }
    void OnDisable() override { Act(); }
    void OnDestroy() override { Act(); }

    void Act()
    {
        if (g_state == nullptr) {
            return; // the world's own teardown, after the test
        }
        ChaosState& s = *g_state;
        // The test comes before the increment, so the last operation let through is number 20,001;
        // after that the hooks still run but change nothing.
        if (s.Operations > 20'000) {
            return; // bound the growth
        }
        // Counted before the switch, so a draw that finds no live target also counts, and so do
        // operations made by hooks that re-enter Act.
        ++s.Operations;
        World& world = GetWorld();
        GameObject* target = s.Pick();
        switch (s.Roll(15)) {
        case 0: {
            GameObject& go =
                world.CreateGameObject("made", target != nullptr && s.Roll(2) ? &target->GetTransform() : nullptr);
            // Recorded before the component is added, so a hook run by AddComponent can already
            // pick the new object.
            s.Objects.push_back(go.GetHandle());
            if (s.Roll(3) == 0) {
                go.AddComponent<Chaos>();
            }
            break;
        }
        case 1:
            if (target != nullptr) {
                world.Destroy(*target, s.Roll(2) ? 0.0f : 0.05f);
            }
            break;
        case 2:
            if (target != nullptr) {
                target->SetActive(!target->ActiveSelf());
            }
            break;
        case 3:
            if (target != nullptr) {
                if (auto* c = target->GetComponent<Chaos>()) {
                    c->SetEnabled(!c->Enabled());
                }
            }
            break;
        case 4:
            // The second pick happens even when target is null, because the initialiser runs
            // before the condition. It may return the target itself or one of its descendants, so
            // refused moves are exercised too.
            if (GameObject* parent = s.Pick(); target != nullptr) {
                target->GetTransform().SetParent(parent != nullptr && s.Roll(3) ? &parent->GetTransform() : nullptr,
                                                 s.Roll(2) == 0);
            }
            break;
        case 5:
            // A clone brings its subtree along, so repeated cloning could multiply the world; the
            // limit of 400 objects stops that well before the operation limit does.
            if (target != nullptr && !target->IsTemplate() && world.ObjectCount() < 400) {
                s.Objects.push_back(world.Instantiate(*target).GetHandle());
            }
            break;
        case 6:
            if (target != nullptr && target->ActiveInHierarchy()) {
                if (auto* c = target->GetComponent<Chaos>()) {
                    c->StartRoutine("wander", Wander(s.Roll(3)));
                }
            }
            break;
        case 7:
            if (target != nullptr) {
                if (auto* c = target->GetComponent<Chaos>()) {
                    c->StopRoutine(std::string_view("wander"));
                }
            }
            break;
        case 8:
            if (target != nullptr) {
                world.DestroyChildren(target->GetTransform());
            }
            break;
        case 9:
            if (target != nullptr && s.Roll(4) == 0) {
                world.DontDestroyOnLoad(*target);
            }
            break;
        case 10:
            if (target != nullptr) {
                if (auto* c = target->GetComponent<Chaos>(); c != nullptr && s.Roll(3) == 0) {
                    world.Destroy(*c);
                }
            }
            break;
        case 12:
            if (target != nullptr) {
                target->GetTransform().DetachChildren();
            }
            break;
        case 13:
            // Under any object, its own subtree included.
            if (GameObject* parent = s.Pick(); target != nullptr && parent != nullptr && world.ObjectCount() < 400) {
                s.Objects.push_back(world.Instantiate(*target, &parent->GetTransform()).GetHandle());
            }
            break;
        case 14:
            // The routine runs on the component whose hook is executing, not on the random target.
            // Roll 0 waits for physics steps, roll 1 for nested routines.
            StartRoutine("mine", Mine(s.Roll(2)));
            break;
        // Only roll 11 lands here, since the other values from 0 to 14 have cases of their own.
        default:
            if (target != nullptr && s.Roll(5) == 0) {
                target->GetTransform().SetSiblingIndex(0);
            }
            break;
        }
    }
};

class StressTest : public CoreFixture, public ::testing::WithParamInterface<unsigned> {
protected:
    StressTest()
    {
        state.Random.seed(GetParam());
        g_state = &state;
    }
    // This body runs before the state member and the base fixture's world are destroyed, so hooks
    // fired by that teardown find a null pointer instead of a dead ChaosState.
    ~StressTest() override { g_state = nullptr; }
    ChaosState state;

    void CheckInvariants()
    {
        // Dead handles must go first, because the loop below dereferences each remaining one
        // unchecked.
        std::erase_if(state.Objects, [](const Handle<GameObject>& h) { return !h; });
        for (const auto& handle : state.Objects) {
            GameObject& go = *handle;
            const Transform* parent = go.GetTransform().Parent();
            const bool parentActive = parent == nullptr || parent->GetGameObject().ActiveInHierarchy();
            // A root counts as having an active parent. An object switched on under an inactive
            // parent must report false, and so must a template.
            ASSERT_EQ(go.ActiveInHierarchy(), parentActive && go.ActiveSelf() && !go.IsTemplate()) << go.Name();
            for (std::size_t i = 1; i < go.ComponentCount(); ++i) {
                const Component& c = go.ComponentAt(i);
                ASSERT_EQ(c.IsActiveAndEnabled(), c.Enabled() && go.ActiveInHierarchy()) << go.Name();
            }
            if (parent != nullptr) {
                // The sibling index must lead back to this very transform, which catches a child
                // list and an index that have drifted apart.
                ASSERT_EQ(&parent->GetChild(go.GetTransform().SiblingIndex()), &go.GetTransform());
                ASSERT_EQ(go.GetScene(), parent->GetGameObject().GetScene());
            }
        }
    }
};

TEST_P(StressTest, RandomChangesFromInsideTheLoopKeepTheObjectModelConsistent)
{
    auto source = std::make_shared<CodeSceneSource>();
    source->Add("Chaos", [this](World& w) {
        for (int i = 0; i < 20; ++i) {
            GameObject& go = w.CreateGameObject("scene");
            go.AddComponent<Chaos>();
            state.Objects.push_back(go.GetHandle());
        }
    });
    world.Scenes().AddSource(source);
    for (int i = 0; i < 20; ++i) {
        GameObject& go = world.CreateGameObject("seed");
        go.AddComponent<Chaos>();
        state.Objects.push_back(go.GetHandle());
    }
    for (int frame = 0; frame < 300; ++frame) {
        // Frames 0, 7, 14 and so on are long enough for at least two 0.02 s physics steps, while
        // the short ones bring one or none.
        world.Frame(frame % 7 == 0 ? 0.05 : 0.016);
        CheckInvariants();
        if (frame % 100 == 50) {
            world.Scenes().LoadSceneAsync("Chaos");
        }
    }
    // Guards against an empty pass, where the objects died out early and hardly anything was
    // changed.
    EXPECT_GT(state.Operations, 1000);
}

INSTANTIATE_TEST_SUITE_P(Seeds, StressTest, ::testing::Values(12345u, 7u, 2026u));

} // namespace
