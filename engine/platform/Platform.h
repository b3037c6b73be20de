#pragma once
// Engine::Platform::Platform — starting and stopping SDL, and the facts about
// the machine the game runs on (which OS, whether a display is there).
//
// The game executable owns the one Platform instance on the main thread; other
// SDL subsystems (audio, game controllers) are started by their own modules
// with SDL_InitSubSystem after this.
#include <optional>
#include <string>

namespace Engine::Platform {

/// Which operating system the build targets.
enum class PlatformId { Linux, Android, Other };

class Platform {
public:
    /// Starts SDL's event subsystem, and video when `withVideo` is set.
    /// Throws std::runtime_error with SDL's reason when that fails.
    explicit Platform(bool withVideo);
    /// Shuts SDL down.
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Whether video was started (false in headless runs).
    bool HasVideo() const { return _video; }

    // --- Facts about the machine -----------------------------------------
    /// The operating system of this build.
    static PlatformId Id();
    /// True on Android phones; several services only exist there.
    static bool RunsOnAndroid() { return Id() == PlatformId::Android; }
    /// Makes Id() report another system (nullopt: the real one again), so that
    /// tests can run the code paths of a phone. Main thread; never in the game.
    static void OverrideIdForTests(std::optional<PlatformId> id);
    /// SDL's name of the platform ("Linux", "Android"...).
    static std::string Name();
    /// Whether the environment names a display (or SDL_VIDEODRIVER) at all;
    /// checked before starting video so the message can say what is missing.
    static bool DisplayNamed();
    /// The line printed when no display can be used, with SDL's reason appended when given.
    static std::string NoDisplayMessage(const std::string& reason = {});

private:
    bool _video = false;
};

} // namespace Engine::Platform
