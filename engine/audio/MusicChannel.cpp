#include "engine/audio/MusicChannel.h"

#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

namespace Engine::Audio {

MusicChannel::MusicChannel(const MusicChannel& other) : AudioChannel(other) { _paused = false; }

MusicChannel::~MusicChannel() { Stop(); }

void MusicChannel::OnDestroy() { Stop(); }

bool MusicChannel::OwnsStream() const { return AudioDevice::IsOpen() && AudioDevice::MusicOwner() == this; }

void MusicChannel::Play()
{
    _paused = false;
    _started = true;
    if (!AudioDevice::IsOpen()) {
        return;
    }
    AudioDevice::SetMusicOwner(this);
    Mix_HaltMusic();
    Mix_ResumeMusic();
    Mix_Music* music = Clip() != nullptr ? Clip()->Music() : nullptr;
    if (music == nullptr) {
        // Nothing that could play has not "finished" either: a playlist of
        // broken files would otherwise start a new track every frame.
        _started = false;
        return;
    }
    ApplyVolume();
    // SDL_mixer: -1 repeats for ever, 0 plays once. Its Ogg decoder seeks
    // back to the start inside the same buffer, so a loop has no gap.
    Mix_PlayMusic(music, Loop() ? -1 : 0);
}

void MusicChannel::Stop()
{
    _started = false;
    _paused = false;
    if (OwnsStream()) {
        Mix_HaltMusic();
        Mix_ResumeMusic();
        AudioDevice::SetMusicOwner(nullptr);
    }
}

void MusicChannel::Pause()
{
    _paused = true;
    if (OwnsStream()) {
        Mix_PauseMusic();
    }
}

void MusicChannel::UnPause()
{
    _paused = false;
    if (OwnsStream()) {
        Mix_ResumeMusic();
    }
}

bool MusicChannel::IsPlaying() const { return OwnsStream() && !_paused && Mix_PlayingMusic() != 0; }

bool MusicChannel::TrackFinished() const
{
    if (!_started || _paused) {
        return false;
    }
    // Without a device nothing plays, so nothing ever finishes: a silent
    // game keeps its ride track "playing" rather than spinning through the
    // playlist every frame.
    if (!AudioDevice::IsOpen() || AudioDevice::MusicOwner() != this) {
        return false;
    }
    return Mix_PlayingMusic() == 0;
}

void MusicChannel::ApplyVolume()
{
    if (OwnsStream()) {
        Mix_VolumeMusic(MixerVolume());
    }
}

void MusicChannel::Register(Core::TypeRegistry& types)
{
    auto type = types.Component<MusicChannel>("MusicChannel");
    RegisterSettings(type);
}

} // namespace Engine::Audio
