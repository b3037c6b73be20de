#pragma once
// Engine::Audio::AudioChannel — what music and effect channels have in
// common: a clip, a loop flag, a volume and a mute flag, set in templates
// and scenes ("clip", "loop", "volume", "mute") or from code.
//
// The volume is 0 ... 1 (clamped) and stays what was set while muted; a muted
// channel plays on, silently, so unmuting continues where it is.
//
// Audio runs on the wall clock: the game's time scale does not slow or stop
// it; pausing is explicit. Main thread only.
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipProperty.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

#include <memory>

namespace Engine::Audio {

class AudioChannel : public Core::Component {
public:
    // --- Settings -----------------------------------------------------------
    /// The clip Play starts (may be null: Play then plays nothing).
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { _clip = std::move(clip); }
    /// Whether Play repeats the clip until stopped; read when Play starts it.
    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    /// Volume 0 ... 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Whether the channel is silenced.
    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // --- Playing --------------------------------------------------------------
    /// Starts the clip from its beginning (unpaused).
    virtual void Play() = 0;
    /// Stops the clip.
    virtual void Stop() = 0;
    /// Holds the clip where it is.
    virtual void Pause() = 0;
    /// Continues a paused clip.
    virtual void UnPause() = 0;
    /// Whether the clip is sounding: started, not finished, not paused.
    virtual bool IsPlaying() const = 0;
    /// Whether Pause holds it.
    bool IsPaused() const { return _paused; }

    /// Adds the shared settings to a subclass being registered.
    template <class T>
    static void RegisterSettings(Core::TypeBuilder<T>& type)
    {
        type.Field("clip", &AudioChannel::_clip)
            .Field("loop", &AudioChannel::_loop)
            .template Setter<float>("volume", [](T& channel, float volume) { channel.SetVolume(volume); })
            .template Setter<bool>("mute", [](T& channel, bool mute) { channel.SetMute(mute); });
    }

protected:
    AudioChannel() = default;
    AudioChannel(const AudioChannel& other) = default;

    /// The mixer volume (0 ... 128) that the settings give.
    int MixerVolume() const;
    /// Pushes the volume and mute flag to the mixer.
    virtual void ApplyVolume() = 0;

    bool _paused = false;

private:
    std::shared_ptr<AudioClip> _clip;
    bool _loop = false;
    float _volume = 1.0f;
    bool _mute = false;
};

} // namespace Engine::Audio
