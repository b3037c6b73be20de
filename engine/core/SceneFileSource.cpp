#include "engine/core/SceneFileSource.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/files/RegularFile.h"

#include <filesystem>

namespace Engine::Core {

SceneFileSource::SceneFileSource(std::string scenesDir) : _scenesDir(std::move(scenesDir)) {}

std::string SceneFileSource::FileOf(std::string_view name) const
{
    // A scene name comes from the command line or from data: it may name a
    // file in the scenes folder and nothing else.
    if (name.empty() || name.find_first_of("/\\:") != std::string_view::npos || name == "." || name == "..") {
        return {};
    }
    const std::string dir =
        _scenesDir.empty() ? (std::filesystem::path(Resources::AssetsDir()) / "scenes").string() : _scenesDir;
    return (std::filesystem::path(dir) / (std::string(name) + ".json")).string();
}

bool SceneFileSource::HasScene(std::string_view name) const
{
    const std::string file = FileOf(name);
    // A folder in the scene's place is a scene that cannot be read, not a
    // missing one: the load then says what is there.
    return !file.empty() && (Resources::FileExists(file) || Files::KindOf(file) == Files::Kind::Directory);
}

void SceneFileSource::BuildScene(std::string_view name, World& world)
{
    const std::string file = FileOf(name);
    const std::string shown = Resources::DisplayName(file);
    std::string problem;
    std::optional<std::string> text = Resources::ReadFile(file, &problem);
    if (!text) {
        throw DataError(shown, "", problem);
    }
    const JsonDocument document = ParseJson(shown, std::move(*text));
    SceneFile::BuildScene(shown, document.Root(), world);
}

} // namespace Engine::Core
