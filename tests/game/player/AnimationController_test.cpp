/*
 * Drives a bird's AnimationController through its public calls and checks what reaches the
 * Animator: first the parameters, then the states of the running machine. Parameters can be read
 * straight after a call, while a change of state needs frames to pass, so the state tests step the
 * world with Frames before they look. Several tests first put a parameter into the opposite value,
 * so that a later false or zero proves a write and not a default. Events and behaviour hooks are
 * counted through small local handlers.
 */
#include "tests/game/player/RiderModelFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/Rotation.h"
#include "game/player/AnimationBehaviours.h"
#include "game/player/AnimationController.h"

#include <vector>

namespace Game::Player {
namespace {

using Engine::Anim::StringToHash;
using Game::Tricks::GrabTypes;
using Game::Tricks::RailSlidingTypes;

class AnimationControllerTest : public Testing::RiderModelFixture {
protected:
    // The base SetUp comes first because the bird is made with the fixture's help. A failed ASSERT
    // here makes GoogleTest skip the test body, so the tests use the three pointers without
    // checking them again.
    void SetUp() override
    {
        RiderModelFixture::SetUp();
        _bird = &MakeBird();
        _controller = _bird->GetComponent<AnimationController>();
        ASSERT_NE(_controller, nullptr);
        _animator = _controller->GetAnimator();
        ASSERT_NE(_animator, nullptr);
        ASSERT_NE(_animator->Machine(), nullptr);
    }

    bool Bool(const char* name) const { return _animator->GetBool(StringToHash(name)); }
    float Float(const char* name) const { return _animator->GetFloat(StringToHash(name)); }
    int Int(const char* name) const { return _animator->GetInteger(StringToHash(name)); }
    // The machine reports its state as an index into the graph's state list; the name is looked up
    // there so that tests can compare readable text.
    std::string State() const
    {
        const auto info = _animator->Machine()->CurrentState();
        return _animator->Machine()->GetGraph().States[static_cast<std::size_t>(info.State)].Name;
    }

    Engine::Core::GameObject* _bird = nullptr;
    AnimationController* _controller = nullptr;
    Engine::Anim::Animator* _animator = nullptr;
};

// The arguments are speed, turn and accelerate. At speed 0 the turn of 0.8 is dropped and written
// as 0, yet acceleration still goes through. MoveSpeed reads 0.1 above the given speed: 0 gives
// 0.1 here, and 0.5 gives 0.6 in the next test.
TEST_F(AnimationControllerTest, StandingStillWithTheStickOverIsNoTurn)
{
    _controller->StartMove(0.0f, 0.8f, true);
    EXPECT_FALSE(Bool("StartMove"));
    EXPECT_FLOAT_EQ(Float("MoveSpeed"), 0.1f);
    EXPECT_TRUE(Bool("Accelerate"));
    EXPECT_FALSE(Bool("Turning"));
    EXPECT_FLOAT_EQ(Float("Turn"), 0.0f);
}

TEST_F(AnimationControllerTest, ASmallTurnIsPassedOnButDoesNotCountAsTurning)
{
    _controller->StartMove(0.5f, 0.05f, false);
    EXPECT_TRUE(Bool("StartMove"));
    EXPECT_FLOAT_EQ(Float("MoveSpeed"), 0.6f);
    EXPECT_FALSE(Bool("Turning"));
    EXPECT_FLOAT_EQ(Float("Turn"), 0.05f);
    // A negative turn counts by its size: -0.3 is turning, while 0.05 was not.
    _controller->StartMove(0.5f, -0.3f, false);
    EXPECT_TRUE(Bool("Turning"));
}

TEST_F(AnimationControllerTest, RailSlidingOfTypeNoneWritesNothing)
{
    _controller->StartMove(1.0f, 0.7f, false);
    // The flags and the balance are all non-default, so a write of any of them would show in the
    // checks that follow.
    _controller->RailSliding(RailSlidingTypes::None, true, true, 0.4f);
    EXPECT_FLOAT_EQ(Float("Turn"), 0.7f) << "not even the turn";
    EXPECT_TRUE(Bool("Turning"));
    EXPECT_EQ(Int("RailsSlideType"), 0);
    EXPECT_FALSE(Bool("RailsSlideIs"));
    EXPECT_FLOAT_EQ(Float("RailsBalancer"), 0.0f);
    _controller->RailSliding(RailSlidingTypes::SlideLip, true, true, -0.4f);
    EXPECT_EQ(Int("RailsSlideType"), 4);
    EXPECT_TRUE(Bool("RailsSlideIs"));
    EXPECT_TRUE(Bool("RailsSlideIsFromFace"));
    EXPECT_FLOAT_EQ(Float("RailsBalancer"), -0.4f);
    // A real slide type does clear the turn that None left standing.
    EXPECT_FALSE(Bool("Turning"));
}

TEST_F(AnimationControllerTest, TheStanceSetsMirrorOnlyForRegular)
{
    // Regular comes twice with Switch between, so Mirror is seen going on, off and on again.
    const std::pair<PoseState, bool> cases[] = {
        {PoseState::Regular, true}, {PoseState::Switch, false}, {PoseState::Regular, true}, {PoseState::None, false}};
    for (const auto& [pose, mirror] : cases) {
        // Turning is raised again for each stance; otherwise the check below would pass from the
        // second round on without the handler doing anything.
        _controller->StartMove(1.0f, 0.9f, false);
        _controller->OnPoseChangedHandler(pose);
        EXPECT_EQ(Bool("Mirror"), mirror) << static_cast<int>(pose);
        EXPECT_FALSE(Bool("Turning"));
    }
}

TEST_F(AnimationControllerTest, GrabsAndTricksWriteTheirParametersAndStopTheTurn)
{
    _controller->StartMove(1.0f, 0.9f, false);
    _controller->AnimateGrab(true, GrabTypes::Indy);
    EXPECT_TRUE(Bool("SpecialTrickStartEnd"));
    EXPECT_EQ(Int("SpecialTrick"), 5);
    EXPECT_FALSE(Bool("Turning"));
    _controller->AnimateGrab(false, GrabTypes::None);
    // No grab is written as -1, not 0.
    EXPECT_EQ(Int("SpecialTrick"), -1);
    _controller->SetTricksStarted(true, -1.0f);
    EXPECT_TRUE(Bool("TricksStarted"));
    EXPECT_FLOAT_EQ(Float("SpinAirTurn"), -1.0f);
}

TEST_F(AnimationControllerTest, AGrabInTheAirPlaysItsOwnState)
{
    _controller->StartMove(1.0f, 0.0f, false);
    // Gives the machine time to get riding before the take-off, so the grab starts from the air
    // and not from a standing bird.
    Frames(30);
    _controller->OnGroundChanged(false);
    _controller->AnimateGrab(true, GrabTypes::Melon);
    Frames(20);
    EXPECT_EQ(State(), "Grab_Melon");
    _controller->AnimateGrab(false, GrabTypes::None);
    _controller->OnGroundChanged(true);
    Frames(40);
    EXPECT_EQ(State(), "Ride");
}

TEST_F(AnimationControllerTest, TakingOffLogsTheJump)
{
    Engine::Core::LogCapture log;
    // Being on the ground must not log a jump, so this call comes first, while the capture is
    // still free of the message.
    _controller->OnGroundChanged(true);
    EXPECT_FALSE(log.Contains("(Animator) Jump"));
    _controller->OnGroundChanged(false);
    EXPECT_TRUE(Bool("Jump"));
    EXPECT_TRUE(log.Contains("(Animator) Jump"));
    _controller->OnFallingUpdate(true);
    EXPECT_TRUE(Bool("IsFallingDown"));
}

TEST_F(AnimationControllerTest, FalldownStopsAndResetsTheMachineAndStandupRestartsItInTheStance)
{
    // These calls raise Jump, StartMove, Accelerate, TricksStarted and Mirror, giving the reset
    // something to undo.
    _controller->StartMove(2.0f, 0.5f, true);
    _controller->OnGroundChanged(false);
    _controller->SetTricksStarted(true, 1.0f);
    _controller->OnPoseChangedHandler(PoseState::Regular);
    Frames(10);
    _bird->GetTransform().SetLocalRotation(Engine::Math::Euler(0.0f, 40.0f, 0.0f));
    _controller->Falldown();
    EXPECT_FALSE(_animator->Enabled());
    EXPECT_TRUE(Engine::Math::ApproxEqual(_bird->GetTransform().LocalRotation(), Engine::Math::Identity()));
    for (const char* name : {"Jump", "StartMove", "Accelerate", "TricksStarted", "Mirror", "IsFallingDown"})
        EXPECT_FALSE(Bool(name)) << name;
    // No frame has run since the fall and the animator is disabled, so Falldown itself puts the
    // machine back to Idle.
    EXPECT_EQ(State(), "Idle");
    _controller->Standup();
    EXPECT_TRUE(_animator->Enabled());
    // Mirror was false after the fall and no new stance was given, so the controller remembers
    // Regular apart from the animator's parameters.
    EXPECT_TRUE(Bool("Mirror")) << "the stance is applied again";
}

TEST_F(AnimationControllerTest, LeavingBrakeEndRaisesBrakeCompleteOnce)
{
    struct Counter {
        int Calls = 0;
        void OnBrake() { ++Calls; }
    } counter;
    _controller->OnBrakeCompleteAnimation.Add(Game::Core::MakeHandler<&Counter::OnBrake>(&counter));
    _controller->StartMove(1.0f, 0.0f, false);
    Frames(30);
    _controller->AnimateBrake(true);
    Frames(30);
    EXPECT_EQ(State(), "Brake");
    _controller->AnimateBrake(false);
    // Short enough to stop inside BrakeEnd: the count of 0 there shows that entering the state
    // does not raise the event, and leaving it does.
    Frames(15);
    EXPECT_EQ(State(), "BrakeEnd");
    EXPECT_EQ(counter.Calls, 0);
    Frames(60);
    EXPECT_EQ(State(), "Ride");
    EXPECT_EQ(counter.Calls, 1);
}

TEST_F(AnimationControllerTest, TheSwitchRunFlipsTheShownStanceOnceNearItsEnd)
{
    auto* behaviour = _animator->GetBehaviour<SwitchRunBehavior>();
    ASSERT_NE(behaviour, nullptr);
    // The behaviour writes its flag by hash, so the hash has to match the parameter name the test
    // reads.
    EXPECT_EQ(behaviour->MirrorHash, StringToHash("MirrorPose"));
    int flips = 0;
    struct Count {
        int* Flips;
        void OnExit() { ++*Flips; }
    } count{&flips};
    behaviour->OnExit.Add(Game::Core::MakeHandler<&Count::OnExit>(&count));
    _controller->StartMove(1.0f, 0.0f, false);
    Frames(30);
    _controller->OnPoseChangedHandler(PoseState::Regular);
    bool sawSwitchRun = false;
    // Steps a single frame at a time so that MirrorPose can be compared with the state's own time
    // on each frame: false up to c_switchTime, true after it.
    for (int i = 0; i < 120; ++i) {
        Frames(1);
        if (State() == "SwitchRun") {
            sawSwitchRun = true;
            const float t = _animator->Machine()->CurrentState().NormalizedTime;
            EXPECT_EQ(Bool("MirrorPose"), t > SwitchRunBehavior::c_switchTime) << t;
        }
    }
    // Without this the test could pass with the comparison inside the loop never reached.
    EXPECT_TRUE(sawSwitchRun);
    EXPECT_EQ(flips, 1);
    EXPECT_TRUE(Bool("MirrorPose"));
    EXPECT_EQ(State(), "Ride");
    EXPECT_FLOAT_EQ(_animator->Machine()->MirrorWeight(), 1.0f);
}

TEST_F(AnimationControllerTest, TheWingSoundPlaysOnEntryAndStopsNearTheEndOfTheFirstFlap)
{
    std::vector<std::pair<bool, float>> calls;
    // The hook is set on the class, not on this bird, and the lambda refers to locals of this
    // test. It is therefore cleared below before the first ASSERT, which could return early.
    WingsFlyStateBehavior::SetWingsFlyPlay(
        [&](bool play) { calls.emplace_back(play, _animator->Machine()->CurrentState().NormalizedTime); });
    _controller->StartMove(1.0f, 0.0f, false);
    Frames(20);
    _controller->OnGroundChanged(false);
    Frames(80);
    WingsFlyStateBehavior::SetWingsFlyPlay(nullptr);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_TRUE(calls.front().first);
    EXPECT_FALSE(calls[1].first);
    EXPECT_GE(calls[1].second, WingsFlyStateBehavior::c_stopTime);
    // Normalised time passes 1 when the clip has played once, so the stop may fall slightly into
    // the second pass but not beyond a fifth of it.
    EXPECT_LT(calls[1].second, 1.2f);
}

TEST_F(AnimationControllerTest, AnimationHoldsAtTimeScaleZero)
{
    _controller->StartMove(1.0f, 0.0f, false);
    Frames(5);
    const float before = _animator->Machine()->CurrentState().NormalizedTime;
    // Frames keep running at scale 0, so an unchanged time shows that the animation follows the
    // scaled clock.
    _world->GetClock().SetTimeScale(0.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(_animator->Machine()->CurrentState().NormalizedTime, before);
    _world->GetClock().SetTimeScale(1.0f);
}

} // namespace
} // namespace Game::Player
