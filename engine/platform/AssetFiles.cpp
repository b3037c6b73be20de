#include "engine/platform/AssetFiles.h"

#include "engine/core/Resources.h"
#include "engine/files/RegularFile.h"

#include <SDL.h>

#include <memory>

namespace Engine::Platform::AssetFiles {
namespace {

struct CloseStream {
    void operator()(SDL_RWops* stream) const { SDL_RWclose(stream); }
};
using Stream = std::unique_ptr<SDL_RWops, CloseStream>;

// Inside an Android package: only SDL's asset streams reach these, and the
// package's entries are plain files of known size.
std::optional<std::string> ReadFromPackage(const std::string& file, std::string& error)
{
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    if (!stream) {
        error = std::string("cannot open: ") + SDL_GetError();
        return std::nullopt;
    }
    const Sint64 size = SDL_RWsize(stream.get());
    if (size < 0) {
        error = "cannot read: size unknown";
        return std::nullopt;
    }
    if (static_cast<std::uint64_t>(size) > Files::c_dataFileLimit) {
        error = "is " + Files::SizeText(static_cast<std::size_t>(size)) + ", over the " +
                Files::SizeText(Files::c_dataFileLimit) + " limit";
        return std::nullopt;
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    std::size_t done = 0;
    while (done < text.size()) {
        const std::size_t got = SDL_RWread(stream.get(), text.data() + done, 1, text.size() - done);
        if (got == 0) {
            error = std::string("cannot read: ") + SDL_GetError();
            return std::nullopt;
        }
        done += got;
    }
    return text;
}

} // namespace

bool Exists(const std::string& file)
{
    // On disk anything but a folder counts, so that reading it says what it
    // is ("not a regular file") rather than the file seeming to be missing.
    switch (Files::KindOf(file)) {
    case Files::Kind::Regular:
    case Files::Kind::Other:
        return true;
    case Files::Kind::Directory:
        return false;
    case Files::Kind::Missing:
        break;
    }
    const Stream stream(SDL_RWFromFile(file.c_str(), "rb"));
    return stream != nullptr;
}

std::optional<std::string> Read(const std::string& file, std::string& error)
{
    if (Files::KindOf(file) != Files::Kind::Missing) {
        return Files::ReadWhole(file, Files::c_dataFileLimit, error);
    }
    return ReadFromPackage(file, error);
}

std::optional<std::string> Read(const std::string& file)
{
    std::string ignored;
    return Read(file, ignored);
}

void InstallIntoResources()
{
    Engine::Core::Resources::SetFileReader(
        {&Exists, static_cast<std::optional<std::string> (*)(const std::string&, std::string&)>(&Read)});
}

} // namespace Engine::Platform::AssetFiles
