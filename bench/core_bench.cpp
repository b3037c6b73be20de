// Engine core benchmarks: per-component update cost and routine resumption.
#include "engine/core/World.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Engine::Core;

// Three small behaviours, the kind a scene is full of.
struct Spinner : Component {
    float Angle = 0;
    void Update() override { Angle += 1.0f; }
};
struct Counter : Component {
    int Frames = 0;
    void Update() override { ++Frames; }
};
struct Follower : Component {
    float Value = 0;
    float Target = 1;
    void Update() override { Value += (Target - Value) * 0.5f; }
};

// Frame cost of a scene of 10,000 objects with 3 updating components each,
// reported per component update.
void BM_Core_ComponentUpdate(benchmark::State& state)
{
    World world;
    world.MakeCurrent();
    constexpr int c_objects = 10'000;
    for (int i = 0; i < c_objects; ++i) {
        GameObject& go = world.CreateGameObject("Object");
        go.AddComponent<Spinner>();
        go.AddComponent<Counter>();
        go.AddComponent<Follower>();
    }
    world.Frame(0.001); // Start calls out of the way
    for (auto _ : state) {
        world.Frame(0.001);
    }
    const auto updates = static_cast<std::int64_t>(state.iterations()) * c_objects * 3;
    state.SetItemsProcessed(updates);
    state.counters["ns_per_update"] =
        benchmark::Counter(static_cast<double>(updates), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Core_ComponentUpdate)->Unit(benchmark::kMicrosecond);

struct Host : Component {};

Routine EveryFrame(int& resumes)
{
    for (;;) {
        co_yield WaitFrame{};
        ++resumes;
    }
}

// Cost of resuming one routine that waits one frame at a time.
void BM_Core_RoutineResume(benchmark::State& state)
{
    World world;
    world.MakeCurrent();
    const auto count = static_cast<int>(state.range(0));
    Host& host = world.CreateGameObject("Host").AddComponent<Host>();
    int resumes = 0;
    for (int i = 0; i < count; ++i) {
        host.StartRoutine(EveryFrame(resumes));
    }
    world.Frame(0.001);
    for (auto _ : state) {
        world.Frame(0.001);
    }
    benchmark::DoNotOptimize(resumes);
    const auto total = static_cast<std::int64_t>(state.iterations()) * count;
    state.SetItemsProcessed(total);
    state.counters["ns_per_resume"] =
        benchmark::Counter(static_cast<double>(total), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Core_RoutineResume)->Arg(10'000)->Unit(benchmark::kMicrosecond);

} // namespace
