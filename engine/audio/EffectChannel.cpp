/*
 * Plays effects on mixer voices borrowed from AudioDevice: one main voice for the channel's own
 * clip and a pool for overlapping one-shots. Play and PlayOneShot go through EnsureVoices, which
 * takes voices on first use and again after the device has reopened. Other playback methods touch
 * the mixer only while the stored generation matches the device's. The three one-shot vectors run
 * in parallel, so one index means the same voice in each.
 */
#include "engine/audio/EffectChannel.h"

#include "engine/audio/AudioDevice.h"

#include <SDL_mixer.h>

#include <algorithm>

namespace Engine::Audio {

/// Upper bound of a one-shot pool: more overlapping copies only add mud.
static constexpr int c_maxOneShotVoices = 32;

// Voice numbers, generation and pause flag are not taken from the source, so two channels never
// release the same voice.
EffectChannel::EffectChannel(const EffectChannel& other) : AudioChannel(other), _oneShotVoices(other._oneShotVoices) {}

EffectChannel::~EffectChannel() { ReleaseVoices(); }

void EffectChannel::OnDestroy() { ReleaseVoices(); }

// Clamps to 0..32, so 40 becomes 32 and -1 becomes 0; voices already held stay as they are.
void EffectChannel::SetOneShotVoices(int voices) { _oneShotVoices = std::clamp(voices, 0, c_maxOneShotVoices); }

bool EffectChannel::EnsureVoices()
{
    if (!AudioDevice::IsOpen()) {
        return false;
    }
    if (_mainVoice >= 0 && _generation == AudioDevice::Generation()) {
        return true;
    }
    // Voices of an earlier opening of the device are gone with it.
    _mainVoice = -1;
    _shotVoices.clear();
    _shotStarted.clear();
    _shotClips.clear();
    _generation = AudioDevice::Generation();
    _mainVoice = AudioDevice::AcquireVoice();
    // A voice that cannot be had is skipped in all three vectors, so the pool may end up smaller
    // than asked for.
    for (int i = 0; i < _oneShotVoices; ++i) {
        const int voice = AudioDevice::AcquireVoice();
        if (voice >= 0) {
            _shotVoices.push_back(voice);
            _shotStarted.push_back(0);
            _shotClips.emplace_back();
        }
    }
    ApplyVolume();
    // Reached only through PlayOneShot, since Play clears the flag before it calls EnsureVoices.
    if (_paused) {
        Pause();
    }
    return _mainVoice >= 0;
}

void EffectChannel::ReleaseVoices()
{
    if (_mainVoice < 0) {
        return;
    }
    AudioDevice::ReleaseVoice(_mainVoice, _generation);
    for (const int voice : _shotVoices) {
        AudioDevice::ReleaseVoice(voice, _generation);
    }
    // With -1 here, the destructor's call after OnDestroy returns at once.
    _mainVoice = -1;
    _shotVoices.clear();
    _shotStarted.clear();
    _shotClips.clear();
}

void EffectChannel::Play()
{
    _paused = false;
    if (!EnsureVoices()) {
        return;
    }
    // Halting before the clip is checked means Play without a usable clip still silences the
    // previous sound.
    Mix_HaltChannel(_mainVoice);
    Mix_Resume(_mainVoice);
    if (Clip() == nullptr) {
        return;
    }
    if (Mix_Chunk* sound = Clip()->Sound()) {
        Mix_PlayChannel(_mainVoice, sound, Loop() ? -1 : 0);
    }
}

void EffectChannel::Stop()
{
    if (_mainVoice >= 0 && _generation == AudioDevice::Generation() && AudioDevice::IsOpen()) {
        Mix_HaltChannel(_mainVoice);
    }
}

void EffectChannel::Pause()
{
    _paused = true;
    if (_mainVoice < 0 || _generation != AudioDevice::Generation() || !AudioDevice::IsOpen()) {
        return;
    }
    Mix_Pause(_mainVoice);
    for (const int voice : _shotVoices) {
        Mix_Pause(voice);
    }
}

void EffectChannel::UnPause()
{
    _paused = false;
    if (_mainVoice < 0 || _generation != AudioDevice::Generation() || !AudioDevice::IsOpen()) {
        return;
    }
    Mix_Resume(_mainVoice);
    for (const int voice : _shotVoices) {
        Mix_Resume(voice);
    }
}

bool EffectChannel::IsPlaying() const
{
    if (_mainVoice < 0 || _generation != AudioDevice::Generation() || !AudioDevice::IsOpen()) {
        return false;
    }
    // A paused voice still counts as playing for Mix_Playing, hence the second test.
    return Mix_Playing(_mainVoice) != 0 && Mix_Paused(_mainVoice) == 0;
}

void EffectChannel::PlayOneShot(const std::shared_ptr<AudioClip>& clip)
{
    if (clip == nullptr || !EnsureVoices() || _shotVoices.empty()) {
        return;
    }
    Mix_Chunk* sound = clip->Sound();
    if (sound == nullptr) {
        return;
    }
    // A free voice, else the one started longest ago.
    std::size_t chosen = 0;
    for (std::size_t i = 0; i < _shotVoices.size(); ++i) {
        if (Mix_Playing(_shotVoices[i]) == 0) {
            chosen = i;
            break;
        }
        // With all voices busy and starts 5, 3, 4, chosen moves from 0 to 1 and stays there, as 4
        // is not below 3.
        if (_shotStarted[i] < _shotStarted[chosen]) {
            chosen = i;
        }
    }
    const int voice = _shotVoices[chosen];
    Mix_HaltChannel(voice);
    Mix_Resume(voice);
    Mix_PlayChannel(voice, sound, 0);
    _shotStarted[chosen] = ++_shotCounter;
    // Dropping the old reference may free that clip, so it happens after its voice was halted.
    _shotClips[chosen] = clip;
}

int EffectChannel::OneShotsPlaying() const
{
    if (_generation != AudioDevice::Generation() || !AudioDevice::IsOpen()) {
        return 0;
    }
    int playing = 0;
    for (const int voice : _shotVoices) {
        // Paused one-shots are counted too.
        playing += Mix_Playing(voice) != 0 ? 1 : 0;
    }
    return playing;
}

void EffectChannel::ApplyVolume()
{
    if (_mainVoice < 0 || _generation != AudioDevice::Generation() || !AudioDevice::IsOpen()) {
        return;
    }
    const int volume = MixerVolume();
    Mix_Volume(_mainVoice, volume);
    for (const int voice : _shotVoices) {
        Mix_Volume(voice, volume);
    }
}

void EffectChannel::Register(Core::TypeRegistry& types)
{
    auto type = types.Component<EffectChannel>("EffectChannel");
    RegisterSettings(type);
    // Going through the setter clamps values from data files as well.
    type.Setter<int>("oneShotVoices", [](EffectChannel& channel, int voices) { channel.SetOneShotVoices(voices); });
}

} // namespace Engine::Audio
