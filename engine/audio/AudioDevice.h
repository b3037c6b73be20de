#pragma once
// Engine::Audio::AudioDevice — opens the sound output through SDL2_mixer and
// hands out its mixer voices.
//
// The game executable opens the device once at start-up and closes it at
// exit. A machine without a usable device (a server, CI, no sound card) is
// not an error: Open logs one line, returns false and everything in
// engine/audio keeps its state and simply plays nothing.
//
// Voices are SDL_mixer's channels. Each effect channel takes the voices it
// needs on first use and gives them back when destroyed; the pool grows when
// it runs out. SDL_mixer has a single music stream, so the music channel that
// played last owns it (MusicOwner).
//
// Mixing runs on SDL's audio thread; nothing here calls back into the game
// from it: finished music is polled by MusicChannel on the main thread.
//
// Main thread only, except the background open: OpenInBackground runs the
// open on a worker thread, and every call here waits for that to finish
// before it looks at the device.
#include <cstdint>
#include <string>

namespace Engine::Audio {

/// The output format asked for; SDL_mixer converts clips to it when decoding.
struct AudioFormat {
    int Frequency = 44100;
    int Channels = 2;
    /// Frames per mix; 1024 at 44.1 kHz is 23 ms, short enough for effects
    /// and long enough that a busy phone does not starve the mixer.
    int ChunkFrames = 1024;
};

class AudioDevice {
public:
    // --- Device -------------------------------------------------------------
    /// Opens the output; false (after one log line) when there is none.
    /// Opening an open device does nothing and returns true.
    static bool Open(const AudioFormat& format = {});
    /// Starts Open on a worker thread and returns at once: finding and starting
    /// a sound server takes up to a tenth of a second, which the main thread
    /// spends on the window and the renderer meanwhile. The next call of any
    /// function here waits for the open to end. Call it after every other SDL
    /// subsystem has started (SDL's start and stop of subsystems are not
    /// thread-safe) and not while a device is open or opening.
    static void OpenInBackground(const AudioFormat& format = {});
    /// Waits for a background open; true when the output is open.
    static bool WaitForOpen();
    /// Stops every sound, frees decoded clips and closes the output.
    static void Close();
    /// Whether sound is being output.
    static bool IsOpen();
    /// The format actually opened (valid while open).
    static const AudioFormat& Format();
    /// SDL's driver name ("pulseaudio", "dummy", "disk"), empty when closed.
    static std::string DriverName();
    /// Grows each time the device opens, so holders of voices notice a reopen.
    static std::uint64_t Generation();

    // --- Voices ---------------------------------------------------------------
    /// A free mixer voice, or -1 when the device is closed.
    static int AcquireVoice();
    /// Gives a voice back (stopped first); unknown voices are ignored.
    static void ReleaseVoice(int voice, std::uint64_t generation);
    /// Voices handed out now.
    static int VoicesInUse();

    // --- Music stream -----------------------------------------------------------
    /// The music channel that played last, or nullptr.
    static const void* MusicOwner();
    /// Makes a channel the owner of the music stream.
    static void SetMusicOwner(const void* owner);
};

} // namespace Engine::Audio
