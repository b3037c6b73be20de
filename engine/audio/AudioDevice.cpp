#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>
#include <vector>

namespace Engine::Audio {
namespace {

struct DeviceState {
    bool Open = false;
    AudioFormat Format;
    std::uint64_t Generation = 0;
    std::vector<bool> VoiceUsed;
    const void* MusicOwner = nullptr;
};

DeviceState& OpenState()
{
    static DeviceState state;
    return state;
}

// The open running on a worker thread, if any. Only the main thread starts
// and joins it; the worker touches the device state alone while it runs. An
// SDL thread, not a std::thread: on Android SDL attaches its threads to the
// Java VM (its audio start calls into Java) and detaches them when they end.
// Joined at exit too: a run that fails before it asks for sound must not end
// with the thread still running.
struct PendingOpen {
    SDL_Thread* Thread = nullptr;
    AudioFormat Format;
    ~PendingOpen() { Join(); }
    void Join()
    {
        if (Thread != nullptr)
            SDL_WaitThread(std::exchange(Thread, nullptr), nullptr);
    }
};

PendingOpen& Pending()
{
    static PendingOpen pending;
    return pending;
}

// Every entry point comes through here, so nothing sees a half-open device.
DeviceState& State()
{
    // The state first: made before the pending thread, it outlives it at exit.
    DeviceState& state = OpenState();
    Pending().Join();
    return state;
}

bool OpenNow(const AudioFormat& format);

/// Voices added whenever the pool runs out; SDL_mixer starts with eight.
constexpr int c_voiceGrowth = 8;

} // namespace

bool AudioDevice::Open(const AudioFormat& format)
{
    if (State().Open) {
        return true;
    }
    return OpenNow(format);
}

void AudioDevice::OpenInBackground(const AudioFormat& format)
{
    if (State().Open) {
        return;
    }
    PendingOpen& pending = Pending();
    pending.Format = format;
    pending.Thread = SDL_CreateThread(
        [](void* data) {
            OpenNow(static_cast<PendingOpen*>(data)->Format);
            return 0;
        },
        "audio open", &pending);
    if (pending.Thread == nullptr) // no thread to spare: open here instead
        OpenNow(format);
}

bool AudioDevice::WaitForOpen() { return State().Open; }

namespace {

bool OpenNow(const AudioFormat& format)
{
    DeviceState& state = OpenState();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Core::Log::Warning(std::string("(audio) no audio device, the game runs silent: ") + SDL_GetError());
        return false;
    }
    // Ogg support is loaded on demand by SDL_mixer; asking here only makes a
    // missing decoder show up in the log at start-up rather than at first play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        Core::Log::Warning(std::string("(audio) Ogg Vorbis decoder unavailable: ") + Mix_GetError());
    }
    if (Mix_OpenAudio(format.Frequency, AUDIO_S16SYS, format.Channels, format.ChunkFrames) != 0) {
        Core::Log::Warning(std::string("(audio) no audio device, the game runs silent: ") + Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // SDL_mixer marks a paused voice with SDL's tick count, and a count of 0
    // reads as "not paused": a pause within SDL's first millisecond would
    // not hold. Tests open the device right after SDL starts.
    while (SDL_GetTicks64() == 0) {
        SDL_Delay(1);
    }
    int frequency = 0;
    Uint16 sampleFormat = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency, &sampleFormat, &channels);
    state.Format = {frequency, channels, format.ChunkFrames};
    state.Open = true;
    ++state.Generation;
    state.VoiceUsed.assign(static_cast<std::size_t>(Mix_AllocateChannels(-1)), false);
    state.MusicOwner = nullptr;
    const char* driver = SDL_GetCurrentAudioDriver();
    Core::Log::Info("(audio) output " + std::string(driver != nullptr ? driver : "?") + ", " +
                    std::to_string(frequency) + " Hz, " + std::to_string(channels) + " channels");
    return true;
}

} // namespace

void AudioDevice::Close()
{
    DeviceState& state = State();
    if (!state.Open) {
        return;
    }
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Decoded data belongs to this opening of the device: free it before the
    // mixer goes, the clips decode again after the next Open.
    Detail::ReleaseAllDecodedClips();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state.Open = false;
    state.VoiceUsed.clear();
    state.MusicOwner = nullptr;
}

bool AudioDevice::IsOpen() { return State().Open; }

const AudioFormat& AudioDevice::Format() { return State().Format; }

std::string AudioDevice::DriverName()
{
    if (!State().Open) {
        return {};
    }
    const char* driver = SDL_GetCurrentAudioDriver();
    return driver != nullptr ? driver : "";
}

std::uint64_t AudioDevice::Generation() { return State().Generation; }

int AudioDevice::AcquireVoice()
{
    DeviceState& state = State();
    if (!state.Open) {
        return -1;
    }
    for (std::size_t i = 0; i < state.VoiceUsed.size(); ++i) {
        if (!state.VoiceUsed[i]) {
            state.VoiceUsed[i] = true;
            return static_cast<int>(i);
        }
    }
    const int first = static_cast<int>(state.VoiceUsed.size());
    const int count = Mix_AllocateChannels(first + c_voiceGrowth);
    state.VoiceUsed.resize(static_cast<std::size_t>(count), false);
    if (count <= first) {
        return -1;
    }
    state.VoiceUsed[static_cast<std::size_t>(first)] = true;
    return first;
}

void AudioDevice::ReleaseVoice(int voice, std::uint64_t generation)
{
    DeviceState& state = State();
    if (!state.Open || generation != state.Generation || voice < 0 ||
        voice >= static_cast<int>(state.VoiceUsed.size()) || !state.VoiceUsed[static_cast<std::size_t>(voice)]) {
        return;
    }
    Mix_HaltChannel(voice);
    Mix_Resume(voice);
    Mix_Volume(voice, MIX_MAX_VOLUME);
    state.VoiceUsed[static_cast<std::size_t>(voice)] = false;
}

int AudioDevice::VoicesInUse()
{
    int used = 0;
    for (const bool inUse : State().VoiceUsed) {
        used += inUse ? 1 : 0;
    }
    return used;
}

const void* AudioDevice::MusicOwner() { return State().MusicOwner; }

void AudioDevice::SetMusicOwner(const void* owner) { State().MusicOwner = owner; }

} // namespace Engine::Audio
