// Whole rides on TestSlope, headless, driven by input scripts (keys, and
// touch on the on-screen joystick), checked through the ride's trace.
#include "RideScript.h"
#include "RideTrace.h"
#include "game/boot/RideSimulation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Game::Boot::RideSimulation;
using Game::Boot::RideSimulationOptions;
using RideTest::HasFlag;
using RideTest::Script;
using RideTest::Trace;

RideSimulationOptions At(const std::string& spawner)
{
    RideSimulationOptions options;
    options.StartSpawner = spawner;
    return options;
}

double Z(const nlohmann::json& line) { return line["pos"][2].get<double>(); }

double T(const nlohmann::json& line) { return line["t"].get<double>(); }

// The on-screen joystick of a 1280x720 screen (RideInput::RectOf): its centre
// and the distance of full deflection.
constexpr float c_stickX = 187.2f;
constexpr float c_stickY = 532.8f;
constexpr float c_full = 288.0f;

TEST(Ride, RidesToTheFinishAndSignalsTheLevelResultTwoSecondsAfterStopping)
{
    RideSimulation ride(At("Finish"));
    ride.Play(Script().Hold(0.2, 5.0, SDL_SCANCODE_W).Build());
    ride.Seconds(16.0);
    const Trace trace(ride.Trace());

    const auto finish = trace.First("finishPassed");
    ASSERT_TRUE(finish);
    EXPECT_GT((*finish)["pos"][2].get<double>(), 328.0);
    const auto braking = trace.FirstStepWith("Braking", T(*finish));
    ASSERT_TRUE(braking) << "the rider brakes by itself after the finish";
    const auto stopped = trace.FirstStepWith("Stopped", T(*finish));
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(HasFlag(*stopped, "FinishPassed"));
    const auto level = trace.Events("finishLevel");
    ASSERT_FALSE(level.empty());
    // Published from 2 s after the stop, and again every step until someone reacts.
    EXPECT_NEAR(T(level.front()), T(*stopped) + 2.0, 0.05);
    EXPECT_GT(level.size(), 10u);
}

TEST(Ride, BrakesToAStopByPullingTheStickDown)
{
    RideSimulation ride(At("Start"));
    ride.Play(Script().Hold(0.2, 4.0, SDL_SCANCODE_W).Hold(4.2, 3.0, SDL_SCANCODE_S).Build());
    ride.Seconds(8.0);
    const Trace trace(ride.Trace());
    const auto braking = trace.FirstStepWith("Braking");
    ASSERT_TRUE(braking);
    EXPECT_GT((*braking)["speed"].get<double>(), 10.0);
    const auto stopped = trace.FirstStepWith("Stopped", T(*braking));
    ASSERT_TRUE(stopped);
    EXPECT_LT(T(*stopped) - T(*braking), 1.5);
    EXPECT_LT(Z(*stopped) - Z(*braking), 15.0) << "braking from top speed stops within metres";
    EXPECT_LT(trace.Last()["speed"].get<double>(), 0.01);
    EXPECT_NEAR(Z(trace.Last()), Z(*stopped), 0.1) << "the stop holds the rider where it is";
}

TEST(Ride, BrakesWithAFingerOnTheJoystick)
{
    RideSimulation ride(At("Start"));
    ride.Play(Script()
                  .FingerDown(0.2, 0, c_stickX, c_stickY)
                  .FingerMove(0.25, 0, c_stickX, c_stickY - c_full)
                  .FingerMove(3.5, 0, c_stickX, c_stickY + c_full)
                  .FingerUp(6.0, 0, c_stickX, c_stickY + c_full)
                  .Build());
    ride.Seconds(6.5);
    const Trace trace(ride.Trace());
    const auto braking = trace.FirstStepWith("Braking");
    ASSERT_TRUE(braking);
    EXPECT_GT(T(*braking), 3.5);
    EXPECT_GT((*braking)["speed"].get<double>(), 10.0) << "the finger pushed the stick fully forward first";
    ASSERT_TRUE(trace.FirstStepWith("Stopped", T(*braking)));
}

TEST(Ride, CoastsWithoutInputAndStopsAfterFiveSeconds)
{
    // The open lane has no kicker: time in the air does not count as time without input.
    RideSimulation ride(At("Open"));
    ride.Play(Script().Hold(0.2, 2.0, SDL_SCANCODE_W).Build());
    ride.Seconds(12.0);
    const Trace trace(ride.Trace());
    const double release = 2.2;
    const auto stopping = trace.FirstStepWith("Stopping");
    ASSERT_TRUE(stopping);
    EXPECT_NEAR(T(*stopping), release + 5.0, 0.1);
    for (const auto& step : trace.Steps()) {
        if (T(step) > release + 0.1 && T(step) < release + 4.9) {
            ASSERT_TRUE(HasFlag(step, "Moving")) << step.dump();
        }
    }
    const auto stopped = trace.FirstStepWith("Stopped", T(*stopping));
    ASSERT_TRUE(stopped);
    EXPECT_EQ(trace.Last()["speed"].get<double>(), (*stopped)["speed"].get<double>());
}

TEST(Ride, BouncesOffAWall)
{
    RideSimulation ride(At("Walls"));
    ride.Play(Script().Hold(0.2, 6.0, SDL_SCANCODE_W).Build());
    ride.Seconds(6.0);
    const Trace trace(ride.Trace());
    const auto bounce = trace.FirstStepWith("TurnBack");
    ASSERT_TRUE(bounce);
    EXPECT_LT(Z(*bounce), 150.0) << "the wall block stands at z = 150";
    bool movedBack = false;
    for (const auto& step : trace.Steps()) {
        if (T(step) >= T(*bounce) && step["vel"][2].get<double>() < 0.0) {
            movedBack = true;
        }
    }
    EXPECT_TRUE(movedBack) << "the bounce sends the rider back up the slope";
    EXPECT_TRUE(trace.Events("crash").empty());
}

TEST(Ride, CrashesIntoTheKillerAndStandsUpAtTheNearestSpawnerInSwitchAtMinimumSpeed)
{
    RideSimulation ride(At("Killer"));
    ride.Play(Script().Hold(0.2, 3.0, SDL_SCANCODE_W).Build());
    ride.Seconds(10.0);
    const Trace trace(ride.Trace());
    const auto crash = trace.First("crash");
    ASSERT_TRUE(crash);
    const auto standUp = trace.First("standUp");
    ASSERT_TRUE(standUp);
    EXPECT_NEAR(T(*standUp) - T(*crash), 4.0, 0.1);
    EXPECT_EQ((*standUp)["spawner"], "Killer");
    EXPECT_EQ((*standUp)["pose"], "Switch");
    EXPECT_EQ((*standUp)["speed"].get<double>(), 1.0);
    const auto after = trace.FirstStepWith("Stopped", T(*standUp));
    ASSERT_TRUE(after);
    EXPECT_EQ((*after)["pose"], "Switch");
    EXPECT_NEAR(Z(*after), 142.0, 0.6);
}

TEST(Ride, ARagdollSlidingOverTheFinishFinishesTheLevel)
{
    RideSimulation ride(At("LastKiller"));
    ride.Play(Script().Hold(0.2, 3.0, SDL_SCANCODE_W).Build());
    ride.Seconds(12.0);
    const Trace trace(ride.Trace());
    const auto crash = trace.First("crash");
    ASSERT_TRUE(crash);
    ASSERT_TRUE(trace.First("ragdollFinish"));
    EXPECT_FALSE(trace.First("standUp")) << "a finished ride does not stand up at a spawner";
    const auto waiting = trace.FirstStepWith("WaitingLevelResult", T(*crash));
    ASSERT_TRUE(waiting);
    EXPECT_NEAR(T(*waiting), T(*crash) + 4.0, 0.1);
    // Shown again where it crashed, not where the rag-doll lies.
    EXPECT_NEAR(Z(*waiting), (*crash)["pos"][2].get<double>(), 0.5);
    const auto level = trace.First("finishLevel");
    ASSERT_TRUE(level);
    EXPECT_LT(T(*level) - T(*waiting), 0.1);
}

TEST(Ride, ARiderStuckOnTheTrampolineIsRescuedAfterFiveSeconds)
{
    RideSimulation ride(At("Trampoline"));
    ride.Seconds(13.0);
    const Trace trace(ride.Trace());
    const auto crash = trace.First("crash");
    ASSERT_TRUE(crash);
    EXPECT_GT(T(*crash), 5.0);
    EXPECT_LT(T(*crash), 8.0);
    const auto standUp = trace.First("standUp");
    ASSERT_TRUE(standUp);
    EXPECT_EQ((*standUp)["spawner"], "Trampoline");
}

TEST(Ride, ADoubleTapOnTheJoystickSwitchesTheStance)
{
    RideSimulation ride(At("Start"));
    ride.Play(Script()
                  .FingerDown(0.2, 0, c_stickX, c_stickY)
                  .FingerMove(0.25, 0, c_stickX, c_stickY - c_full)
                  .FingerUp(2.0, 0, c_stickX, c_stickY - c_full)
                  // Taps pair up: the riding finger and this first tap make a slow pair.
                  .FingerDown(2.5, 1, c_stickX, c_stickY)
                  .FingerUp(2.55, 1, c_stickX, c_stickY)
                  .FingerDown(2.7, 1, c_stickX, c_stickY)
                  .FingerUp(2.75, 1, c_stickX, c_stickY)
                  .FingerDown(2.9, 1, c_stickX, c_stickY)
                  .FingerUp(2.95, 1, c_stickX, c_stickY)
                  .Build());
    ride.Seconds(3.5);
    const Trace trace(ride.Trace());
    const auto swaps = trace.Events("swapPose");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_EQ(swaps[0]["pose"], "Regular");
    EXPECT_NEAR(T(swaps[0]), 2.95, 0.05);
}

TEST(Ride, ADoubleTapOfASteeringKeySwitchesTheStanceButNotWhileStopped)
{
    RideSimulation ride(At("Start"));
    ride.Play(Script()
                  .Tap(0.2, SDL_SCANCODE_S) // pulling down while stopped leaves the rider stopped
                  .Tap(0.4, SDL_SCANCODE_S) // a double tap, refused while stopped
                  .Hold(1.0, 1.5, SDL_SCANCODE_W)
                  .Tap(3.0, SDL_SCANCODE_W) // pairs with the long press: too slow
                  .Tap(3.2, SDL_SCANCODE_W)
                  .Tap(3.4, SDL_SCANCODE_W) // a quick pair while riding
                  .Build());
    ride.Seconds(4.0);
    const Trace trace(ride.Trace());
    const auto swaps = trace.Events("swapPose");
    ASSERT_EQ(swaps.size(), 1u);
    EXPECT_GT(T(swaps[0]), 3.0);
}

TEST(Ride, TheSameScriptGivesAByteIdenticalTrace)
{
    const auto run = [] {
        RideSimulation ride(At("Start"));
        ride.Play(Script()
                      .Hold(0.2, 6.0, SDL_SCANCODE_W)
                      .Hold(1.5, 0.8, SDL_SCANCODE_A)
                      .Tap(2.6, SDL_SCANCODE_SPACE)
                      .Hold(7.0, 2.0, SDL_SCANCODE_S)
                      .Build());
        ride.Seconds(10.0);
        return ride.TraceText();
    };
    const std::string first = run();
    EXPECT_GT(first.size(), 10000u);
    EXPECT_EQ(first, run());
}

} // namespace
