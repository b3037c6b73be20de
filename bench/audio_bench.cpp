// Benchmarks of the sound: loading the whole clip set at start-up, and the
// audio thread's CPU in a ride's worst case.
//
// BM_Audio_LoadClips creates the sound manager from its shipped template in
// a fresh World each iteration: every clip read from disk, the effects
// decoded, as at start-up (target: under 100 ms for the set).
//
// BM_Audio_RideWorstCase mixes the ride music, the five effect loops and four
// overlapping one-shots for three seconds through SDL's "disk" driver
// (written to /dev/null, or to SDL_DISKAUDIOFILE when set, as 16-bit stereo
// at 44.1 kHz; at real-time pace), and reads the audio thread's own
// CPU clock from SDL_mixer's post-mix hook, which runs on that thread after
// each mix. Reported: audio_cpu_percent of one core (target: under 2 %) and
// the CPU per mix of 1024 frames.
#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/model/PlayerModel.h"
#include "game/services/SoundManager.h"

#include <SDL_mixer.h>
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <thread>

namespace {

using Engine::Audio::AudioDevice;
using Game::Services::SfxId;
using Game::Services::SoundManager;

/// Opens the device on a driver that needs no sound card; false when even that fails.
bool OpenQuietDevice(const char* driver)
{
    AudioDevice::Close();
    setenv("SDL_AUDIODRIVER", driver, 1);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 0); // set it to listen to the mix
    return AudioDevice::Open();
}

void BM_Audio_LoadClips(benchmark::State& state)
{
    Engine::Core::Log::SetLevel(Engine::Core::LogLevel::Warning);
    if (!OpenQuietDevice("dummy")) {
        state.SkipWithError("no audio device");
        return;
    }
    SoundManager::Register(Engine::Core::TypeRegistry::Main());
    Game::Model::PlayerModel profile;
    profile.Settings.VolumeMusic = 1.0f;
    profile.Settings.VolumeSfx = 1.0f;
    for (auto _ : state) {
        Engine::Core::World world;
        world.MakeCurrent();
        Engine::Core::Resources::UnloadAll();
        SoundManager& sound = SoundManager::Initialize(profile);
        benchmark::DoNotOptimize(&sound);
        state.PauseTiming(); // tearing the World down is not start-up
        world.Destroy(sound.GetGameObject());
        world.Frame(1.0 / 60);
        state.ResumeTiming();
    }
    AudioDevice::Close();
    Engine::Core::Log::SetLevel(Engine::Core::LogLevel::Info);
}
BENCHMARK(BM_Audio_LoadClips)->Unit(benchmark::kMillisecond)->Iterations(10);

std::atomic<std::int64_t> g_audioCpuNs{0};
std::atomic<std::int64_t> g_mixes{0};

void ReadAudioThreadClock(void* /*udata*/, Uint8* /*stream*/, int /*len*/)
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    g_audioCpuNs.store(now.tv_sec * 1'000'000'000LL + now.tv_nsec, std::memory_order_relaxed);
    g_mixes.fetch_add(1, std::memory_order_relaxed);
}

void BM_Audio_RideWorstCase(benchmark::State& state)
{
    Engine::Core::Log::SetLevel(Engine::Core::LogLevel::Warning);
    if (!OpenQuietDevice("disk")) {
        state.SkipWithError("no audio device");
        return;
    }
    SoundManager::Register(Engine::Core::TypeRegistry::Main());
    Engine::Core::World world;
    world.MakeCurrent();
    Engine::Core::Resources::UnloadAll();
    Game::Model::PlayerModel profile;
    profile.Settings.VolumeMusic = 1.0f;
    profile.Settings.VolumeSfx = 1.0f;
    SoundManager& sound = SoundManager::Initialize(profile);
    sound.MusicPlayForLevel();
    sound.WindPlay(true);
    sound.MovePlay(true);
    sound.SnowboardPlayStop(true);
    sound.MoveRailsPlay(true);
    sound.WingsFlyPlay(true);
    Mix_SetPostMix(&ReadAudioThreadClock, nullptr);

    const SfxId shots[] = {SfxId::GoodTrickFansApplause, SfxId::GoodTrick3, SfxId::Coin3, SfxId::AirSpin};
    double percent = 0;
    double perMixUs = 0;
    for (auto _ : state) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200)); // let the clock start
        const std::int64_t cpuStart = g_audioCpuNs.load();
        const std::int64_t mixesStart = g_mixes.load();
        const auto wallStart = std::chrono::steady_clock::now();
        // Three seconds, four one-shots kept overlapping (re-fired every 0.25 s,
        // so at least four always sound on top of the loops and the music).
        for (int tick = 0; tick < 12; ++tick) {
            for (const SfxId id : shots) {
                sound.SfxPlayOnce(id);
            }
            world.Frame(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
        }
        const double wallNs =
            std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - wallStart).count();
        const double cpuNs = static_cast<double>(g_audioCpuNs.load() - cpuStart);
        const auto mixes = static_cast<double>(g_mixes.load() - mixesStart);
        percent = 100.0 * cpuNs / wallNs;
        perMixUs = mixes > 0 ? cpuNs / mixes / 1000.0 : 0;
        state.SetIterationTime(wallNs / 1e9);
    }
    state.counters["audio_cpu_percent"] = percent;
    state.counters["cpu_us_per_mix"] = perMixUs;
    state.counters["voices_sounding"] = Mix_Playing(-1);
    Mix_SetPostMix(nullptr, nullptr);
    world.Destroy(sound.GetGameObject());
    world.Frame(1.0 / 60);
    AudioDevice::Close();
    Engine::Core::Log::SetLevel(Engine::Core::LogLevel::Info);
}
BENCHMARK(BM_Audio_RideWorstCase)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
