#pragma once
// Game::Services::SoundManager — the single owner of the game's audio: one
// music channel, six effect channels (wind, board slide, one-shots, wings,
// brake/stop, rail), the clips they play and the two player volumes.
// Gameplay code never touches a channel; it calls the named operations below.
//
// Created once at application load from the template "Prefabs/SoundManager"
// (assets/Prefabs/SoundManager.json: the channels with their clips, loop
// flags and volumes, the music and effect clips), survives every scene and
// is reached through Instance(). Music follows the game state: a looping
// track for the career and for the result screen, and during a ride a
// shuffled playlist that never plays the same track twice in a row.
//
// Without an audio device every operation keeps its state and nothing
// sounds. Main thread only.
#include "engine/audio/AudioClip.h"
#include "engine/audio/EffectChannel.h"
#include "engine/audio/MusicChannel.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/services/SfxId.h"

#include <memory>
#include <vector>

namespace Engine::Core {
class TypeRegistry;
}
namespace Game::Model {
class PlayerModel;
}

namespace Game::Services {

class SoundManager : public Engine::Core::Component {
public:
    /// Resource path of the template the manager is created from.
    static constexpr const char* c_templatePath = "Prefabs/SoundManager";
    /// Volume of the sliding loop when it starts.
    static constexpr float c_moveStartVolume = 0.1f;
    /// Volume of the wind when it starts.
    static constexpr float c_windStartVolume = 0.039f;

    // --- The instance ---------------------------------------------------------
    /// Creates the manager from its template (once; later calls return the
    /// same one) and applies the profile's volumes. Throws DataError for a
    /// broken template and std::runtime_error when it is missing.
    static SoundManager& Initialize(const Model::PlayerModel& profile);
    /// The single instance, or nullptr before Initialize and after it is destroyed.
    static SoundManager* Instance();

    // --- Volumes ----------------------------------------------------------------
    /// The music channel's volume, 0 ... 1.
    float VolumeMusic() const;
    void SetVolumeMusic(float volume);
    /// The one-shot channel's volume; setting it sets all six effect channels.
    float VolumeSfx() const;
    void SetVolumeSfx(float volume);
    /// Mutes or unmutes the music channel.
    void MusicMute(bool mute);
    /// Mutes or unmutes every effect channel.
    void SfxMute(bool mute);
    /// Pauses (true) or resumes (false) every effect channel, then the music.
    void Pause(bool pause);

    // --- Effects ------------------------------------------------------------------
    /// Plays the effect clip named after the identifier once; nothing when there is none.
    void SfxPlayOnce(SfxId id);
    /// SfxPlayOnce on the instance, for components (the component is not used).
    static void PlaySfxOnceEx(const Engine::Core::Component* component, SfxId id);
    /// Stops the sliding loop, or starts it at 0.1 when it is not playing.
    void MovePlay(bool play);
    /// Sets the sliding loop's volume (clamped to 0 ... 1).
    void MoveFadeOut(float volume);
    /// Stops the wind, or starts it at 0.039 when it is not playing.
    void WindPlay(bool play);
    /// Sets the wind's volume from the rider's speed (clamped to 0 ... 1).
    void WindVolumeUpdate(float speed);
    /// Starts or stops the braking sound.
    void SnowboardPlayStop(bool play);
    /// Starts or stops the rail loop.
    void MoveRailsPlay(bool play);
    /// Starts or stops the wing loop.
    void WingsFlyPlay(bool play);

    // --- Music ----------------------------------------------------------------------
    /// The career track, looping, from the start.
    void MusicPlayForCareer();
    /// The result track, looping, from the start.
    void MusicPlayForLevelResult();
    /// Starts the ride playlist with a new track: any index but the last one chosen.
    void MusicPlayForLevel();
    /// Stops the music and the ride playlist.
    void MusicStop();

    /// Whether a ride playlist is running.
    bool MusicLevelPlaying() const { return _musicLevelPlaying; }
    /// Index of the last chosen ride track.
    int MusicLevelIdxCurr() const { return _musicLevelIdxCurr; }
    /// The channels in the order wind, move, one-shot, wings, brake-stop, rails.
    const std::vector<Engine::Core::Handle<Engine::Audio::EffectChannel>>& SfxSources() const { return _sfxSources; }
    /// The music channel (nullptr when the template has none).
    Engine::Audio::MusicChannel* MusicSource() const;

    // --- Lifecycle --------------------------------------------------------------------
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    /// Registers SoundManager (and the audio components it uses).
    static void Register(Engine::Core::TypeRegistry& types);

private:
    /// Calls f on each effect channel that exists.
    template <class F>
    void ForEachSfx(F f) const;
    static void StartOrStop(const Engine::Core::Handle<Engine::Audio::EffectChannel>& channel, bool play);
    void PlayMusic(const std::shared_ptr<Engine::Audio::AudioClip>& clip, bool loop);

    Engine::Core::Handle<Engine::Audio::EffectChannel> _srcMove;
    Engine::Core::Handle<Engine::Audio::EffectChannel> _srcWind;
    Engine::Core::Handle<Engine::Audio::EffectChannel> _srcOneShot;
    Engine::Core::Handle<Engine::Audio::MusicChannel> _srcMusic;
    Engine::Core::Handle<Engine::Audio::EffectChannel> _srcSnowboardBrakeStop;
    Engine::Core::Handle<Engine::Audio::EffectChannel> _srcRailsIdle;
    Engine::Core::Handle<Engine::Audio::EffectChannel> _srcWingsFly;
    std::shared_ptr<Engine::Audio::AudioClip> _musicCareer;
    std::shared_ptr<Engine::Audio::AudioClip> _musicLevelResult;
    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> _musicLevelPlaylist;
    std::vector<std::shared_ptr<Engine::Audio::AudioClip>> _clips;

    static inline SoundManager* _instance = nullptr;
    std::vector<Engine::Core::Handle<Engine::Audio::EffectChannel>> _sfxSources;
    bool _musicLevelPlaying = false;
    int _musicLevelIdxCurr = 0;
};

} // namespace Game::Services
