// Data loading benchmarks: a 10,000-object scene file read, parsed and built.
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFileSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/core/data/FileSystem.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

namespace {

using namespace Engine::Core;

class BenchSpinner : public Component {
public:
    float Speed = 0;
    int Steps = 0;
    std::string Label;
    Engine::Math::Vec3 Axis{0, 1, 0};
    Handle<GameObject> Target;
};

// Objects as level scenes have them: placement, a tag on some, a component
// with a few fields, every tenth one a child of the one before.
std::string MakeScene(int objectCount) {
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < objectCount; ++i) {
        const std::string id = std::to_string(i);
        text += "{\"id\": \"o" + id + "\", \"name\": \"Object " + id + "\", \"position\": [" + id + ".5, 0.25, " +
                std::to_string(i % 97) + "], \"rotation\": [0, " + std::to_string(i % 360) + ", 0]";
        if (i % 10 == 9) {
            text += ", \"parent\": \"o" + std::to_string(i - 1) + "\"";
        }
        if (i % 5 == 0) {
            text += ", \"tag\": \"Coin\", \"layer\": 9";
        }
        text += ", \"components\": [{\"type\": \"BenchSpinner\", \"Speed\": 1.5, \"Steps\": " + id +
                ", \"Label\": \"spinner\", \"Axis\": [0, 1, 0]" +
                (i > 0 ? ", \"Target\": {\"ref\": \"o" + std::to_string(i - 1) + "\"}" : std::string()) + "}]}";
        text += i + 1 < objectCount ? ",\n" : "\n";
    }
    return text + "]}\n";
}

// Writes the generated scene and an empty one into a scratch assets folder.
void PrepareScenes(int objects) {
    TypeRegistry::Main()
        .Component<BenchSpinner>("BenchSpinner")
        .Field("Speed", &BenchSpinner::Speed)
        .Field("Steps", &BenchSpinner::Steps)
        .Field("Label", &BenchSpinner::Label)
        .Field("Axis", &BenchSpinner::Axis)
        .Field("Target", &BenchSpinner::Target);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "glacemut-bench-scene";
    FileSystem::WriteText((dir / "scenes" / "Big.json").string(), MakeScene(objects));
    FileSystem::WriteText((dir / "scenes" / "Empty.json").string(), "{\"objects\": []}");
    Resources::SetAssetsDir(dir.string());
    Log::SetLevel(LogLevel::Warning);
}

void Finish(benchmark::State& state, int objects) {
    state.counters["objects"] = objects;
    Resources::UnloadAll();
    Resources::SetAssetsDir(GLACEMUT_ASSETS_DIR);
    Log::SetLevel(LogLevel::Info);
}

// Read, parse and build the scene; the old (empty) scene goes in the same call.
void BM_Core_SceneLoad(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    PrepareScenes(objects);
    World world;
    world.MakeCurrent();
    world.Scenes().AddSource(std::make_shared<SceneFileSource>());
    for (auto _ : state) {
        try {
            world.Scenes().LoadScene("Big");
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            break;
        }
        state.PauseTiming();
        world.Scenes().LoadScene("Empty");
        state.ResumeTiming();
    }
    Finish(state, objects);
}

// Replacing the loaded 10,000-object scene with an empty one: the other half
// of a scene change.
void BM_Core_SceneUnload(benchmark::State& state) {
    const int objects = static_cast<int>(state.range(0));
    PrepareScenes(objects);
    World world;
    world.MakeCurrent();
    world.Scenes().AddSource(std::make_shared<SceneFileSource>());
    for (auto _ : state) {
        state.PauseTiming();
        world.Scenes().LoadScene("Big");
        state.ResumeTiming();
        world.Scenes().LoadScene("Empty");
    }
    Finish(state, objects);
}

} // namespace

BENCHMARK(BM_Core_SceneLoad)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Core_SceneUnload)->Arg(10000)->Unit(benchmark::kMillisecond);
