// BM_Ride_Simulate: a 60 s scripted ride on TestSlope, headless: physics and
// game logic, no rendering (the trace is off, as in a normal ride). The
// counters split each run into the physics simulation (the engine's step)
// and everything else (the game's components, contacts, the frame loop).
#include "engine/core/System.h"
#include "engine/core/World.h"
#include "engine/platform/InputScript.h"
#include "game/boot/RideSimulation.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

// Two systems around the physics system's simulation hook: the first notes
// the time, the second adds the span.
struct PhysicsTimer {
    Clock::time_point Started;
    double Seconds = 0.0;
};

class BeforePhysics final : public Engine::Core::ISystem {
public:
    explicit BeforePhysics(PhysicsTimer& timer) : _timer(timer) {}
    Engine::Core::SystemOrder Order() const override
    {
        return static_cast<Engine::Core::SystemOrder>(static_cast<int>(Engine::Core::SystemOrder::Physics) - 1);
    }
    void OnPhysicsSimulate(float) override { _timer.Started = Clock::now(); }

private:
    PhysicsTimer& _timer;
};

class AfterPhysics final : public Engine::Core::ISystem {
public:
    explicit AfterPhysics(PhysicsTimer& timer) : _timer(timer) {}
    Engine::Core::SystemOrder Order() const override
    {
        return static_cast<Engine::Core::SystemOrder>(static_cast<int>(Engine::Core::SystemOrder::Physics) + 1);
    }
    void OnPhysicsSimulate(float) override
    {
        _timer.Seconds += std::chrono::duration<double>(Clock::now() - _timer.Started).count();
    }

private:
    PhysicsTimer& _timer;
};

Engine::Platform::InputEvent Key(Engine::Platform::InputEventKind kind, SDL_Scancode key)
{
    Engine::Platform::InputEvent event;
    event.Kind = kind;
    event.Key = key;
    return event;
}

// Down the slope at full speed with a few turns and a jump, over the finish,
// the stop and the level-result signal.
Engine::Platform::InputScript RideScript()
{
    using Engine::Platform::InputEventKind;
    struct Press {
        double At;
        double For;
        SDL_Scancode Key;
    };
    const Press presses[] = {{0.2, 24.0, SDL_SCANCODE_W}, {2.5, 0.5, SDL_SCANCODE_A}, {3.2, 0.5, SDL_SCANCODE_D},
                             {8.0, 0.6, SDL_SCANCODE_D},  {9.0, 0.6, SDL_SCANCODE_A}, {12.0, 0.1, SDL_SCANCODE_SPACE},
                             {16.0, 0.4, SDL_SCANCODE_A}, {17.0, 0.4, SDL_SCANCODE_D}};
    Engine::Platform::InputScript script;
    for (const Press& press : presses) {
        script.Entries.push_back(
            {static_cast<std::uint64_t>(press.At * 60), 0.0, Key(InputEventKind::KeyDown, press.Key)});
        script.Entries.push_back(
            {static_cast<std::uint64_t>((press.At + press.For) * 60), 0.0, Key(InputEventKind::KeyUp, press.Key)});
    }
    std::stable_sort(script.Entries.begin(), script.Entries.end(),
                     [](const auto& a, const auto& b) { return a.Frame < b.Frame; });
    return script;
}

void BM_Ride_Simulate(benchmark::State& state)
{
    double physics = 0.0;
    double total = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        Game::Boot::RideSimulationOptions options;
        options.Trace = false;
        Game::Boot::RideSimulation ride(options);
        PhysicsTimer timer;
        BeforePhysics before(timer);
        AfterPhysics after(timer);
        ride.World().AddSystem(before);
        ride.World().AddSystem(after);
        ride.Play(RideScript());
        state.ResumeTiming();
        const Clock::time_point start = Clock::now();
        ride.Frames(60 * 60);
        total += std::chrono::duration<double>(Clock::now() - start).count();
        state.PauseTiming();
        physics += timer.Seconds;
        ride.World().RemoveSystem(before);
        ride.World().RemoveSystem(after);
        state.ResumeTiming();
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["physics_ms"] = physics / runs * 1e3;
    state.counters["game_ms"] = (total - physics) / runs * 1e3;
    state.counters["x_realtime"] = 60.0 / (total / runs);
}

BENCHMARK(BM_Ride_Simulate)->Unit(benchmark::kMillisecond);

} // namespace
