/*
 * Gathers level names from the course files and the career configuration into one sorted list, and
 * joins a list of names into a line of text.
 */
#include "game/boot/LevelNames.h"

#include "engine/core/Log.h"
#include "engine/core/data/FileSystem.h"
#include "game/career/CareerConfig.h"

#include <algorithm>
#include <filesystem>

namespace Game::Boot {

std::vector<std::string> LevelNames(const std::string& assets)
{
    std::vector<std::string> names;
    const std::string levels = Engine::Core::FileSystem::Join(assets, "levels");
    for (const std::string& entry : Engine::Core::FileSystem::ListEntries(levels)) {
        const std::filesystem::path path(entry);
        if (path.extension() == ".json" &&
            !Engine::Core::FileSystem::IsDirectory(Engine::Core::FileSystem::Join(levels, entry))) {
            names.push_back(path.stem().string());
        }
    }
    // Names already taken from the folder survive a failure here: the error becomes a warning and
    // the list is still returned.
    try {
        const Career::CareerConfig config =
            Career::CareerConfig::Load(std::filesystem::path(assets) / "data" / "CareerConfig.json");
        for (const Career::CareerLevel& level : config.Levels) {
            names.push_back(level.SceneName);
        }
    } catch (const std::exception& problem) {
        Engine::Core::Log::Warning(std::string("(levels) ") + problem.what());
    }
    // std::unique drops only equal neighbours, so the sort has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::string JoinNames(const std::vector<std::string>& names)
{
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) {
            // The last name gets " and ": two names give "A and B", a single name stands alone and
            // an empty list gives empty text.
            text += i + 1 == names.size() ? " and " : ", ";
        }
        text += names[i];
    }
    return text;
}

} // namespace Game::Boot
