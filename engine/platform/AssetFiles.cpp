#include "engine/platform/AssetFiles.h"

#include "engine/core/Resources.h"

#include <SDL.h>

#include <memory>

namespace Engine::Platform::AssetFiles {
namespace {

struct CloseStream {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, CloseStream>;

} // namespace

bool Exists(const std::string& file) {
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) {
        return false;
    }
    // A folder opens on Linux and even reports a size, but reading it fails.
    const Sint64 size = SDL_RWsize(stream.get());
    char first = 0;
    return size == 0 || (size > 0 && SDL_RWread(stream.get(), &first, 1, 1) == 1);
}

std::optional<std::string> Read(const std::string& file) {
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) {
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) {
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const std::size_t got = SDL_RWread(stream.get(), text.data() + done, 1, text.size() - done);
        if (got == 0) {
            return std::nullopt;
        }
        done += got;
    }
    return text;
}

void InstallIntoResources() { Engine::Core::Resources::SetFileReader({&Exists, &Read}); }

} // namespace Engine::Platform::AssetFiles
