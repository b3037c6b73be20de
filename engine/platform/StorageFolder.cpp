/*
 * Picks and creates the data folder, holds one process-wide copy of it, and sends file access
 * through paths built on its root. Open only returns a folder; it becomes the shared one when
 * passed to SetMain, which has to happen before Main is called. The file operations build their
 * path with PathOf and leave the work to Core's FileSystem.
 */
#include "engine/platform/StorageFolder.h"

#include "engine/core/data/FileSystem.h"

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace Engine::Platform {
namespace FileSystem = Engine::Core::FileSystem;
namespace {

// Kept on the heap and never freed: late log lines at exit may still ask for it.
std::unique_ptr<StorageFolder>& MainSlot()
{
    static auto* slot = new std::unique_ptr<StorageFolder>();
    return *slot;
}

} // namespace

StorageFolder StorageFolder::Open(const std::string& overrideDir)
{
    std::string root;
    if (!overrideDir.empty()) {
        std::error_code ec;
        // An absolute path keeps pointing at the same folder if the working directory changes
        // later. Normalising is purely textual: "/tmp/a/../b" becomes "/tmp/b". If the path cannot
        // be made absolute, the override is used as given.
        root = std::filesystem::absolute(overrideDir, ec).lexically_normal().string();
        if (ec) {
            root = overrideDir;
        }
        std::string error;
        if (!FileSystem::CreateDirectory(root, &error)) {
            throw std::runtime_error("cannot use data folder " + error);
        }
    } else {
        char* path = SDL_GetPrefPath("Glacemut", "Glacemut");
        if (path == nullptr) {
            throw std::runtime_error(std::string("cannot find the per-user data folder: ") + SDL_GetError());
        }
        // SDL hands over ownership of the string, so it is copied before being freed.
        root = path;
        SDL_free(path);
        // SDL's path ends in a separator, which is cut so that the root has none at its end. The
        // size check keeps a bare "/" from becoming empty.
        while (root.size() > 1 && (root.back() == '/' || root.back() == '\\')) {
            root.pop_back();
        }
    }
    return StorageFolder(root);
}

StorageFolder::StorageFolder(std::string root) : _root(std::move(root)) {}

// Stores a copy, so the caller's object may go away. A second call destroys the earlier copy, so a
// reference obtained from Main() lasts only until then.
void StorageFolder::SetMain(const StorageFolder& folder) { MainSlot() = std::make_unique<StorageFolder>(folder); }

const StorageFolder& StorageFolder::Main()
{
    if (!MainSlot()) {
        throw std::logic_error("storage folder used before the game set it up");
    }
    return *MainSlot();
}

bool StorageFolder::HasMain() { return MainSlot() != nullptr; }

std::string StorageFolder::PathOf(const std::string& name) const
{
    // An empty name stands for the root, which is how ListEntries lists it by default.
    return name.empty() ? _root : FileSystem::Join(_root, name);
}

std::optional<std::string> StorageFolder::ReadText(const std::string& name) const
{
    return FileSystem::ReadText(PathOf(name));
}

bool StorageFolder::WriteText(const std::string& name, const std::string& text, bool withByteOrderMark,
                              std::string* error) const
{
    return FileSystem::WriteText(PathOf(name), text, withByteOrderMark, error);
}

bool StorageFolder::Exists(const std::string& name) const { return FileSystem::Exists(PathOf(name)); }

bool StorageFolder::CreateDirectory(const std::string& name) const { return FileSystem::CreateDirectory(PathOf(name)); }

bool StorageFolder::DeleteRecursive(const std::string& name) const
{
    // Never the root itself: an empty name would wipe the player's profile.
    if (name.empty()) {
        return false;
    }
    return FileSystem::DeleteRecursive(PathOf(name));
}

std::vector<std::string> StorageFolder::ListEntries(const std::string& name) const
{
    return FileSystem::ListEntries(PathOf(name));
}

} // namespace Engine::Platform
