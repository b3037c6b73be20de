// Jumps are not coded anywhere in the game: a kicker launches the rider and a
// trampoline bounces it through contact response alone. These tests pin that
// down and measure it.
#include "tests/engine/physics/PhysicsTestScene.h"

#include "engine/physics/MeshShapes.h"
#include "engine/geometry/Props.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine::Physics {
namespace {

using Math::Vec3;
using TestScene::Rider;
using Type = ContactEventType;

constexpr Vec3 c_forward{0.0f, 0.0f, 1.0f};
const PhysicsMaterial c_snow{0.1f, 0.0f};

struct Flight {
    float TakeOffSpeedUp = 0.0f; ///< Vertical speed on the step the kicker contact ended.
    float AirTime = 0.0f;        ///< From the end of the kicker contact to the begin of the ground contact.
    float PeakHeight = 0.0f;     ///< Highest board height above the ground.
    float LandingZ = 0.0f;
};

/// Rides at `speed` over a kicker 4 m long and 1.2 m high (lip at z = 14), as the game does.
Flight RideOverKicker(float speed)
{
    PhysicsWorld world;
    PhysicsCollider& ground = TestScene::AddFloor(world, 100.0f, c_snow);
    ColliderSettings kicker;
    kicker.Shape = TriangleMeshOf(Geometry::Props::Kicker(4.0f, 4.0f, 1.2f, 8));
    kicker.LocalPose.Position = Vec3(0.0f, 0.0f, 10.0f);
    kicker.Material = c_snow;
    PhysicsCollider& ramp = world.CreateCollider(kicker);
    Rider rider(world, Vec3(0.0f, 0.0f, 0.0f));

    Flight flight;
    bool airborne = false;
    bool landed = false;
    int airSteps = 0;
    for (int step = 0; step < 400 && !landed; ++step) {
        rider.Move(c_forward, speed);
        world.Step();
        for (const ContactEvent& e : world.Events()) {
            const PhysicsCollider* other = e.A == rider.Board ? e.B : (e.B == rider.Board ? e.A : nullptr);
            if (other == &ramp && e.Type == Type::ContactEnd && !airborne) {
                airborne = true;
                flight.TakeOffSpeedUp = rider.Body->Velocity().y;
            } else if (other == &ground && e.Type == Type::ContactBegin && airborne) {
                landed = true;
                flight.LandingZ = rider.Body->Position().z;
            }
        }
        if (airborne && !landed) {
            ++airSteps;
            flight.PeakHeight = std::max(flight.PeakHeight, rider.Body->Position().y);
        }
    }
    flight.AirTime = static_cast<float>(airSteps) * PhysicsWorld::c_defaultStep;
    return flight;
}

TEST(RiderMotion, KickerLaunchesARiderDrivenOnlyHorizontally)
{
    const Flight flight = RideOverKicker(10.0f);
    ::testing::Test::RecordProperty("KickerTakeOffSpeedUp", std::to_string(flight.TakeOffSpeedUp));
    ::testing::Test::RecordProperty("KickerAirTime", std::to_string(flight.AirTime));
    ::testing::Test::RecordProperty("KickerPeakHeight", std::to_string(flight.PeakHeight));
    std::printf("kicker at 10 m/s: take-off vy %.2f m/s, air time %.2f s, peak %.2f m, landing z %.1f\n",
                flight.TakeOffSpeedUp, flight.AirTime, flight.PeakHeight, flight.LandingZ);
    EXPECT_GT(flight.TakeOffSpeedUp, 3.0f) << "leaves the lip with upward speed";
    EXPECT_GT(flight.PeakHeight, 1.2f) << "rises above the lip";
    EXPECT_GT(flight.AirTime, 0.5f);
    EXPECT_GT(flight.LandingZ, 14.0f) << "lands past the kicker";
}

TEST(RiderMotion, FasterRidersFlyFurther)
{
    const Flight slow = RideOverKicker(7.0f);
    const Flight fast = RideOverKicker(13.0f);
    EXPECT_GT(fast.TakeOffSpeedUp, slow.TakeOffSpeedUp);
    EXPECT_GT(fast.AirTime, slow.AirTime);
    EXPECT_GT(fast.LandingZ, slow.LandingZ);
}

/// Drops the rider from 3 m onto a surface while riding forward; returns the next peak height.
float BounceHeight(const PhysicsMaterial& surface)
{
    PhysicsWorld world;
    TestScene::AddFloor(world, 100.0f, surface);
    Rider rider(world, Vec3(0.0f, 3.0f, 0.0f));
    bool falling = true;
    float peak = 0.0f;
    for (int step = 0; step < 200; ++step) {
        rider.Move(c_forward, 5.0f);
        world.Step();
        const float vy = rider.Body->Velocity().y;
        if (falling && vy > 0.0f) {
            falling = false;
        }
        if (!falling) {
            peak = std::max(peak, rider.Body->Position().y);
            if (vy < 0.0f) {
                break;
            }
        }
    }
    return peak;
}

TEST(RiderMotion, TrampolineBounceComesFromItsMaterial)
{
    const float trampoline = BounceHeight(PhysicsMaterial{0.1f, 0.8f});
    std::printf("trampoline (bounciness 0.8) from 3 m: back up to %.2f m\n", trampoline);
    EXPECT_NEAR(trampoline, 0.8f * 0.8f * 3.0f, 0.35f) << "height scales with the square of the bounciness";
    EXPECT_LT(BounceHeight(c_snow), 0.05f) << "snow does not bounce";
}

} // namespace
} // namespace Engine::Physics
