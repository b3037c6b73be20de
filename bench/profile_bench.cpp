// Profile save and load on a stress-case profile: 20 levels x 100 rides x 20
// tricks of 3 elements, about ten times a heavy real player's. The game saves
// during rides (after every letter), so a slow save is a visible hitch.
//
// Targets: document text >= 300 MB/s, whole save with syncs < 100 ms, load
// >= 150 MB/s. BM_Profile_LoadedMemory reports the document size and the
// memory the loaded profile holds. Saves go to $GLACEMUT_BENCH_DIR, else
// the system temp folder.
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
using Game::Tricks::GrabTypes;
using Game::Tricks::RailSlidingTypes;
using Game::Tricks::TrickResults;
using Game::Tricks::TrickTypes;

PlayerModel HeavyProfile()
{
    PlayerModel profile = NewProfile();
    profile.ScoreMultiplier = 1.35f;
    for (int l = 0; l < 20; ++l) {
        LevelStat& level = *profile.Stats.Level("Level_" + std::to_string(l + 1));
        level.IsEnabled = true;
        level.Progress = 75;
        level.TasksDone = {"task_1", "task_2", "task_3"};
        level.Letters = {"G", "L", "A", "C", "E"};
        for (int r = 0; r < 100; ++r) {
            RideStat& ride = level.Rides.emplace_back();
            ride.TimeSec = static_cast<float>(60 + r % 50);
            for (int c = 0; c < 10; ++c) {
                ride.Coins.push_back({static_cast<CoinType>(c % 3), 10 + c % 3 * 15});
            }
            for (int t = 0; t < 20; ++t) {
                TrickStat& trick = ride.Tricks.emplace_back();
                trick.Result = t % 4 == 3 ? TrickResults::Failed : TrickResults::Success;
                trick.ScoreMultiplyForStyle = 1.35f;
                auto spin = std::make_unique<AirElement>();
                spin->Trick = TrickTypes::Spin;
                spin->Turns = 1 + t % 4;
                spin->Grabs = {static_cast<GrabTypes>(t % 10)};
                spin->Score = 10 * spin->Turns + 50;
                spin->Place = "Kicker_" + std::to_string(t % 5);
                trick.Elements.push_back(std::move(spin));
                auto slide = std::make_unique<SlidingElement>();
                slide->Sliding = static_cast<RailSlidingTypes>(1 + t % 5);
                slide->IsFromFace = t % 2 == 0;
                slide->Score = 200;
                slide->Place = "Rail_" + std::to_string(t % 3);
                trick.Elements.push_back(std::move(slide));
                auto flip = std::make_unique<AirElement>();
                flip->Trick = t % 2 == 0 ? TrickTypes::BackFlip : TrickTypes::FrontFlip;
                flip->Turns = 1 + t % 3;
                flip->Score = 100 * flip->Turns;
                trick.Elements.push_back(std::move(flip));
            }
        }
    }
    return profile;
}

const PlayerModel& Heavy()
{
    static const PlayerModel profile = HeavyProfile();
    return profile;
}

const std::string& HeavyText()
{
    static const std::string text = ProfileSerializer::Write(Heavy());
    return text;
}

std::filesystem::path BenchFolder()
{
    const char* configured = std::getenv("GLACEMUT_BENCH_DIR");
    std::filesystem::path folder = configured != nullptr ? std::filesystem::path(configured)
                                                         : std::filesystem::temp_directory_path();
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
