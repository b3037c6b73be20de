/*
 * Loads tuning files on first request and keeps them in two caches, one for riders and one for
 * boards. A miss goes through FileOf, ReadText and Parse before anything is stored, so a failure
 * at any step leaves the cache as it was and the next request tries again.
 */
#include "game/player/RideSettings.h"

#include "engine/core/Resources.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Game::Player {

namespace {

// Keyed by the path exactly as the caller spells it, not by the file it resolves to. The
// unique_ptr keeps each instance at a fixed address while other entries come and go.
std::map<std::string, std::unique_ptr<PlayerSettings>>& PlayerCache()
{
    static std::map<std::string, std::unique_ptr<PlayerSettings>> cache;
    return cache;
}

std::map<std::string, std::unique_ptr<SnowboardSettings>>& BoardCache()
{
    static std::map<std::string, std::unique_ptr<SnowboardSettings>> cache;
    return cache;
}

std::string FileOf(const std::string& path)
{
    const std::string file = Engine::Core::Resources::FileOf(path, ".json");
    // An empty file name means the path was refused, and it stops here before any read.
    if (file.empty()) {
        throw std::runtime_error("(RideSettings) resource path \"" + path + "\" is refused");
    }
    return file;
}

std::string ReadText(const std::string& path, const std::string& file)
{
    std::optional<std::string> text = Engine::Core::Resources::ReadFile(file);
    if (!text) {
        throw std::runtime_error("(RideSettings) no settings file for \"" + path + "\" (" +
                                 Engine::Core::Resources::DisplayName(file) + ")");
    }
    return *text;
}

} // namespace

PlayerSettings& RideSettings::Player(const std::string& path)
{
    auto& cache = PlayerCache();
    if (auto found = cache.find(path); found != cache.end()) {
        return *found->second;
    }
    const std::string file = FileOf(path);
    auto settings = std::make_unique<PlayerSettings>(
        PlayerSettings::Parse(ReadText(path, file), Engine::Core::Resources::DisplayName(file)));
    // The returned reference stays valid until UnloadAll; a component that holds it longer is left
    // with a dangling one.
    return *cache.emplace(path, std::move(settings)).first->second;
}

SnowboardSettings& RideSettings::Snowboard(const std::string& path)
{
    auto& cache = BoardCache();
    if (auto found = cache.find(path); found != cache.end()) {
        return *found->second;
    }
    const std::string file = FileOf(path);
    auto settings = std::make_unique<SnowboardSettings>(
        SnowboardSettings::Parse(ReadText(path, file), Engine::Core::Resources::DisplayName(file)));
    return *cache.emplace(path, std::move(settings)).first->second;
}

void RideSettings::UnloadAll()
{
    // OnDisable must run while the instances still exist, so it comes before the clear. Boards get
    // no such call and are simply dropped.
    for (auto& [path, settings] : PlayerCache()) {
        settings->OnDisable();
    }
    PlayerCache().clear();
    BoardCache().clear();
}

} // namespace Game::Player
