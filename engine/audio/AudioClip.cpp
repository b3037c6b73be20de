/*
 * Reads a sound file's bytes and decodes them on demand, as a Mix_Chunk or as Mix_Music. Load
 * looks in a weak cache first, so callers asking for the same path share one clip while any of
 * them holds it. Sound and Music decode on first use with the device open, then keep the result or
 * a failure flag. ReleaseDecoded drops both but keeps the bytes, so the next call decodes again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/platform/AssetFiles.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <stdexcept>
#include <unordered_map>
#include <utility>

namespace Engine::Audio {
namespace {

using Engine::Core::Log;

/// Live clips by resource path; weak, so a clip nobody uses is freed.
std::unordered_map<std::string, std::weak_ptr<AudioClip>>& Cache()
{
    static std::unordered_map<std::string, std::weak_ptr<AudioClip>> cache;
    return cache;
}

std::string StemOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.find_last_of('.');
    // A leading dot is kept: "sfx/jump.wav" gives "jump", but ".wav" stays ".wav".
    if (dot != std::string::npos && dot > 0) {
        name.resize(dot);
    }
    return name;
}

std::string Shown(const std::string& path)
{
    return Engine::Core::Resources::DisplayName(Engine::Core::Resources::AssetsDir() + "/" + path);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path)
{
    if (const auto refused = Engine::Core::Resources::CheckPath(path)) {
        throw std::invalid_argument("audio clip path '" + path + "': " + *refused);
    }
    auto& cache = Cache();
    if (auto found = cache[path].lock()) {
        return found;
    }
    const std::string file = Engine::Core::Resources::AssetsDir() + "/" + path;
    std::string error;
    std::optional<std::string> bytes = Engine::Platform::AssetFiles::Read(file, error);
    if (!bytes) {
        Log::Error("(audio) cannot read clip " + Shown(path) + (error.empty() ? "" : ": " + error));
    }
    // An unreadable file still gives a clip, cached with empty bytes, so the error is not logged
    // again while someone holds it.
    auto clip = std::make_shared<AudioClip>(path, bytes ? std::move(*bytes) : std::string(), bytes.has_value());
    cache[path] = clip;
    return clip;
}

AudioClip::AudioClip(std::string path, std::string bytes, bool readable)
    : _path(std::move(path)), _name(StemOf(_path)), _bytes(std::move(bytes)), _readable(readable)
{
}

AudioClip::~AudioClip()
{
    ReleaseDecoded();
    auto& cache = Cache();
    const auto found = cache.find(_path);
    // The entry may already belong to another live clip with this path, so only an expired one
    // goes.
    if (found != cache.end() && found->second.expired()) {
        cache.erase(found);
    }
}

Mix_Chunk* AudioClip::Sound()
{
    // A closed device is not recorded as a failure, so a later call tries again; a failed decode
    // is, and is not repeated until ReleaseDecoded.
    if (_sound != nullptr || !_readable || _soundFailed || !AudioDevice::IsOpen()) {
        return _sound;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    _sound = stream != nullptr ? Mix_LoadWAV_RW(stream, 1) : nullptr;
    if (_sound == nullptr) {
        _soundFailed = true;
        Log::Error("(audio) cannot decode clip " + Shown(_path) + ": " + Mix_GetError());
    }
    return _sound;
}

Mix_Music* AudioClip::Music()
{
    if (_music != nullptr || !_readable || _musicFailed || !AudioDevice::IsOpen()) {
        return _music;
    }
    // The stream reads from _bytes while it plays; they live as long as the clip.
    SDL_RWops* stream = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()));
    _music = stream != nullptr ? Mix_LoadMUS_RW(stream, 1) : nullptr;
    if (_music == nullptr) {
        _musicFailed = true;
        Log::Error("(audio) cannot decode music " + Shown(_path) + ": " + Mix_GetError());
    }
    return _music;
}

double AudioClip::DurationSeconds()
{
    if (_sound != nullptr && AudioDevice::IsOpen()) {
        const AudioFormat& format = AudioDevice::Format();
        // Loading converted the chunk to the device format, so its length is measured in that: at
        // two bytes a sample, 176400 bytes of stereo at 44100 Hz last 1 second.
        const double frameBytes = 2.0 * format.Channels;
        return _sound->alen / frameBytes / format.Frequency;
    }
    // Without a chunk, asking for the duration loads the music as a side effect.
    if (Mix_Music* music = Music()) {
        const double seconds = Mix_MusicDuration(music);
        return seconds > 0 ? seconds : 0.0;
    }
    return 0.0;
}

void AudioClip::ReleaseDecoded()
{
    if (_sound != nullptr) {
        Mix_FreeChunk(_sound);
        _sound = nullptr;
    }
    if (_music != nullptr) {
        Mix_FreeMusic(_music);
        _music = nullptr;
    }
    // Clearing the flags lets a clip that failed be tried again.
    _soundFailed = false;
    _musicFailed = false;
}

namespace Detail {
void ReleaseAllDecodedClips()
{
    for (auto& [path, weak] : Cache()) {
        if (auto clip = weak.lock()) {
            clip->ReleaseDecoded();
        }
    }
}
} // namespace Detail

} // namespace Engine::Audio
