#pragma once
// Engine::Audio::EffectChannel — a channel for sound effects: its own clip on
// one mixer voice (a loop such as the wind, or a single sound), plus
// PlayOneShot for short sounds that may overlap, played on a small pool of
// further voices ("oneShotVoices" in data, 0 by default).
//
// Every voice of the channel shares its volume and mute flag, and Pause and
// UnPause hold and continue them together. A one-shot asked for while the
// channel is paused still plays: the pause stops what was sounding (the ride
// is frozen), while a button on the pause screen should still click. When all
// one-shot voices are busy the oldest sound gives way.
//
// Voices are taken from the device on first use and given back when the
// component is destroyed; with no device the channel keeps its state and is
// silent. Main thread only.
#include "engine/audio/AudioChannel.h"

#include <cstdint>
#include <vector>

namespace Engine::Audio {

class EffectChannel : public AudioChannel {
public:
    EffectChannel() = default;
    /// Copies the settings; the copy takes voices of its own.
    EffectChannel(const EffectChannel& other);
    ~EffectChannel() override;

    void Play() override;
    void Stop() override;
    void Pause() override;
    void UnPause() override;
    bool IsPlaying() const override;

    /// Plays a clip once over whatever sounds already (no effect for null or
    /// silent clips, or without one-shot voices).
    void PlayOneShot(const std::shared_ptr<AudioClip>& clip);
    /// How many one-shots sound now.
    int OneShotsPlaying() const;
    /// Size of the one-shot pool; changing it takes effect before first use.
    int OneShotVoices() const { return _oneShotVoices; }
    void SetOneShotVoices(int voices);

    void OnDestroy() override;

    static void Register(Core::TypeRegistry& types);

protected:
    void ApplyVolume() override;

private:
    /// Takes the voices from the device when not held for its current opening.
    bool EnsureVoices();
    void ReleaseVoices();

    int _oneShotVoices = 0;
    int _mainVoice = -1;
    std::vector<int> _shotVoices;
    /// The clip each one-shot voice plays, held so that it outlives its sound.
    std::vector<std::shared_ptr<AudioClip>> _shotClips;
    /// When each one-shot voice was last started, to find the oldest.
    std::vector<std::uint64_t> _shotStarted;
    std::uint64_t _shotCounter = 0;
    std::uint64_t _generation = 0;
};

} // namespace Engine::Audio
