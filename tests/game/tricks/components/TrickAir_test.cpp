// The air-trick component driven frame by frame by a scripted stick: when
// units count, how released rotations snap, and how a landing is judged.
#include "ScriptedRider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Scalar.h"
#include "game/model/PlayerModel.h"

#include <gmock/gmock.h>

#include <memory>

namespace TrickComponentsTest {
namespace {

// One 60 Hz frame, so a count of frames divided by 60 gives seconds: 12 frames are 0.2 s.
constexpr float c_dt = 1.0f / 60.0f;

// Holds a world with one TrickAir on a bare game object and a ScriptedRider standing in for the
// player. Tests move time forward by calling Step through Frames or directly, so every result
// belongs to a known frame. With the settings from SetUp, spins and flips turn 6 degrees a frame,
// which is where the degree figures beside the frame counts come from.
class TrickAirTest : public ::testing::Test {
protected:
    void SetUp() override { Make(TestSettings({{"AirBooster", "1"}})); }
    // Make turns stderr logging off through a static switch, so it is turned back on here or the
    // silence would carry over into the next test of the process.
    void TearDown() override { Engine::Core::Log::SetStderrEnabled(true); }

    // Builds the whole set in order of dependence: the score manager takes the model, the rider
    // takes the score manager, and the component takes the rider. A test that needs other settings
    // calls this again after SetUp and works on the new objects.
    void Make(Game::Player::PlayerSettings settings)
    {
        Engine::Core::Log::SetStderrEnabled(false);
        _world = std::make_unique<Engine::Core::World>();
        _world->MakeCurrent();
        _model = std::make_unique<Game::Model::PlayerModel>();
        _score = std::make_unique<Scoring::ScoreManager>(*_model, "TestTricks");
        _rider = std::make_unique<ScriptedRider>(std::move(settings), _score.get());
        _air = &_world->CreateGameObject("Rider").AddComponent<TrickAir>();
        _air->SetRider(_rider.get());
        _rider->Air = _air;
        _air->Reset(true);
    }

    /// The rider leaves the ground: the controller resets the jump.
    void TakeOff()
    {
        _rider->Grounded = false;
        _rider->Marker = GroundMarker::InAir;
        _air->Reset(false);
    }
    /// Frames with the stick held; returns the frames run.
    int Frames(int count, Vec2 stick, float dt = c_dt)
    {
        // The stick keeps this value after the loop, so a later direct Step still sees it. A count
        // of 0 runs no frame but still moves the stick.
        _rider->Stick = stick;
        for (int i = 0; i < count; ++i) {
            _air->Step(dt);
        }
        return count;
    }
    /// Waits out the start delay with the stick centred.
    void PastStartDelay() { Frames(12, {0, 0}); }
    /// Touches down and settles.
    void Land()
    {
        _rider->Grounded = true;
        // The Grounded marker lasts for one step, which presents the touch-down once. That step
        // still sees the stick of the last Frames call. Afterwards the marker is None while
        // Grounded stays true, which stands for plain riding.
        _rider->Marker = GroundMarker::Grounded;
        _air->Step(c_dt);
        _rider->Marker = GroundMarker::None;
        Frames(3, {0, 0});
    }

    int Count(TrickTypes trick) const { return _rider->Tricks().CompletedCount(trick); }
    const Game::Model::RideStat& Ride() const { return _score->Ride(); }

    // Members are destroyed in reverse order, so the rider goes before the score manager it was
    // given, and the score manager before its model.
    std::unique_ptr<Engine::Core::World> _world;
    std::unique_ptr<Game::Model::PlayerModel> _model;
    std::unique_ptr<Scoring::ScoreManager> _score;
    std::unique_ptr<ScriptedRider> _rider;
    // Not owned here: the component belongs to the game object created in _world.
    TrickAir* _air = nullptr;
};

TEST_F(TrickAirTest, NoTrickInputDuringTheStartDelay)
{
    // Builds the set a second time with a delay of 0.3 s. At 60 Hz, 17 frames (0.283 s) stay
    // inside it and 19 frames (0.317 s) are past it.
    Make(TestSettings({{"AirBooster", "1"}, {"_maxTrickStartTime", "0.3"}}));
    TakeOff();
    Frames(17, {1, 0}); // 0.283 s
    EXPECT_EQ(_air->HorizontalAngle(), 0.0f);
    EXPECT_EQ(_rider->Tricks().SpinState(), SpinFlipState::Idle);
    EXPECT_EQ(_rider->SmoothValue, 1.0f) << "the dead zone is halved only once tricks start";
    Frames(2, {1, 0});
    EXPECT_GT(_air->HorizontalAngle(), 0.0f);
    EXPECT_EQ(_rider->SmoothValue, 0.5f);
}

// One stance and stick direction with the angles, in 0 to 360, at which the first and second half
// turns are expected to count.
struct SpinCase {
    bool Switch;
    float StickX;
    float First;
    float Second;
};

class SpinCounting : public TrickAirTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinCounting, AHalfTurnCountsWithin31AndAHalfDegreesOfTheNextMultiple)
{
    const SpinCase& c = GetParam();
    _rider->Switch = c.Switch;
    // The stance changed after Make had already reset the component, so it is reset again before
    // the jump.
    _air->Reset(true);
    TakeOff();
    PastStartDelay();
    std::vector<float> countedAt;
    // The limit of 1500 frames allows 540 degrees, well beyond the 328.5 needed for two counts,
    // and keeps a spin that never counts from looping forever. The tiny time step keeps the angle
    // read after a count within the 0.5 degree tolerance.
    for (int frame = 0; frame < 1500 && countedAt.size() < 2; ++frame) {
        const int before = Count(TrickTypes::Spin);
        Frames(1, {c.StickX, 0}, 0.001f); // 0.36 degrees a frame
        if (Count(TrickTypes::Spin) > before) {
            countedAt.push_back(_air->HorizontalAngle());
        }
    }
    ASSERT_EQ(countedAt.size(), 2u);
    EXPECT_NEAR(countedAt[0], c.First, 0.5f);
    EXPECT_NEAR(countedAt[1], c.Second, 0.5f);
}

// In Switch a right spin counts at 180 - 31.5 = 148.5 and 360 - 31.5 = 328.5. A left spin mirrors
// these: 360 - 148.5 = 211.5 and 360 - 328.5 = 31.5. Regular moves each angle by 180 and wraps it,
// so 328.5 + 180 = 508.5 becomes 148.5.
INSTANTIATE_TEST_SUITE_P(StanceAndDirection, SpinCounting,
                         ::testing::Values(SpinCase{true, 1.0f, 148.5f, 328.5f}, SpinCase{true, -1.0f, 211.5f, 31.5f},
                                           SpinCase{false, 1.0f, 328.5f, 148.5f},
                                           SpinCase{false, -1.0f, 31.5f, 211.5f}));

TEST_F(TrickAirTest, AReleasedSpinSnapsOntoExactlyAHalfTurnAndRests)
{
    TakeOff();
    PastStartDelay();
    Frames(20, {1, 0}); // 120 degrees, past the middle
    EXPECT_EQ(_rider->Tricks().SpinState(), SpinFlipState::Start);
    Frames(1, {0, 0});
    // Exact equality is intended: the snap must set the target itself, not approach it.
    EXPECT_EQ(_air->HorizontalAngle(), 180.0f);
    EXPECT_EQ(Count(TrickTypes::Spin), 1) << "the snap completed the half turn";
    Frames(1, {0, 0});
    // The rest is found by reading the applied rotation back: it must give
    // exactly 180, or the spin never returns to Idle.
    EXPECT_EQ(Engine::Math::EulerAngles(_air->SpinRotation()).y, 180.0f);
    EXPECT_EQ(_rider->Tricks().SpinState(), SpinFlipState::Idle);
    EXPECT_FALSE(_rider->TrailsOn);
}

TEST_F(TrickAirTest, ASpinReleasedBeforeItsMiddleSnapsBackAndCountsNothing)
{
    TakeOff();
    PastStartDelay();
    // 60 degrees is short of 90, the middle of the first half turn, so the release goes back to 0
    // instead of on to 180.
    Frames(10, {1, 0}); // 60 degrees
    Frames(1, {0, 0});
    EXPECT_EQ(_rider->Tricks().SpinState(), SpinFlipState::Cancel);
    EXPECT_EQ(_air->HorizontalAngle(), 0.0f);
    Frames(1, {0, 0});
    EXPECT_EQ(_rider->Tricks().SpinState(), SpinFlipState::Idle);
    EXPECT_EQ(Count(TrickTypes::Spin), 0);
}

TEST_F(TrickAirTest, A360LandedIsOneSuccessfulTrick)
{
    TakeOff();
    PastStartDelay();
    // 336 is past 328.5, so the second half turn has counted while the stick is still held. The
    // release then only closes the remaining 24 degrees, and the full turn reads as 0.
    Frames(56, {1, 0}); // 336 degrees: two half turns counted
    EXPECT_EQ(Count(TrickTypes::Spin), 2);
    Frames(2, {0, 0});
    EXPECT_EQ(_air->HorizontalAngle(), 0.0f);
    Land();
    EXPECT_EQ(_rider->Falldowns, 0);
    ASSERT_EQ(Ride().Tricks.size(), 1u);
    EXPECT_EQ(Ride().Tricks[0].Title(), "360");
    EXPECT_EQ(Ride().Tricks[0].Result, TrickResults::Success);
    EXPECT_EQ(Ride().Score(), 20);
}

TEST_F(TrickAirTest, AFlipReleasedPastHalfFinishesByItselfAndCounts)
{
    TakeOff();
    PastStartDelay();
    // At 6 degrees a frame, 34 frames pass the 180 mark but leave the turn unfinished, so the
    // count can only come from the release.
    Frames(34, {0, 1}); // 204 degrees
    EXPECT_EQ(Count(TrickTypes::FrontFlip), 0);
    Frames(1, {0, 0});
    EXPECT_EQ(Count(TrickTypes::FrontFlip), 1);
    Frames(1, {0, 0});
    EXPECT_EQ(_rider->Tricks().FlipState(), SpinFlipState::Idle);
    EXPECT_EQ(_air->VerticalAngle(), 0.0f);
    Land();
    EXPECT_EQ(_rider->Falldowns, 0);
    EXPECT_EQ(Ride().Tricks.at(0).Title(), "FrontFlip");
}

TEST_F(TrickAirTest, AFlipReleasedBeforeHalfCancelsAndLandsClean)
{
    TakeOff();
    PastStartDelay();
    Frames(28, {0, 1}); // 168 degrees
    Frames(1, {0, 0});
    EXPECT_EQ(_rider->Tricks().FlipState(), SpinFlipState::Cancel);
    EXPECT_EQ(Count(TrickTypes::FrontFlip), 0);
    Frames(1, {0, 0});
    EXPECT_EQ(_rider->Tricks().FlipState(), SpinFlipState::Idle) << "the swing back to level ends the flip";
    EXPECT_EQ(_air->VerticalAngle(), 0.0f);
    Land();
    EXPECT_EQ(_rider->Falldowns, 0);
    EXPECT_TRUE(Ride().Tricks.empty());
}

TEST_F(TrickAirTest, TheNextFlipAfterACompletedOneIsNotCountedAtItsFirstTouch)
{
    TakeOff();
    PastStartDelay();
    Frames(34, {0, 1});
    Frames(2, {0, 0});
    Land();
    TakeOff();
    PastStartDelay();
    Frames(3, {0, 1});
    // The first jump ended with a count of 1, so 0 also shows that completed units do not carry
    // over into the next jump.
    EXPECT_EQ(Count(TrickTypes::FrontFlip), 0);
    EXPECT_NEAR(_air->VerticalAngle(), 3 * c_dt * _rider->Settings().AirFlipSpeed(), 1e-3f);
}

TEST_F(TrickAirTest, ABackwardFlipWhoseSnapLandsOnTheTargetCountsTheOtherWay)
{
    TakeOff();
    PastStartDelay();
    Frames(34, {0, -1}); // -204 degrees
    Frames(1, {0, 0});
    // The snap's last step is larger than the distance left and lands on
    // +359.999 itself, so the sign at counting time is positive.
    EXPECT_EQ(Count(TrickTypes::FrontFlip), 1);
    EXPECT_EQ(Count(TrickTypes::BackFlip), 0);
}

TEST_F(TrickAirTest, RegularStanceFlipsCountByTheRidersFacing)
{
    _rider->Switch = false;
    _air->Reset(true);
    TakeOff();
    PastStartDelay();
    Frames(34, {0, 1});
    EXPECT_LT(_air->VerticalAngle(), 0.0f) << "the visual rider faces backwards in Regular";
    // Together 96 frames turn 576 degrees: one full flip and 216 degrees of a second, hence a
    // count of one. The angle runs negative, yet the unit is still a FrontFlip.
    Frames(62, {0, 1}); // on past a full turn
    EXPECT_EQ(Count(TrickTypes::FrontFlip), 1);
}

TEST_F(TrickAirTest, PushingUpPastTheMiddleOfASpinFinishesTheSpinFirst)
{
    TakeOff();
    PastStartDelay();
    Frames(20, {1, 0});
    // The stick goes straight from right to up without a centred frame. This single step has to
    // snap the spin from 120 to 180, count it and start the flip.
    Frames(1, {0, 1});
    EXPECT_EQ(_air->HorizontalAngle(), 180.0f);
    EXPECT_EQ(Count(TrickTypes::Spin), 1);
    EXPECT_EQ(_rider->Tricks().FlipState(), SpinFlipState::Start);
}

// One touch-down: how far the rider has turned, what is held, and how many falls are expected.
struct LandingCase {
    const char* Name;
    int SpinFrames; // stick right, held into the landing
    int FlipFrames; // stick up before
    bool GrabHeld;
    bool Trampoline;
    int Falldowns;
};

class Landing : public TrickAirTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(Landing, IsJudged)
{
    const LandingCase& c = GetParam();
    TakeOff();
    PastStartDelay();
    Frames(c.FlipFrames, {0, 1});
    Frames(c.SpinFrames, {1, 0});
    _rider->GrabHeld = c.GrabHeld;
    _rider->Trampoline = c.Trampoline;
    // Needed for the flip-only cases: the Frames call with a count of 0 above has already moved
    // the stick to the right, and these cases must land with it held up.
    if (c.SpinFrames > 0) {
        _rider->Stick = {1, 0};
    } else if (c.FlipFrames > 0) {
        _rider->Stick = {0, 1};
    }
    _rider->Grounded = true;
    _rider->Marker = GroundMarker::Grounded;
    _air->Step(c_dt);
    EXPECT_EQ(_rider->Falldowns, c.Falldowns) << c.Name;
}

// Turn per case is frames times 6: 5 frames are 30 degrees, 15 are 90 and 57 are 342. The combined
// case expects 1 and not 2, because a landing that is bad in both axes is still a single fall.
INSTANTIATE_TEST_SUITE_P(Cases, Landing,
                         ::testing::Values(LandingCase{"clean", 0, 0, false, false, 0},
                                           LandingCase{"sideways spin", 15, 0, false, false, 1}, // 90 degrees
                                           LandingCase{"spin at 30", 5, 0, false, false, 0},
                                           LandingCase{"sideways spin and a bad flip: one crash", 15, 15, false, false,
                                                       1},
                                           LandingCase{"flip at 90", 0, 15, false, false, 1},
                                           LandingCase{"flip at 30", 0, 5, false, false, 0},
                                           LandingCase{"flip 20 short of a turn", 0, 57, false, false, 0},
                                           LandingCase{"grab held", 0, 0, true, false, 1},
                                           LandingCase{"grab held on a trampoline", 0, 0, true, true, 0}));

TEST_F(TrickAirTest, AGrabIsFixedAtThePressAndCompletedOnRelease)
{
    TakeOff();
    PastStartDelay();
    _rider->GrabHeld = true;
    _rider->GrabLeft = false;
    _rider->Combo = GrabCombination::GrabStickDown;
    Frames(5, {0, 0});
    _rider->Combo = GrabCombination::GrabStickLeft; // moving the stick later changes nothing
    Frames(5, {0, 0});
    EXPECT_EQ(_rider->Tricks().CurrentGrab(), GrabTypes::SeatBelt);
    _rider->GrabHeld = false;
    Frames(1, {0, 0});
    EXPECT_FALSE(_rider->Tricks().StartGrab());
    // Exactly two entries after ten held frames: the animation is requested at the press and at
    // the release, not on each frame between.
    EXPECT_THAT(_rider->GrabsShown, ::testing::ElementsAre(GrabTypes::SeatBelt, GrabTypes::None));
    EXPECT_EQ(_score->CurrentScore(), 50);
}

TEST_F(TrickAirTest, NothingHappensWhileTheRiderIsOnARailOrStopped)
{
    TakeOff();
    _rider->Paused = true;
    // 40 frames are 0.67 s, far longer than the start delay, so the delay cannot be what keeps the
    // angle at 0.
    Frames(40, {1, 0});
    EXPECT_EQ(_air->HorizontalAngle(), 0.0f);
}

TEST_F(TrickAirTest, InTheAirTheVisualRiderTurnsWithTheAngles)
{
    TakeOff();
    PastStartDelay();
    Frames(15, {1, 0}); // about 90 degrees
    const float yaw = _air->HorizontalAngle() * Engine::Math::c_deg2Rad;
    const Vec3 forward = Engine::Math::Forward(_rider->Visual);
    // Yaw 0 faces +Z, so the forward vector is (sin yaw, 0, cos yaw); at 90 degrees it points
    // along +X.
    EXPECT_NEAR(forward.x, std::sin(yaw), 1e-4f);
    EXPECT_NEAR(forward.z, std::cos(yaw), 1e-4f);
}

TEST_F(TrickAirTest, OnTheGroundSteeringTiltsTheVisualRider)
{
    _rider->Grounded = true;
    _rider->Marker = GroundMarker::None;
    Frames(30, {1, 0});
    EXPECT_GT(_air->TiltAngle(), 0.0f);
    EXPECT_LE(_air->TiltAngle(), 15.0f);
    const float tilted = _air->TiltAngle();
    Frames(1, {0, 0});
    // With the stick centred the tilt runs back by 0.5 degrees a frame, or 30 degrees a second,
    // rather than dropping to 0 at once.
    EXPECT_NEAR(_air->TiltAngle(), tilted - 0.5f, 1e-5f);
}

} // namespace
} // namespace TrickComponentsTest
