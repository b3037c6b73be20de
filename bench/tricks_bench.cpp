// BM_Tricks_Frame: the trick components, the tricks manager and the score
// manager for one physics step of a rider in the air with a spin, a flip and
// a grab running (target: under 5 µs a step).
//
// A scripted rider stands in for the controller, so the figure is the trick
// code alone: the stick turns the rider through spins and flips while a grab
// button is pressed and released, and every 120 steps (2.4 s of air) the
// rider lands and takes off again, committing the trick into the ride.
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/math/Rotation.h"
#include "game/model/PlayerModel.h"
#include "game/player/PlayerSettings.h"
#include "game/tricks/components/TrickAir.h"
#include "game/tricks/components/TrickRider.h"
#include "game/tricks/scoring/ScoreManager.h"
#include "game/tricks/scoring/TricksManager.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

namespace {

using namespace Game::Tricks;
using namespace Game::Tricks::Components;
using Engine::Math::Quat;
using Engine::Math::Vec2;
using Engine::Math::Vec3;

class BenchRider final : public TrickRider {
public:
    BenchRider(Game::Player::PlayerSettings settings, Scoring::ScoreManager& score)
        : _settings(std::move(settings)), _tricks(&score, false, true)
    {
    }

    bool Grounded = false;
    GroundMarker Marker = GroundMarker::InAir;
    Vec2 Stick{0.0f, 0.0f};
    bool Grab = false;
    Quat Visual = Engine::Math::Identity();

    bool AirTricksPaused() const override { return false; }
    bool IsGrounded() const override { return Grounded; }
    GroundMarker GroundState() const override { return Marker; }
    bool IsOnTrampoline() const override { return false; }
    bool IsSwitchStance() const override { return true; }
    const std::string& Area() const override { return _area; }
    Quat BodyRotation() const override { return Engine::Math::Identity(); }
    void SetVisualRotation(const Quat& world) override { Visual = world; }
    Vec3 RiderForward() const override { return {0.0f, 0.0f, 1.0f}; }
    Vec3 VisualForward() const override { return Engine::Math::Forward(Visual); }
    Vec3 ForwardChildForward() const override { return Engine::Math::Forward(Visual); }
    Vec3 ForwardBaseForward() const override { return {0.0f, 0.0f, 1.0f}; }
    bool HasJoystick() const override { return true; }
    StickAxis Axis() const override
    {
        if (std::fabs(Stick.y) > 0.25f) {
            return Stick.y > 0.0f ? StickAxis::Up : StickAxis::Down;
        }
        if (std::fabs(Stick.x) > 0.25f) {
            return Stick.x > 0.0f ? StickAxis::Right : StickAxis::Left;
        }
        return StickAxis::None;
    }
    Vec2 StickDirection() const override { return Stick; }
    bool AnyGrabPressed() const override { return Grab; }
    bool IsGrabLeftPressed() const override { return true; }
    GrabCombination GrabCombo() const override { return GrabCombination::None; }
    void DetectSmoothValue(float) override {}
    void Falldown() override {}
    void TrailsAirSet(bool, float) override {}
    void SetTricksStarted(bool, float) override {}
    void AnimateGrab(bool, GrabTypes) override {}
    Vec3 BodyVelocity() const override { return {0.0f, -1.0f, 0.0f}; }
    void EnterHalfpipeDown() override {}
    const Game::Player::PlayerSettings& Settings() const override { return _settings; }
    Scoring::TricksManager& Tricks() override { return _tricks; }

private:
    Game::Player::PlayerSettings _settings;
    Scoring::TricksManager _tricks;
    std::string _area = "Kicker";
};

void BM_Tricks_Frame(benchmark::State& state)
{
    Engine::Core::Log::SetLevel(Engine::Core::LogLevel::Warning);
    Engine::Core::World world;
    world.MakeCurrent();
    Game::Model::PlayerModel profile;
    profile.ScoreMultiplier = 1.15f;
    Scoring::ScoreManager score(profile, "BenchTricks");
    BenchRider rider(Game::Player::PlayerSettings::Load(std::string(GLACEMUT_ASSETS_DIR) + "/data/PlayerSettings.json"),
                     score);
    TrickAir& air = world.CreateGameObject("Rider").AddComponent<TrickAir>();
    air.SetRider(&rider);
    air.Reset(true);

    constexpr float dt = 0.02f;
    int step = 0;
    for (auto _ : state) {
        const int t = step % 120;
        if (t == 0) {
            // Landing, then take-off: the trick is committed and a new jump begins.
            rider.Grounded = true;
            rider.Marker = GroundMarker::Grounded;
            rider.Stick = {0.0f, 0.0f};
            rider.Grab = false;
            air.Step(dt);
            rider.Grounded = false;
            rider.Marker = GroundMarker::InAir;
            air.Reset(false);
        }
        // Spin right, then flip forward, with a grab held through the middle.
        rider.Stick = t < 60 ? Vec2(1.0f, 0.1f) : Vec2(0.1f, 1.0f);
        rider.Grab = t > 20 && t < 90;
        air.Step(dt);
        benchmark::DoNotOptimize(rider.Visual);
        ++step;
    }
    state.counters["tricks"] = static_cast<double>(score.Ride().Tricks.size());
    Engine::Core::Log::SetLevel(Engine::Core::LogLevel::Info);
}
BENCHMARK(BM_Tricks_Frame);

} // namespace
