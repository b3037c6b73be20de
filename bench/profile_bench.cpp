// Profile save and load on a stress-case profile: 20 levels x 100 rides x 20
// tricks of 3 elements, about ten times a heavy real player's. The game saves
// during rides (after every letter), so a slow save is a visible hitch.
//
// Targets: document text >= 300 MB/s, whole save with syncs < 100 ms, load
// >= 400 MB/s file to model. BM_Profile_LoadedMemory reports the document size and the
// memory the loaded profile holds. Saves go to $GLACEMUT_BENCH_DIR, else
// the system temp folder.
#include "bench/HeavyProfile.h"
#include "game/model/ProfileDefaults.h"
#include "game/model/ProfileSerializer.h"
#include "game/model/ProfileStore.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using namespace Game::Model;
using Bench::Heavy;
using Bench::HeavyText;

std::filesystem::path BenchFolder()
{
    const char* configured = std::getenv("GLACEMUT_BENCH_DIR");
    std::filesystem::path folder =
        configured != nullptr ? std::filesystem::path(configured) : std::filesystem::temp_directory_path();
    folder /= "glacemut-profile-bench";
    std::filesystem::create_directories(folder);
    return folder;
}

ProfileStore::Options QuietOptions()
{
    ProfileStore::Options options;
    options.Zone = FixedZone(std::chrono::minutes(0));
    options.Log = [](LogSeverity, std::string_view) {};
    return options;
}

void BM_Profile_Serialize(benchmark::State& state)
{
    const PlayerModel& profile = Heavy();
    std::string out;
    for (auto _ : state) {
        out.clear();
        ProfileSerializer::WriteTo(profile, out);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.size()));
    state.counters["DocumentMB"] = static_cast<double>(out.size()) / 1e6;
}
BENCHMARK(BM_Profile_Serialize)->Unit(benchmark::kMillisecond);

void BM_Profile_Save(benchmark::State& state)
{
    const PlayerModel& profile = Heavy();
    ProfileStore store(BenchFolder(), QuietOptions());
    for (auto _ : state) {
        const FileStatus status = store.Save(profile);
        if (!status) {
            state.SkipWithError(status.Error.c_str());
            break;
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * HeavyText().size()));
}
BENCHMARK(BM_Profile_Save)->Unit(benchmark::kMillisecond);

void BM_Profile_Load(benchmark::State& state)
{
    ProfileStore store(BenchFolder(), QuietOptions());
    std::ofstream(store.ProfilePath(), std::ios::binary | std::ios::trunc) << HeavyText();
    for (auto _ : state) {
        std::optional<ProfileStore::LoadResult> loaded = store.Load();
        if (loaded->Source != ProfileStore::Sources::File) {
            state.SkipWithError("the heavy profile did not load");
            break;
        }
        benchmark::DoNotOptimize(loaded->Profile.Xp);
        // The game loads once and keeps the profile: freeing it is not part of a load.
        state.PauseTiming();
        loaded.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * HeavyText().size()));
}
BENCHMARK(BM_Profile_Load)->Unit(benchmark::kMillisecond);

long StatusKilobytes(const char* field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) {
            return std::strtol(line.c_str() + std::string_view(field).size(), nullptr, 10);
        }
    }
    return -1;
}

// One-off: how much heap the loaded profile holds, and the process's peak
// resident size (VmHWM) over every benchmark run before it.
void BM_Profile_LoadedMemory(benchmark::State& state)
{
    const std::string& text = HeavyText();
    for (auto _ : state) {
        // Heap in use, not RSS: earlier benchmarks leave freed pages that a load reuses.
        const std::size_t before = mallinfo2().uordblks + mallinfo2().hblkhd;
        std::optional<PlayerModel> loaded = ProfileSerializer::Read(text, FixedZone(std::chrono::minutes(0)));
        const std::size_t after = mallinfo2().uordblks + mallinfo2().hblkhd;
        benchmark::DoNotOptimize(loaded->Xp);
        state.counters["DocumentMB"] = static_cast<double>(text.size()) / 1e6;
        state.counters["LoadedProfileMB"] = static_cast<double>(after - before) / 1e6;
        state.counters["PeakRssMB"] = static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0;
    }
}
BENCHMARK(BM_Profile_LoadedMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
