#pragma once
// Engine::Audio::MusicChannel — the channel for music, streamed from its clip
// (decoded while it plays) on SDL_mixer's single music stream.
//
// Only one music channel sounds at a time: Play takes the stream over from
// any other music channel, which then counts as stopped.
//
// "Track finished" is polled, never called back: SDL_mixer reports the end of
// a track on its audio thread, where game code must not run, and its hook
// also fires for a track that was stopped on purpose. TrackFinished() is true
// from the moment a track started by Play ran out (not looping, not stopped,
// not paused: a paused track has not finished) until the next Play or Stop.
// A track that cannot play (no clip, a file that does not decode) never
// finishes; it is silence until the next Play.
//
// Main thread only.
#include "engine/audio/AudioChannel.h"

namespace Engine::Audio {

class MusicChannel : public AudioChannel {
public:
    MusicChannel() = default;
    /// Copies the settings; the copy does not own the stream.
    MusicChannel(const MusicChannel& other);
    ~MusicChannel() override;

    void Play() override;
    void Stop() override;
    void Pause() override;
    void UnPause() override;
    bool IsPlaying() const override;

    /// Whether the track that Play started has played to its end.
    bool TrackFinished() const;

    void OnDestroy() override;

    static void Register(Core::TypeRegistry& types);

protected:
    void ApplyVolume() override;

private:
    /// Whether this channel holds the device's music stream now.
    bool OwnsStream() const;

    /// Play started a track and neither Stop nor a takeover ended it.
    bool _started = false;
};

} // namespace Engine::Audio
