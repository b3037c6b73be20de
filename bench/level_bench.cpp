// BM_Level_Load: building Level_3 from its course file and loading the scene
// it makes (meshes, colliders, triggers, the rider spawned), headless.
#include "game/boot/RideSimulation.h"

#include <benchmark/benchmark.h>

namespace {

void BM_Level_Load(benchmark::State& state)
{
    for (auto _ : state) {
        Game::Boot::RideSimulationOptions options;
        options.Scene = "Level_3";
        options.Trace = false;
        Game::Boot::RideSimulation ride(options);
        ride.Frames(1); // the first frame: Start, the rider's spawn
        benchmark::DoNotOptimize(ride.Player());
    }
}
BENCHMARK(BM_Level_Load)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
