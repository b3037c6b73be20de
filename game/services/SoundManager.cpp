/*
 * Owns the game's sound channels and plays one-shot effects, looping ride sounds and music through
 * them. Initialize instantiates a template whose Awake registers the single instance and gathers
 * the effect channels; volume, mute and pause then reach those as a group and the music channel
 * separately. Ride music is a chain: MusicPlayForLevel starts a random track without looping, and
 * Update starts the next when it finishes, until MusicStop or a looping track ends the chain.
 * Operations on a missing channel do nothing.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/math/Random.h"
#include "game/model/PlayerModel.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Game::Services {

using Engine::Audio::AudioClip;
using Engine::Audio::EffectChannel;
using Engine::Audio::MusicChannel;
using Engine::Core::Handle;

// Later calls reuse the instance and only apply the profile's volumes again. Throws when the
// template can't provide a working manager.
SoundManager& SoundManager::Initialize(const Model::PlayerModel& profile)
{
    if (_instance == nullptr) {
        Engine::Core::GameObject* original = Engine::Core::Resources::Load<Engine::Core::GameObject>(c_templatePath);
        if (original == nullptr) {
            throw std::runtime_error(std::string("(sound) template ") + c_templatePath + " not found");
        }
        Engine::Core::GameObject& copy = Engine::Core::World::Instance().Instantiate(*original);
        if (copy.GetComponent<SoundManager>() == nullptr) {
            // The copy is already in the world, so it is removed before the throw.
            Engine::Core::World::Instance().Destroy(copy);
            throw std::runtime_error(std::string("(sound) template ") + c_templatePath + " has no SoundManager");
        }
        // Awake of the copy has made it the instance, unless the template's
        // root is inactive; an instance that never woke is no instance.
        if (_instance == nullptr) {
            throw std::runtime_error(std::string("(sound) template ") + c_templatePath + " has an inactive root");
        }
    }
    // Volumes come after Awake has run, because SetVolumeSfx walks _sfxSources, which Awake fills.
    _instance->SetVolumeMusic(profile.Settings.VolumeMusic);
    _instance->SetVolumeSfx(profile.Settings.VolumeSfx);
    return *_instance;
}

SoundManager* SoundManager::Instance() { return _instance; }

void SoundManager::Awake()
{
    if (_instance != nullptr && _instance != this) {
        // Only one owner of the audio: a second copy (a scene that holds the
        // template too) stays silent and leaves the first in charge.
        Engine::Core::Log::Warning("(sound) a second SoundManager on '" + Name() + "' is ignored");
        // Leaving here keeps this copy's _sfxSources unfilled by Awake, and the object is not kept
        // across scene loads.
        return;
    }
    _instance = this;
    // Volume, mute and pause for effects go through this list alone; an effect channel left out of
    // it would ignore all three.
    _sfxSources = {_srcWind, _srcMove, _srcOneShot, _srcWingsFly, _srcSnowboardBrakeStop, _srcRailsIdle};
    GetWorld().DontDestroyOnLoad(GetGameObject());
    // Decode the effects now, so the first coin of a ride never waits for
    // the decoder; music streams are opened on first play.
    for (const auto& clip : _clips) {
        if (clip != nullptr) {
            clip->Sound();
        }
    }
    for (const auto& channel : _sfxSources) {
        if (channel && channel->Clip() != nullptr) {
            channel->Clip()->Sound();
        }
    }
}

void SoundManager::OnDestroy()
{
    // An ignored second copy that is destroyed must not clear the first one's registration.
    if (_instance == this) {
        _instance = nullptr;
    }
}

template <class F>
void SoundManager::ForEachSfx(F f) const
{
    for (const auto& channel : _sfxSources) {
        if (EffectChannel* live = channel.Get()) {
            f(*live);
        }
    }
}

MusicChannel* SoundManager::MusicSource() const { return _srcMusic.Get(); }

// --- Volumes ------------------------------------------------------------------

float SoundManager::VolumeMusic() const { return _srcMusic ? _srcMusic->Volume() : 0.0f; }

void SoundManager::SetVolumeMusic(float volume)
{
    if (_srcMusic) {
        _srcMusic->SetVolume(volume);
    }
}

// The one-shot channel stands for the whole group, since the move and wind channels get volumes of
// their own during a ride.
float SoundManager::VolumeSfx() const { return _srcOneShot ? _srcOneShot->Volume() : 0.0f; }

void SoundManager::SetVolumeSfx(float volume)
{
    // This also overwrites the current move and wind volumes, until MoveFadeOut, WindVolumeUpdate
    // or a fresh start of those loops sets them again.
    ForEachSfx([volume](EffectChannel& channel) { channel.SetVolume(volume); });
}

void SoundManager::MusicMute(bool mute)
{
    if (_srcMusic) {
        _srcMusic->SetMute(mute);
    }
}

void SoundManager::SfxMute(bool mute)
{
    ForEachSfx([mute](EffectChannel& channel) { channel.SetMute(mute); });
}

void SoundManager::Pause(bool pause)
{
    ForEachSfx([pause](EffectChannel& channel) { pause ? channel.Pause() : channel.UnPause(); });
    if (_srcMusic) {
        pause ? _srcMusic->Pause() : _srcMusic->UnPause();
    }
}

// --- Effects ------------------------------------------------------------------

void SoundManager::SfxPlayOnce(SfxId id)
{
    const std::string name = SfxIdName(id);
    // The name is empty for an id that names no member, which ends the call without a sound.
    if (name.empty() || !_srcOneShot) {
        return;
    }
    // Null entries are skipped and the first clip with the name wins; when there is none, nothing
    // plays and nothing is logged.
    const auto found = std::find_if(_clips.begin(), _clips.end(),
                                    [&name](const auto& clip) { return clip != nullptr && clip->Name() == name; });
    if (found != _clips.end()) {
        _srcOneShot->PlayOneShot(*found);
    }
}

// Lets a caller play an effect without holding the manager; before one exists the call does
// nothing.
void SoundManager::PlaySfxOnceEx(const Engine::Core::Component* /*component*/, SfxId id)
{
    if (_instance != nullptr) {
        _instance->SfxPlayOnce(id);
    }
}

void SoundManager::MovePlay(bool play)
{
    if (!_srcMove) {
        return;
    }
    if (!play) {
        _srcMove->Stop();
    } else if (!_srcMove->IsPlaying()) {
        // The start volume is set only when the loop begins, so repeated calls with play true
        // don't undo a level set by MoveFadeOut.
        _srcMove->SetVolume(c_moveStartVolume);
        _srcMove->Play();
    }
}

void SoundManager::MoveFadeOut(float volume)
{
    if (_srcMove) {
        _srcMove->SetVolume(volume);
    }
}

void SoundManager::WindPlay(bool play)
{
    if (!_srcWind) {
        return;
    }
    if (!play) {
        _srcWind->Stop();
    } else if (!_srcWind->IsPlaying()) {
        // As with the move loop, a wind that already sounds keeps the level WindVolumeUpdate gave
        // it.
        _srcWind->SetVolume(c_windStartVolume);
        _srcWind->Play();
    }
}

void SoundManager::WindVolumeUpdate(float speed)
{
    if (_srcWind) {
        // The value goes to the channel as a volume without scaling, so the caller has to bring
        // the speed into the volume range.
        _srcWind->SetVolume(speed);
    }
}

// Shared by the brake, rails and wings loops. It leaves the volume alone, so these keep what
// SetVolumeSfx gave them.
void SoundManager::StartOrStop(const Handle<EffectChannel>& channel, bool play)
{
    if (!channel) {
        return;
    }
    // Starting a loop that already sounds leaves it be: the callers switch
    // these on from per-step state, and a restart every step would stutter.
    if (!play) {
        channel->Stop();
    } else if (!channel->IsPlaying()) {
        channel->Play();
    }
}

void SoundManager::SnowboardPlayStop(bool play) { StartOrStop(_srcSnowboardBrakeStop, play); }

void SoundManager::MoveRailsPlay(bool play) { StartOrStop(_srcRailsIdle, play); }

void SoundManager::WingsFlyPlay(bool play) { StartOrStop(_srcWingsFly, play); }

// --- Music --------------------------------------------------------------------

void SoundManager::PlayMusic(const std::shared_ptr<AudioClip>& clip, bool loop)
{
    if (!_srcMusic) {
        return;
    }
    // Update reads this loop flag back to tell a ride track, which leads to another, from music
    // that repeats by itself.
    _srcMusic->SetLoop(loop);
    _srcMusic->SetClip(clip);
    _srcMusic->Play();
}

// _musicLevelPlaying may still be set from a ride; looping is what keeps Update from replacing
// this track with a ride track.
void SoundManager::MusicPlayForCareer() { PlayMusic(_musicCareer, true); }

void SoundManager::MusicPlayForLevelResult() { PlayMusic(_musicLevelResult, true); }

void SoundManager::MusicPlayForLevel()
{
    const int count = static_cast<int>(_musicLevelPlaylist.size());
    if (count == 0) {
        // Nothing to shuffle: the ride stays quiet rather than failing.
        Engine::Core::Log::Warning("(sound) the ride playlist is empty");
        return;
    }
    int index = 0;
    if (count >= 2) {
        // Uniform over every index but the last one: draw among count - 1
        // and step over the current index.
        const int current = std::clamp(_musicLevelIdxCurr, 0, count - 1);
        // The upper bound is left out of the draw. With 4 tracks and current 1 it gives 0, 1 or 2;
        // values from 1 up move by one, so the result is 0, 2 or 3 and never repeats track 1.
        index = Engine::Math::Random::Shared().Range(0, count - 1);
        if (index >= current) {
            ++index;
        }
    }
    // One track only: it plays again from the start each time it ends.
    _musicLevelIdxCurr = index;
    const auto& clip = _musicLevelPlaylist[static_cast<std::size_t>(index)];
    PlayMusic(clip, false);
    // Arms Update to pick the next track when this one finishes.
    _musicLevelPlaying = true;
    Engine::Core::Log::Info("(sound) Playing [" + std::to_string(index) + "]  " +
                            (clip != nullptr ? clip->Name() : std::string()));
}

void SoundManager::MusicStop()
{
    if (_srcMusic) {
        _srcMusic->Stop();
    }
    // Cleared even without a music channel, so Update starts no further ride track after a stop.
    _musicLevelPlaying = false;
}

void SoundManager::Update()
{
    // Keeps an ignored second copy from running a playlist of its own.
    if (_instance != this) {
        return;
    }
    if (_musicLevelPlaying && _srcMusic && !_srcMusic->Loop() && _srcMusic->TrackFinished()) {
        MusicPlayForLevel();
    }
}

void SoundManager::Register(Engine::Core::TypeRegistry& types)
{
    // The audio types are registered ahead of the component whose fields refer to them.
    Engine::Audio::RegisterAudioTypes(types);
    // Makes repeated registration harmless: the component is described once.
    if (types.Find(typeid(SoundManager)) != nullptr) {
        return;
    }
    types.Component<SoundManager>("SoundManager")
        .Field("_srcMove", &SoundManager::_srcMove)
        .Field("_srcWind", &SoundManager::_srcWind)
        .Field("_srcOneShot", &SoundManager::_srcOneShot)
        .Field("_srcMusic", &SoundManager::_srcMusic)
        .Field("_srcSnowboardBrakeStop", &SoundManager::_srcSnowboardBrakeStop)
        .Field("_srcRailsIdle", &SoundManager::_srcRailsIdle)
        .Field("_srcWingsFly", &SoundManager::_srcWingsFly)
        .Field("_musicCareer", &SoundManager::_musicCareer)
        .Field("_musicLevelResult", &SoundManager::_musicLevelResult)
        .Field("_musicLevelPlaylist", &SoundManager::_musicLevelPlaylist)
        .Field("_clips", &SoundManager::_clips);
}

} // namespace Game::Services
