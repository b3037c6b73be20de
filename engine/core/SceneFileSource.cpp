#include "engine/core/SceneFileSource.h"

#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/files/RegularFile.h"

#include <filesystem>
#include <memory>
#include <optional>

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

namespace {

std::string ReadSceneText(const std::string& file, const std::string& shown)
{
    std::string problem;
    std::optional<std::string> text = Resources::ReadFile(file, &problem);
    if (!text) {
        throw DataError(shown, "", problem);
    }
    return std::move(*text);
}

} // namespace

void SceneFileSource::BuildScene(std::string_view name, World& world)
{
    const std::string file = FileOf(name);
    const std::string shown = Resources::DisplayName(file);
    const JsonDocument document = ParseJson(shown, ReadSceneText(file, shown));
    SceneFile::BuildScene(shown, document.Root(), world);
}

SceneLoadPlan SceneFileSource::PlanLoad(std::string_view name)
{
    // What the steps hand on to each other.
    struct Loading {
        std::string File;
        std::string Shown;
        std::string Text;
        std::optional<JsonDocument> Document;
    };
    auto loading = std::make_shared<Loading>();
    loading->File = FileOf(name);
    loading->Shown = Resources::DisplayName(loading->File);
    // Weights are the steps' shares measured on the shipped scenes (release
    // build, Mountain: 0.04, 0.25 and 26 ms): making the objects (and the
    // meshes, textures and clips they load) is nearly all of a load.
    SceneLoadPlan plan;
    plan.Preparation.push_back(
        {"read", 0.5f, [loading] { loading->Text = ReadSceneText(loading->File, loading->Shown); }});
    plan.Preparation.push_back(
        {"parse", 1.5f, [loading] { loading->Document = ParseJson(loading->Shown, std::move(loading->Text)); }});
    plan.BuildWeight = 98;
    plan.Build = [loading](World& world) {
        SceneFile::BuildScene(loading->Shown, loading->Document->Root(), world);
        loading->Document.reset();
    };
    return plan;
}

} // namespace Engine::Core
