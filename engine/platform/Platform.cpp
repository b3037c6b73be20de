/*
 * Starts and stops SDL and answers questions about the operating system and display. Construction
 * either leaves SDL running until the destructor or throws after shutting it down again. The
 * static queries need no instance.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <stdexcept>

namespace Engine::Platform {

Platform::Platform(bool withVideo)
{
    const Uint32 flags = SDL_INIT_EVENTS | SDL_INIT_TIMER | (withVideo ? SDL_INIT_VIDEO : 0u);
    // The back key must reach the game as a key, not quit the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_Init(flags) != 0) {
        // Copied before SDL_Quit, which may discard SDL's error text. The explicit SDL_Quit is
        // needed because a destructor does not run when its constructor throws.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw std::runtime_error(reason);
    }
    _video = withVideo;
}

Platform::~Platform() { SDL_Quit(); }

namespace {
std::optional<PlatformId> g_idOverride;
}

void Platform::OverrideIdForTests(std::optional<PlatformId> id) { g_idOverride = id; }

PlatformId Platform::Id()
{
    if (g_idOverride) {
        return *g_idOverride;
    }
#if defined(__ANDROID__)
    // Tested before Linux because Android compilers define __linux__ as well.
    return PlatformId::Android;
#elif defined(__linux__)
    return PlatformId::Linux;
#else
    return PlatformId::Other;
#endif
}

std::string Platform::Name() { return SDL_GetPlatform(); }

bool Platform::DisplayNamed()
{
    // Goes through Id, so a test override to Android answers true without reading the environment.
    if (RunsOnAndroid()) {
        return true;
    }
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
        const char* value = std::getenv(name);
        // A variable set to nothing counts as unset.
        if (value != nullptr && *value != '\0') {
            return true;
        }
    }
    return false;
}

std::string Platform::NoDisplayMessage(const std::string& reason)
{
    std::string line = "glacemut: no display available";
    if (!reason.empty()) {
        line += " (" + reason + ")";
    }
    line += "; run headless with --headless, or offscreen with SDL_VIDEODRIVER=offscreen";
    return line;
}

} // namespace Engine::Platform
