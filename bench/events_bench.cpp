// Benchmarks of the game's plumbing: the event bus, the timers and posting
// work to the main thread.
//
// The bus must not allocate on publish, so this file counts every global
// operator new of the bench executable; BM_Events_Publish fails when a
// publish allocated. Counting is one relaxed atomic add per allocation, too
// little to disturb the other suites.
#include "engine/core/World.h"
#include "game/core/EventsManager.h"
#include "game/core/MonoHelper.h"
#include "game/core/TimerList.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <thread>

namespace {
std::atomic<std::uint64_t> g_allocations{0};
} // namespace

// Not inlined: GCC would otherwise see malloc() and free() meet the library's
// sized operator delete and warn of a mismatch that is not there.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size != 0 ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

using Game::Core::EventsManager;
using Game::Core::MakeHandler;

enum class BenchEvents { Tick };

struct Subscriber {
    void OnTick(float value) { Sum += value; }
    float Sum = 0;
};

void BM_Events_Publish(benchmark::State& state)
{
    EventsManager bus;
    Subscriber subscribers[10];
    for (auto& s : subscribers) {
        bus.Subscribe(BenchEvents::Tick, MakeHandler<&Subscriber::OnTick>(&s));
    }
    const std::uint64_t before = g_allocations.load();
    for (auto _ : state) {
        bus.Publish(BenchEvents::Tick, 0.5f);
    }
    const std::uint64_t allocations = g_allocations.load() - before;
    benchmark::DoNotOptimize(subscribers[9].Sum);
    state.counters["allocs"] = static_cast<double>(allocations);
    if (allocations != 0) {
        state.SkipWithError("publish allocated");
    }
}
BENCHMARK(BM_Events_Publish);

void BM_Timers_Tick(benchmark::State& state)
{
    using Game::Core::Seconds;
    Game::Core::TimerList timers;
    int calls = 0;
    for (int i = 0; i < 100; ++i) {
        // Intervals of 2 to 11 frames: every tick calls back some of them.
        timers.AddRepeating(
            0.0, Seconds(0.016 * (2 + i % 10)), [&calls] { ++calls; }, "timer" + std::to_string(i));
    }
    double now = 0;
    for (auto _ : state) {
        now += 0.016;
        timers.Update(now, 0.016f);
    }
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(BM_Timers_Tick);

Engine::Core::Routine CountRun(std::atomic<std::int64_t>* ran)
{
    ran->fetch_add(1, std::memory_order_relaxed);
    co_return;
}

// The benchmark thread posts; a game thread owns the World and runs frames,
// draining the queue once per frame as the game does.
void BM_MainQueue_Post(benchmark::State& state)
{
    std::atomic<bool> ready{false};
    std::atomic<bool> stop{false};
    std::atomic<std::int64_t> ran{0};
    std::thread game([&] {
        Engine::Core::World world;
        world.MakeCurrent();
        Game::Core::MonoHelper::Reset();
        Game::Core::MonoHelper::Instance();
        ready.store(true);
        while (!stop.load()) {
            world.Frame(1.0 / 60.0);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        world.Frame(1.0 / 60.0);
        Game::Core::MonoHelper::Reset();
    });
    while (!ready.load()) {
        std::this_thread::yield();
    }
    std::int64_t posted = 0;
    for (auto _ : state) {
        Game::Core::MonoHelper::StartCoroutineOnMainThread(CountRun(&ran));
        ++posted;
    }
    stop.store(true);
    game.join();
    if (ran.load() != posted) {
        state.SkipWithError("not every posted routine ran");
    }
    state.SetItemsProcessed(posted);
}
BENCHMARK(BM_MainQueue_Post);

} // namespace
