#pragma once
// Engine::Audio::AudioClip — one sound file of the game (Ogg Vorbis or WAV
// under assets/), read once through the platform's asset files (so clips
// inside an Android package load too) and shared by everything that names it.
//
// Effects are decoded once into the mixer's format (Sound()); music is kept
// compressed in memory and decoded while it plays (Music()), since a three
// minute track would take 30 MB decoded. Decoding needs an open device; with
// none a clip is just its bytes and plays nothing.
//
// A missing or undecodable file is logged once with its name and gives a
// clip that plays nothing; it never stops the game.
//
// Main thread only.
#include <memory>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace Engine::Audio {

class AudioClip {
public:
    /// The clip at a path below the assets folder ("audio/sfx/Click.ogg"),
    /// shared while anyone holds it. Never null; see IsReadable. Throws
    /// std::invalid_argument for paths that would leave the assets folder.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    AudioClip(std::string path, std::string bytes, bool readable);
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    /// The file name without folder and extension; effects are found by it.
    const std::string& Name() const { return _name; }
    /// The resource path it was loaded from.
    const std::string& Path() const { return _path; }
    /// Whether the file could be read.
    bool IsReadable() const { return _readable; }

    /// Decodes the whole clip for effect channels (once); nullptr when there
    /// is no device or the data does not decode.
    Mix_Chunk* Sound();
    /// A stream for the music channel (opened once); nullptr likewise.
    Mix_Music* Music();
    /// Length in seconds of the decoded sound, else of the music stream; 0 when unknown.
    double DurationSeconds();

    /// Frees decoded data; the bytes stay, so the clip decodes again later.
    void ReleaseDecoded();

private:
    std::string _path;
    std::string _name;
    std::string _bytes;
    bool _readable = false;
    bool _soundFailed = false;
    bool _musicFailed = false;
    Mix_Chunk* _sound = nullptr;
    Mix_Music* _music = nullptr;
};

namespace Detail {
/// Frees the decoded data of every live clip (the device is closing).
void ReleaseAllDecodedClips();
} // namespace Detail

} // namespace Engine::Audio
