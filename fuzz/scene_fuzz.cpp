// Any bytes as a scene file: the loader builds the scene or throws DataError
// naming the file; a failed load leaves no objects behind.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/SceneFile.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSource.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace Engine::Core;

enum class Mode { Idle, Spin, Hop };

// Fields of every kind the registry reads.
class FuzzMover : public Component {
public:
    float Speed = 0;
    int Steps = 0;
    bool Loop = false;
    std::string Label;
    Engine::Math::Vec3 Axis{0, 1, 0};
    Mode Kind = Mode::Idle;
    std::vector<int> Path;
    // A handle to another object of the same file, so inputs also reach the reading of references
    // between objects.
    Handle<GameObject> Target;
};

// The registry and the log level are process-wide, so this work sits in a constructor that a
// static object runs a single time.
struct Setup {
    Setup()
    {
        Log::SetLevel(LogLevel::Off);
        TypeRegistry::Main().Enum<Mode>("Mode", {{"Idle", Mode::Idle}, {"Spin", Mode::Spin}, {"Hop", Mode::Hop}});
        TypeRegistry::Main()
            .Component<FuzzMover>("FuzzMover")
            .Field("Speed", &FuzzMover::Speed)
            .Field("Steps", &FuzzMover::Steps)
            .Field("Loop", &FuzzMover::Loop)
            .Field("Label", &FuzzMover::Label)
            .Field("Axis", &FuzzMover::Axis)
            .Field("Kind", &FuzzMover::Kind)
            .Field("Path", &FuzzMover::Path)
            .Field("Target", &FuzzMover::Target);
    }
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input only; later inputs reuse the registered types, while the World
    // below is new for each.
    static Setup setup;
    const std::string text(reinterpret_cast<const char*>(data), size);
    World world;
    world.MakeCurrent();
    auto source = std::make_shared<CodeSceneSource>();
    // Parsing happens inside the builder, so malformed JSON surfaces from LoadScene and meets the
    // same catch as a bad scene. The reference to text is good for the whole call, as text is
    // declared before the world and outlives it.
    source->Add("Fuzz", [&text](World& w) {
        const JsonDocument document = ParseJson("scenes/Fuzz.json", text);
        SceneFile::BuildScene("scenes/Fuzz.json", document.Root(), w);
    });
    world.Scenes().AddSource(source);
    try {
        world.Scenes().LoadScene("Fuzz");
        world.Frame(0.02);
    } catch (const DataError&) {
        // The World started empty for this input, so a root object found here can only come from
        // the load that failed.
        if (world.Scenes().ActiveScene().RootCount() != 0) {
            std::abort(); // a failed load must leave nothing half-built
        }
    }
    return 0;
}
