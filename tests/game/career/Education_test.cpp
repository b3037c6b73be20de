// The tutorial's step checks as a table of rides, and the tutorial component's
// finish and button on a profile of its own: a failed step restarts, a passed
// one is recorded and restarts with the next, the last one saves the profile
// before it asks for the result screen.
#include "../../engine/ui/UiFixture.h"
#include "../level/RideBuilder.h"

#include "engine/core/TypeRegistry.h"
#include "game/career/CareerTypes.h"
#include "game/career/Education.h"
#include "game/career/EducationSteps.h"
#include "game/core/CoreTypes.h"
#include "game/core/EventsManager.h"
#include "game/core/Handler.h"
#include "game/model/PlayerModel.h"
#include "game/player/PlayerEvents.h"
#include "game/ui/GameUiTypes.h"
#include "game/ui/HeaderUIEvents.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace TestRides;
using Game::Career::Education;
using Game::Career::EducationRide;
using Game::Career::EducationSteps;
using Game::Core::EventsManager;
using Game::Core::MakeHandler;

namespace {

// Ride is a function and not a finished RideStat, so each ride is built when its test runs and not
// while the table is initialized. Extra holds what the tricks cannot show: the number of jumps and
// whether a trampoline was touched.
struct StepCase {
    const char* Name;
    const char* Step;
    std::function<RideStat()> Ride;
    EducationRide Extra;
    bool Passed;
};

// Everything but the tricks keeps its default value, so a step that passes on such a ride needs no
// coins or time.
RideStat RideOf(std::vector<TrickStat> tricks)
{
    RideStat ride;
    ride.Tricks = std::move(tricks);
    return ride;
}

// The fold over the comma operator appends the arguments in the order they are written and moves
// each one; an initializer list would have to copy its elements. With no arguments the list is
// empty.
template <class... T>
std::vector<TrickStat> List(T... tricks)
{
    std::vector<TrickStat> list;
    (list.push_back(std::move(tricks)), ...);
    return list;
}

const TrickResults ok = TrickResults::Success;
const TrickResults failed = TrickResults::Failed;

// The jump and trampoline rows use an empty ride, so their outcome rests on Extra alone: {2,
// false} passes #AirTrick and {1, false} does not. {5, false} fails #Trampoline, since jumps,
// however many, do not replace the touch.
const StepCase c_steps[] = {
    {"FinishAlwaysPasses", "#GetFinish", [] { return RideStat(); }, {}, true},
    {"TwoJumpsPass", "#AirTrick", [] { return RideStat(); }, {2, false}, true},
    {"OneJumpFails", "#AirTrick", [] { return RideStat(); }, {1, false}, false},
    {"TrampolineTouched", "#Trampoline", [] { return RideStat(); }, {0, true}, true},
    {"TrampolineMissed", "#Trampoline", [] { return RideStat(); }, {5, false}, false},
    {"SpinPasses", "#Spin", [] { return RideOf(List(Trick(ok, Air(TrickTypes::Spin, 1, {}, 100)))); }, {}, true},
    {"SpinEndingOnARailPasses",
     "#Spin",
     [] { return RideOf(List(Trick(ok, Air(TrickTypes::Spin, 1, {}, 100), Slide(RailSlidingTypes::None, 50, "R")))); },
     {},
     true},
    {"FailedSpinFails",
     "#Spin",
     [] { return RideOf(List(Trick(failed, Air(TrickTypes::Spin, 1, {}, 100)))); },
     {},
     false},
    {"FlipIsNoSpin", "#Spin", [] { return RideOf(List(Trick(ok, Air(TrickTypes::BackFlip, 1, {}, 100)))); }, {}, false},
    {"BackFlipPasses",
     "#Flip",
     [] { return RideOf(List(Trick(ok, Air(TrickTypes::BackFlip, 1, {}, 100)))); },
     {},
     true},
    {"FrontFlipPasses",
     "#Flip",
     [] { return RideOf(List(Trick(ok, Air(TrickTypes::FrontFlip, 1, {}, 100)))); },
     {},
     true},
    {"HalfFlipFails",
     "#Flip",
     [] { return RideOf(List(Trick(ok, Air(TrickTypes::HalfFrontFlip, 1, {}, 100)))); },
     {},
     false},
    {"TwoGrabsInOneTrickPass",
     "#Grabs",
     [] {
         // Both grabs sit in one air element without a rotation; the step counts grabs, not
         // tricks.
         return RideOf(List(Trick(ok, Air(TrickTypes::None, 0, {GrabTypes::Mute, GrabTypes::Indy}, 100))));
     },
     {},
     true},
    {"TwoGrabsInTwoTricksPass",
     "#Grabs",
     [] {
         // Grabs are gathered over the whole ride: Mute from the first trick and Melon from the
         // second make two, and the spin does not matter.
         return RideOf(List(Trick(ok, Air(TrickTypes::None, 0, {GrabTypes::Mute}, 100)),
                            Trick(ok, Air(TrickTypes::Spin, 1, {GrabTypes::Melon}, 100))));
     },
     {},
     true},
    {"SameGrabTwiceFails",
     "#Grabs",
     [] {
         // Three grabs, but only one kind, so the count of different grabs stays at 1.
         return RideOf(List(Trick(ok, Air(TrickTypes::None, 0, {GrabTypes::Mute, GrabTypes::Mute}, 100)),
                            Trick(ok, Air(TrickTypes::None, 0, {GrabTypes::Mute}, 100))));
     },
     {},
     false},
    {"GrabOfAFailedTrickDoesNotCount",
     "#Grabs",
     [] {
         // Mute counts and Indy does not, because its trick failed, which leaves one grab where
         // two are needed.
         return RideOf(List(Trick(ok, Air(TrickTypes::None, 0, {GrabTypes::Mute}, 100)),
                            Trick(failed, Air(TrickTypes::None, 0, {GrabTypes::Indy}, 100))));
     },
     {},
     false},
    {"FrontFlipWithGrabPasses",
     "#FrontFlipGrab",
     [] { return RideOf(List(Trick(ok, Air(TrickTypes::FrontFlip, 1, {GrabTypes::Crail}, 100)))); },
     {},
     true},
    {"FrontFlipWithoutGrabFails",
     "#FrontFlipGrab",
     [] { return RideOf(List(Trick(ok, Air(TrickTypes::FrontFlip, 1, {}, 100)))); },
     {},
     false},
    {"GrabInAnotherAirElementFails",
     "#FrontFlipGrab",
     [] {
         // The flip and the grab belong to the same successful trick but to different air
         // elements. The step wants both in one element, so looking at the trick as a whole would
         // wrongly pass this ride.
         return RideOf(List(
             Trick(ok, Air(TrickTypes::FrontFlip, 1, {}, 100), Air(TrickTypes::Spin, 1, {GrabTypes::Crail}, 100))));
     },
     {},
     false},
    {"SlidePasses",
     "#Sliding",
     [] { return RideOf(List(Trick(ok, Slide(RailSlidingTypes::None, 50, "R")))); },
     {},
     true},
    {"FailedSlideFails",
     "#Sliding",
     [] { return RideOf(List(Trick(failed, Slide(RailSlidingTypes::None, 50, "R")))); },
     {},
     false},
};

class EducationStepsTest : public ::testing::TestWithParam<StepCase> {};

} // namespace

TEST_P(EducationStepsTest, PassesWhenTheRideHoldsTheSkill)
{
    const StepCase& c = GetParam();
    const RideStat ride = c.Ride();
    EXPECT_EQ(EducationSteps::IsPassed(c.Step, ride, c.Extra), c.Passed) << c.Step;
}

// Name becomes part of the test's name, so each row needs its own, made of letters, digits and
// underscores only, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Steps, EducationStepsTest, ::testing::ValuesIn(c_steps),
                         [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.Name); });

TEST(EducationSteps, UnknownStepsAreNamedInBothMessages)
{
    try {
        EducationSteps::IsPassed("#Backside", RideStat(), {});
        // FAIL() also leaves the test function, so Index is not checked unless IsPassed has
        // thrown.
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Education task #Backside doesn't support");
    }
    try {
        EducationSteps::Index("#Backside");
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Task #Backside doesn't support yet");
    }
    // #Sliding is the eighth and last step, and indexes start at 0.
    EXPECT_EQ(EducationSteps::Index("#Sliding"), 7u);
}

namespace {

// The handlers are plain functions bound at compile time through MakeHandler and have no fixture
// to write to, so they log here. The save callback writes to the same list, which lets a test
// compare the order of saves and events.
std::vector<std::string> g_events;
void OnRestart() { g_events.push_back("restart"); }
void OnFinishEducation() { g_events.push_back("finishEducation"); }

class EducationFlowTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        static std::once_flag once;
        // The registry is shared by the whole process while SetUp runs for each test, so the types
        // are registered on the first run only.
        std::call_once(once, [] {
            Engine::Core::TypeRegistry& types = Engine::Core::TypeRegistry::Main();
            Game::Core::RegisterCoreTypes(types);
            Game::UI::RegisterGameUiTypes(types);
            Game::Career::RegisterCareerTypes(types);
        });
        g_events.clear();
        EventsManager& bus = EventsManager::Instance();
        bus.Subscribe(Game::UI::HeaderUIEvents::OnRestart, MakeHandler<&OnRestart>());
        bus.Subscribe(Game::Player::PlayerEvents::FinishEducation, MakeHandler<&OnFinishEducation>());
    }
    // The bus is a singleton that outlives the test. A handler left on it would be joined by the
    // one from the next SetUp, and a single restart would then be logged twice.
    void TearDown() override
    {
        EventsManager& bus = EventsManager::Instance();
        bus.UnSubscribe(Game::UI::HeaderUIEvents::OnRestart, MakeHandler<&OnRestart>());
        bus.UnSubscribe(Game::Player::PlayerEvents::FinishEducation, MakeHandler<&OnFinishEducation>());
        UiFixture::TearDown();
    }

    /// A tutorial ride with the steps before `step` done and the ride's tricks.
    Education& Ride(const std::string& step, std::vector<TrickStat> tricks)
    {
        Game::Model::LevelStat& level = *_profile.Stats.Level("Education");
        // The ids must stand in the order of the tutorial, because the ones before `step` are
        // marked done: "#Spin" leaves three done and "#Sliding" seven. An id that is not in the
        // list would mark all eight.
        for (const char* id :
             {"#GetFinish", "#AirTrick", "#Trampoline", "#Spin", "#Flip", "#Grabs", "#FrontFlipGrab", "#Sliding"}) {
            if (id == step) {
                break;
            }
            level.TasksDone.emplace_back(id);
        }
        level.Rides.push_back(RideOf(std::move(tricks)));
        Education& education = world.CreateGameObject("Education").AddComponent<Education>();
        // The callback looks at the last ride at the moment of the save, so "save completed"
        // appears only if the ride was marked before saving and not after.
        education.SetProfile(&_profile, "Education", [this] {
            g_events.push_back(_profile.Stats.Level("Education")->Rides.back().IsCompleted ? "save completed" : "save");
        });
        // The component gets one frame to run before a test publishes events to it.
        world.Frame(0.02);
        return education;
    }
    Game::Model::LevelStat& Stat() { return *_profile.Stats.Level("Education"); }

    Game::Model::PlayerModel _profile;
};

} // namespace

TEST_F(EducationFlowTest, TheStepIsTheFirstNotDoneAndAFailedOneRestartsUnrecorded)
{
    // A back flip in a ride whose current step is #Spin makes the step fail although the trick
    // itself succeeded.
    Education& education = Ride("#Spin", List(Trick(ok, Air(TrickTypes::BackFlip, 1, {}, 100))));
    ASSERT_NE(education.TaskCurrent(), nullptr);
    EXPECT_EQ(education.TaskCurrent()->ID, "#Spin");
    // No value means not judged yet, which differs from false; the verdict comes with FinishLevel.
    EXPECT_FALSE(education.TaskCurrentIsSuccess.has_value());
    EventsManager::Instance().Publish(Game::Player::PlayerEvents::FinishLevel);
    EventsManager::Instance().Publish(Game::Player::PlayerEvents::FinishLevel); // repeated every physics step
    ASSERT_TRUE(education.TaskCurrentIsSuccess.has_value());
    EXPECT_FALSE(*education.TaskCurrentIsSuccess);
    education.OnInfoButton();
    education.OnInfoButton(); // pressed again while the level reloads
    // Two finish events and two presses lead to a single restart, and the missing "save" entry
    // shows that a failed step does not save.
    EXPECT_EQ(g_events, std::vector<std::string>{"restart"});
    EXPECT_EQ(Stat().TasksDone.size(), 3u);
}

TEST_F(EducationFlowTest, APassedStepIsRecordedOnceAndRestartsWithoutASave)
{
    Education& education = Ride("#Spin", List(Trick(ok, Air(TrickTypes::Spin, 1, {}, 100))));
    EventsManager::Instance().Publish(Game::Player::PlayerEvents::FinishLevel);
    ASSERT_TRUE(education.TaskCurrentIsSuccess.value_or(false));
    education.OnInfoButton();
    EXPECT_EQ(g_events, std::vector<std::string>{"restart"});
    EXPECT_EQ(Stat().TasksDone.back(), "#Spin");
    // Later steps are still open, so passing this one does not mark the ride as completed.
    EXPECT_FALSE(Stat().Rides.back().IsCompleted);
}

TEST_F(EducationFlowTest, TheLastStepSavesTheCompletedRideBeforeTheResult)
{
    Education& education = Ride("#Sliding", List(Trick(ok, Slide(RailSlidingTypes::None, 50, "Rail"))));
    ASSERT_NE(education.TaskCurrent(), nullptr);
    EXPECT_EQ(education.TaskCurrent()->ID, "#Sliding");
    EventsManager::Instance().Publish(Game::Player::PlayerEvents::FinishLevel);
    education.OnInfoButton();
    // The whole list is compared, so this also shows that no restart follows the last step. If the
    // result were asked for first, the two entries would be swapped.
    EXPECT_EQ(g_events, (std::vector<std::string>{"save completed", "finishEducation"}));
    // Seven steps were done beforehand and #Sliding is the eighth.
    EXPECT_EQ(Stat().TasksDone.size(), 8u);
}
