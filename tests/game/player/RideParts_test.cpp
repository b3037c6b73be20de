// The ride's plain parts: the ground state machine, the balance game and its
// bar, the trace's number form, the level's spawner lookup, and the shared
// settings' unload.
#include "engine/core/SceneFileSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTypes.h"
#include "game/core/EventsManager.h"
#include "game/level/LocationController.h"
#include "game/player/BalancerEvents.h"
#include "game/player/BalancerManager.h"
#include "game/player/BalancerUI.h"
#include "game/player/JoystickUI.h"
#include "game/player/PlayerGroundStateMachine.h"
#include "game/player/PlayerSettings.h"
#include "game/player/PlayerSpawner.h"
#include "game/player/PlayerTypes.h"
#include "game/player/RideSettings.h"
#include "game/player/RideTrace.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

using namespace Game::Player;
using PGS = PlayerGroundStates;

// Keeps the raised states in order, so a test can count the events as well as read them.
class StateRecorder {
public:
    void OnChanged(PlayerGroundStates state) { seen.push_back(state); }
    std::vector<PlayerGroundStates> seen;
};

TEST(PlayerGroundStateMachine, SettingTheCurrentValueRaisesNothing)
{
    PlayerGroundStateMachine machine(false);
    StateRecorder recorder;
    machine.StateChanged.Add(Game::Core::MakeHandler<&StateRecorder::OnChanged>(&recorder));
    machine.SetState(PGS::Moving);
    machine.SetState(PGS::Moving | PGS::Braking);
    // The repeat must neither raise a third event nor move the previous state on: PrevState below
    // is still Moving, not Moving with Braking.
    machine.SetState(PGS::Moving | PGS::Braking);
    ASSERT_EQ(recorder.seen.size(), 2u);
    EXPECT_EQ(machine.PrevState(), PGS::Moving);
    // One shared flag is enough. The machine holds Moving and Braking, so Braking or Stopped
    // matches through Braking, while Stopped or FallDown has nothing in common with it.
    EXPECT_TRUE(machine.CheckState(PGS::Braking | PGS::Stopped));
    EXPECT_FALSE(machine.CheckState(PGS::Stopped | PGS::FallDown));
}

TEST(PlayerGroundStates, NamesAreTheFlagNames)
{
    EXPECT_EQ(ToString(PGS::Idle), "Idle");
    EXPECT_EQ(ToString(PGS::Stopped | PGS::FinishPassed | PGS::WaitingLevelResult),
              "Stopped, FinishPassed, WaitingLevelResult");
    // Bit 20 has no name, so the value is written as a number, 2 to the power of 20.
    EXPECT_EQ(ToString(static_cast<PGS>(1u << 20)), "1048576");
}

TEST(RideTraceLine, NumbersAreShortAndExact)
{
    TraceLine line;
    // Floats and doubles are each written in the shortest form that reads back to the same value.
    // Widening 0.1f to double first would print 0.10000000149011612. Whole numbers lose their
    // decimal point, and quotes inside text are escaped.
    line.Number("a", 0.1f).Number("b", 0.58).Vector("v", {1.0f, -0.5f, 1e-7f}).Bool("g", true).Text("s", "x\"y");
    EXPECT_EQ(line.Members(), "\"a\":0.1,\"b\":0.58,\"v\":[1,-0.5,1e-07],\"g\":true,\"s\":\"x\\\"y\"");
}

// --- The balance game --------------------------------------------------------------------

class BalancerTest : public ::testing::Test {
public:
    // Counts the published updates and ignores the balance they carry.
    void OnUpdate(float) { ++updates; }

protected:
    BalancerTest()
    {
        _world.MakeCurrent();
        auto& bus = Game::Core::EventsManager::Instance();
        bus.Subscribe(BalancerEvents::Update, Game::Core::MakeHandler<&BalancerTest::OnUpdate>(this));
        // Balance skill 10 and DelayBeforeStartBalance 1: a pause of 10 steps.
        settings.AuthoredSkills().SetBalance(10);
        balancer.SetJoystick(&joystick);
    }
    // The bus is one shared instance that outlives the fixture. Without this, it would keep a
    // handler to a destroyed object and call it in a later test. The handler is built from the
    // same method and object as in the constructor, which is how the bus can match it.
    ~BalancerTest() override
    {
        Game::Core::EventsManager::Instance().UnSubscribe(BalancerEvents::Update,
                                                          Game::Core::MakeHandler<&BalancerTest::OnUpdate>(this));
    }

    /// Steps the physics clock and the game once.
    float Step(bool& loose)
    {
        // Steps of 0.02 s are what the counts in these tests rest on: 0.5 s at a limit is 25 of
        // them.
        _world.Frame(0.02);
        return balancer.Update(loose);
    }

    // The order of the members matters: the joystick is a component created in the world, and the
    // balancer is built from the settings, so each comes after what it needs.
    Engine::Core::World _world;
    JoystickUI& joystick = _world.CreateGameObject("Joystick").AddComponent<JoystickUI>();
    PlayerSettings settings;
    BalancerManager balancer{settings};
    int updates = 0;
};

TEST_F(BalancerTest, StartsCentredAndDriftsOnlyAfterTheSkillScaledPause)
{
    balancer.Activate();
    bool loose = false;
    // Nine steps stay inside the pause of ten, so the balance is exactly 0. The five that follow
    // take it to step 14, past the pause.
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(Step(loose), 0.0f) << i;
    }
    float balance = 0.0f;
    for (int i = 0; i < 5; ++i) {
        balance = Step(loose);
    }
    // Only checks that the balance has moved, leaving the side it drifts to open.
    EXPECT_NE(balance, 0.0f);
    EXPECT_FALSE(loose);
}

TEST_F(BalancerTest, HoldingALimitLosesTheBalanceAndLeavingItResetsTheTimer)
{
    balancer.Activate();
    joystick.OnFingerDown({0.0f, 0.0f});
    // Dragging by a whole area size to the right pushes the stick fully over, and it stays there
    // because the finger is not lifted.
    joystick.OnDrag(Engine::Math::Vec2(1.0f, 0.0f) * joystick.AreaSize());
    bool loose = false;
    int steps = 0;
    // The cap of 200 steps keeps the loop from hanging if the limit is never reached. The
    // assertion after it then fails instead.
    while (balancer.CurrentBalance() < 1.0f && steps < 200) {
        Step(loose);
        ++steps;
    }
    // An exact comparison holds because the balance is clamped at the limit and does not run past
    // it.
    ASSERT_EQ(balancer.CurrentBalance(), 1.0f);
    // CheckBalanceLooseSeconds 0.5 is 25 steps at the limit.
    for (int i = 0; i < 24; ++i) {
        Step(loose);
        ASSERT_FALSE(loose) << i;
    }
    // The 25th step at the limit completes the half second, and only now is the balance lost.
    Step(loose);
    EXPECT_TRUE(loose);
    EXPECT_TRUE(balancer.BalanceLost());
}

TEST_F(BalancerTest, CorrectingPastTheCentreTurnsTheDrift)
{
    balancer.Activate();
    joystick.OnFingerDown({0.0f, 0.0f});
    joystick.OnDrag(Engine::Math::Vec2(1.0f, 0.0f) * joystick.AreaSize());
    bool loose = false;
    for (int i = 0; i < 5; ++i) {
        Step(loose);
    }
    // Only five steps have passed, so the drift's pause is still running. The stick moves the
    // balance during it all the same.
    ASSERT_GT(balancer.CurrentBalance(), 0.0f);
    joystick.OnDrag(Engine::Math::Vec2(-1.0f, 0.0f) * joystick.AreaSize());
    // Pushes left until the balance is clearly past the centre, since crossing it is what turns
    // the drift.
    while (balancer.CurrentBalance() > -0.1f) {
        Step(loose);
    }
    // With the finger up, only the drift moves the balance in the 40 steps below, so a lower value
    // shows which way it now pulls.
    joystick.OnFingerUp();
    const float corrected = balancer.CurrentBalance();
    for (int i = 0; i < 40; ++i) {
        Step(loose);
    }
    EXPECT_LT(balancer.CurrentBalance(), corrected) << "the drift follows to the left";
}

TEST_F(BalancerTest, AfterACompleteSlideUpdateReturnsZeroAndPublishesNothing)
{
    balancer.Activate();
    bool loose = false;
    Step(loose);
    balancer.Deactivate();
    // Read after Deactivate, so the update published by the first step is not counted and only the
    // step below can change the number.
    const int before = updates;
    EXPECT_EQ(Step(loose), 0.0f);
    EXPECT_EQ(updates, before);
}

TEST(BalancerUI, TheHandleNeverLeavesTheBar)
{
    // The handle's centre travels half of the bar's width less its own: (400 - 40) / 2 = 180 to
    // either side.
    EXPECT_EQ(BalancerUI::HandlePosition(1.0f, 400.0f, 40.0f), 180.0f);
    EXPECT_EQ(BalancerUI::HandlePosition(-1.0f, 400.0f, 40.0f), -180.0f);
    EXPECT_EQ(BalancerUI::HandlePosition(0.0f, 400.0f, 40.0f), 0.0f);
    // The limit applies to the scaled position: 5 x 180 = 900 is cut to half the bar, 200.
    // Clamping the balance to 1 beforehand would have given 180.
    EXPECT_EQ(BalancerUI::HandlePosition(5.0f, 400.0f, 40.0f), 200.0f) << "clamped to the bar";
}

TEST(BalancerUI, TheHudsBarShowsWhileBalancingAndItsHandleFollowsTheBalance)
{
    Engine::Core::World world;
    world.MakeCurrent();
    Engine::Core::TypeRegistry& types = Engine::Core::TypeRegistry::Main();
    // The main registry is shared by the whole process, so the types are registered only if no
    // earlier test has done so.
    if (types.Find("BalancerUI") == nullptr) {
        Engine::UI::RegisterUiTypes(types);
        RegisterPlayerTypes(types);
    }
    const std::filesystem::path folder = std::filesystem::path(GLACEMUT_TEST_OUTPUT_DIR) / "balance_bar";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Bar.json") << R"({"objects": [
      {"id": "hud", "name": "HUD", "components": [{"type": "BalancerUI", "back": {"ref": "bar"}, "handle": {"ref": "knob"}}]},
      {"id": "bar", "parent": "hud", "name": "Bar", "components": [{"type": "RectTransform", "sizeDelta": [300, 20]}]},
      {"id": "knob", "parent": "bar", "name": "Handle", "components": [{"type": "RectTransform", "sizeDelta": [30, 30]}]}
    ]})";
    world.Scenes().AddSource(std::make_shared<Engine::Core::SceneFileSource>(folder.string()));
    world.Scenes().LoadScene("Bar");
    world.Frame(1.0 / 60.0);
    auto* bar = world.FindObjectOfType<BalancerUI>();
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->BarShown()); // hidden until a slide

    auto& bus = Game::Core::EventsManager::Instance();
    // The bar is driven through the bus alone, as the balance game drives it, so this also checks
    // its subscriptions.
    bus.Publish(BalancerEvents::Activated);
    EXPECT_TRUE(bar->BarShown());
    bus.Publish(BalancerEvents::Update, 1.0f);
    EXPECT_EQ(bar->HandleX(), 135.0f); // (300 - 30) / 2: the handle's edge on the bar's
    const Engine::UI::RectTransform* knob = nullptr;
    for (const auto* rect : world.FindObjectsOfType<Engine::UI::RectTransform>(true))
        if (rect->GetGameObject().Name() == "Handle")
            knob = rect;
    ASSERT_NE(knob, nullptr);
    // HandleX is what the component reports, and this is where the handle really sits. Both must
    // agree.
    EXPECT_EQ(knob->AnchoredPosition.x, 135.0f);

    bus.Publish(BalancerEvents::Deactivated);
    EXPECT_FALSE(bar->BarShown());
    EXPECT_EQ(knob->AnchoredPosition.x, 0.0f); // centred for the next slide
}

// --- The level's lookups ---------------------------------------------------------------------

TEST(LocationController, TheNearestSpawnerWinsAndTheFirstOfEquallyNearOnes)
{
    Engine::Core::World world;
    world.MakeCurrent();
    Engine::Core::GameObject& course = world.CreateGameObject("Course");
    const auto addSpawner = [&](const char* name, Engine::Math::Vec3 at) {
        Engine::Core::GameObject& object = world.CreateGameObject(name, &course.GetTransform());
        object.GetTransform().SetPosition(at);
        return &object.AddComponent<PlayerSpawner>();
    };
    PlayerSpawner* a = addSpawner("A", {-5.0f, 0.0f, 0.0f});
    PlayerSpawner* b = addSpawner("B", {5.0f, 0.0f, 0.0f});
    PlayerSpawner* c = addSpawner("C", {0.0f, 0.0f, 20.0f});
    c->SetStartingPoint(true);
    auto& location = course.AddComponent<Game::Level::LocationController>();
    // A and B are both 5 away, so the one created first wins. One unit to the right, B is 4 away
    // and A 6.
    EXPECT_EQ(location.GetClosedSpawner({0.0f, 0.0f, 0.0f}), a);
    EXPECT_EQ(location.GetClosedSpawner({1.0f, 0.0f, 0.0f}), b);
    // C is 10 away and the other two about 30.4. Being the starting point plays no part in this
    // search, only in GetStartingSpawner.
    EXPECT_EQ(location.GetClosedSpawner({0.0f, 0.0f, 30.0f}), c);
    EXPECT_EQ(location.GetStartingSpawner(), c);
    // An unknown name gives null and not an error.
    EXPECT_EQ(location.GetRailByName("none"), nullptr);
}

TEST(RideSettings, UnloadingForgetsTheLiveSpeed)
{
    PlayerSettings& settings = RideSettings::Player("data/PlayerSettings");
    settings.SetSpeed(7.0f);
    EXPECT_EQ(&RideSettings::Player("data/PlayerSettings"), &settings) << "one shared instance per path";
    RideSettings::UnloadAll();
    // Asks for the path again instead of using the reference taken before the unload. The new
    // instance starts at 0 and not at the 7 set above.
    EXPECT_EQ(RideSettings::Player("data/PlayerSettings").CurrentSpeed(), 0.0f);
    // Leaves no loaded settings behind for later tests in the same process.
    RideSettings::UnloadAll();
}

} // namespace
